// Both palettes from the keyboard beside the real main window: F6 from the
// sheet reaches the open palette, the arrows move its choice as clicks do,
// Enter brings the keys back to the sheet, which then places the choice.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "app/main_window.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {
namespace {

// Both palettes share one main window and its session, and the keys go to whichever widget has the
// focus, so each step relies on where the step before left it. The main window is shown and made
// active here to give the first key a receiver.
class PaletteKeysTest : public ::testing::Test {
 protected:
  PaletteKeysTest()
      : main(d, s, dialogs, QString()), number(main, main.Session()), answerPalette(main, main.Session()) {
    FormSet set;
    set.numberPalette = &number;
    set.answerPalette = &answerPalette;
    main.AttachForms(std::move(set));
    main.show();
    QApplication::setActiveWindow(&main);
    main.NewDiagram(91);
  }
  void Keys(std::initializer_list<Qt::Key> keys) {
    // The focus is looked up again for each key, since F6 or Enter may have moved it to another
    // window in between.
    for (Qt::Key k : keys) QTest::keyClick(QApplication::focusWidget(), k);
  }
  // Another window gets the keys once the desktop has activated it.
  static bool FocusReaches(QWidget* w) {
    // Activation takes a while, so events are processed for up to 2000 ms, ending as soon as the
    // widget has the focus.
    return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
  }
  QString Heard(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  kelmo::MainWindow main;
  kelmo::NumberedStonePalette number;
  kelmo::AnswerMarkPalette answerPalette;
};

TEST_F(PaletteKeysTest, ArrowsChooseAndEnterGoesBackToTheSheet) {
  // The cases run in order on one window and build on each other. The second needs no N, because
  // the numbers are still in use. The fourth starts from mark 62: two steps down reach 82 in the
  // last row, the third finds no further row, and Left gives 81.
  struct Case {
    const char* what;
    std::initializer_list<Qt::Key> onSheet, onPalette;
    QWidget* palette;
    int mode;
    const char* heard;
  } cases[] = {
      {"numbers: two to the right",
       {Qt::Key_N, Qt::Key_F6},
       {Qt::Key_Right, Qt::Key_Right},
       Child<SheetView>(number, "Image1"),
       103,
       "番号 3"},
      {"numbers: not before 1",
       {Qt::Key_F6},
       {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left},
       Child<SheetView>(number, "Image1"),
       101,
       "番号 1"},
      {"answer marks: a digit, then down and right",
       {Qt::Key_A, Qt::Key_2, Qt::Key_F6},
       {Qt::Key_Down, Qt::Key_Right},
       Child<SheetView>(answerPalette, "Image1"),
       62,
       "解答 白 3"},
      {"answer marks: to the kana",
       {Qt::Key_F6},
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left},
       Child<SheetView>(answerPalette, "Image1"),
       81,
       "解答 ロ"},
  };
  int column = 0;
  for (const Case& c : cases) {
    Keys(c.onSheet);
    ASSERT_TRUE(FocusReaches(c.palette)) << c.what;
    Keys(c.onPalette);
    EXPECT_EQ(main.Session().EditMode, c.mode) << c.what;
    EXPECT_EQ(Heard(c.palette), QString::fromUtf8(c.heard)) << c.what;
    Keys({Qt::Key_Return});
    ASSERT_TRUE(FocusReaches(Child<SheetView>(main, "Image1"))) << c.what;
    Keys({Qt::Key_Space});
    EXPECT_EQ(d.Grid[0][column][0], c.mode) << c.what;
    // Moves on by one column, so the next case places its stone on a free point, the one ++column
    // then looks at.
    Keys({Qt::Key_Right});
    ++column;
  }
}

TEST_F(PaletteKeysTest, F6WithNoPaletteOpenStaysOnTheSheet) {
  // Neither palette is shown in this test, so F6 has nowhere to go.
  Keys({Qt::Key_F6});
  EXPECT_EQ(QApplication::focusWidget(), Child<SheetView>(main, "Image1"));
}

}  // namespace
}  // namespace kelmo
