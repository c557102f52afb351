// The numbered-stone palette driven by real mouse events beside the real
// main window: what a click selects, what the strip shows, how it follows
// the board and what its close box does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "app/main_window.h"
#include "palettes/numbered_stone_palette.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace {

const QColor kYellow(255, 255, 0);
const QColor kCream(255, 251, 240);

// The palette and the main window work on the same session, so a number chosen in one shows up in
// the other. Click aims at y 20, halfway down the 40 rows of the number fields. At and InkCorner
// grab the picture anew at each call and so see its present state. As session and number are
// initialised from main, main has to be declared before them.
class NumberPaletteTest : public ::testing::Test {
 protected:
  NumberPaletteTest() : main(d, s, dialogs, QString()), number(main, main.Session()) {
    kelmo::FormSet set;
    set.numberPalette = &number;
    main.AttachForms(std::move(set));
  }
  void Click(int x, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(kelmo::Child<kelmo::SheetView>(number, "Image1"), button, {}, QPoint(x, 20));
  }
  QColor At(int x, int y) const {
    return kelmo::Child<kelmo::SheetView>(number, "Image1")->grab().toImage().pixelColor(x, y);
  }
  // Topmost and leftmost dark pixel of the digits in field n.
  QPoint InkCorner(int n) const {
    const QImage shown = kelmo::Child<kelmo::SheetView>(number, "Image1")->grab().toImage();
    // Starts outside the strip, whose 19 fields of 30 pixels end at 570, so a field without a dark
    // pixel answers 1000, 1000. The two coordinates are lowered independently and may come from
    // different pixels.
    QPoint corner(1000, 1000);
    // Field n covers x from 30n - 30 to 30n - 1, so 12 covers 330 to 359. Stopping at row 40 keeps
    // the bars below out of the search, and the grey limit of 128 leaves out cream and yellow.
    for (int y = 0; y < 40; ++y)
      for (int x = 30 * n - 30; x < 30 * n; ++x)
        if (qGray(shown.pixel(x, y)) < 128) {
          corner.setX(std::min(corner.x(), x));
          corner.setY(std::min(corner.y(), y));
        }
    return corner;
  }
  void Place(int i, int j) { main.PictureMouseDown(Qt::LeftButton, {}, LayoutOf(d).x[0] + 60 * i, LayoutOf(d).y[0] + 60 * j); }

  kelmo::Diagram d;
  kelmo::Settings s;
  kelmo::ScriptedDialogs dialogs;
  kelmo::MainWindow main;
  kelmo::EditingSession& session = main.Session();
  kelmo::NumberedStonePalette number;
};

TEST_F(NumberPaletteTest, ShowPaintsTheStripWithTheCurrentNumber) {
  // Mode 100 + n stands for number n. It is set before show(), which has to paint the selection
  // from it.
  session.EditMode = 101;
  number.show();
  EXPECT_EQ(At(2, 2), kYellow) << "1 is selected";
  EXPECT_EQ(At(32, 2), kCream) << "2 is not";
  EXPECT_EQ(At(15, 44), QColor(Qt::black)) << "bar under 1: black stone";
  EXPECT_EQ(At(45, 44), QColor(Qt::white)) << "bar under 2: white stone";
  EXPECT_EQ(At(555, 44), QColor(Qt::black)) << "bar under 19: black stone";
  // An empty field would answer 1000 here, so a value below 570 proves that something dark was
  // drawn in the last field.
  EXPECT_LT(InkCorner(19).x(), 570) << "19 is written";
}

TEST_F(NumberPaletteTest, ClickSelectsTheFieldStrictlyInsideIt) {
  struct Case {
    const char* what;
    int start, x;
    Qt::MouseButton button;
    int expected;
  };
  // A click counts from the second to the last pixel of a field, and a multiple of 30 is a border
  // that selects nothing. 345 is 11 * 30 + 15, inside the twelfth field, and gives 112; 540 is 18
  // * 30, so the mode stays 103.
  const Case cases[] = {
      {"inside the field of 12", 101, 345, Qt::LeftButton, 112},
      {"first pixel of 1", 105, 1, Qt::LeftButton, 101},
      {"border between 1 and 2", 107, 30, Qt::LeftButton, 107},
      {"left edge", 107, 0, Qt::LeftButton, 107},
      {"border between 18 and 19", 103, 540, Qt::LeftButton, 103},
      {"last pixel of 19", 101, 569, Qt::LeftButton, 119},
      {"right button selects too", 101, 75, Qt::RightButton, 103},
  };
  number.show();
  for (const Case& c : cases) {
    session.EditMode = c.start;  // set behind the palette's back: the click must repaint
    Click(c.x, c.button);
    EXPECT_EQ(session.EditMode, c.expected) << c.what;
    // For mode 112 this gives n = 12 and x = 345, the middle of the field. In the border cases the
    // expected mode is the one set by hand, so the strip has to catch up with it even though the
    // click selects nothing.
    const int n = c.expected - 100;
    EXPECT_EQ(At(30 * n - 15, 1), kYellow) << c.what << ": the strip shows the selection";
  }
}

TEST_F(NumberPaletteTest, SelectedNumberStandsFivePixelsHigherOnYellow) {
  session.EditMode = 101;
  number.show();
  // Taken while 1 is selected, so this is the resting place of the 12 to compare with after the
  // click.
  const QPoint plain = InkCorner(12);
  Click(345);
  const QPoint lifted = InkCorner(12);
  EXPECT_EQ(At(330, 0), kYellow) << "field starts at 330";
  EXPECT_EQ(At(359, 39), kYellow) << "field ends at 359, row 39";
  EXPECT_EQ(At(329, 0), kCream) << "11 beside it stays cream";
  EXPECT_EQ(At(360, 0), kCream) << "13 beside it stays cream";
  EXPECT_EQ(At(345, 40), QColor(Qt::white)) << "the row above the bars is untouched";
  EXPECT_EQ(At(2, 2), kCream) << "1 is no longer yellow";
  EXPECT_GE(lifted.x(), 335) << "digits start at 335";
  EXPECT_EQ(lifted.x(), plain.x()) << "same column as unselected";
  EXPECT_EQ(lifted.y(), plain.y() - 5) << "5 pixels higher";
}

TEST_F(NumberPaletteTest, BoardClicksFollowOnAndStopAtNineteen) {
  main.NewDiagram(51);
  kelmo::Child<QRadioButton>(main, "NumRB")->click();
  number.show();
  Place(0, 0);
  Place(1, 0);
  Place(2, 0);
  EXPECT_EQ(d.Grid[0][0][0], 101);
  EXPECT_EQ(d.Grid[0][1][0], 102);
  EXPECT_EQ(d.Grid[0][2][0], 103);
  EXPECT_EQ(session.EditMode, 104);
  // 3 * 30 + 15 = 105 is the middle of the fourth field. The palette was not clicked in this test
  // so far; the three stones on the board moved its selection.
  EXPECT_EQ(At(3 * 30 + 15, 1), kYellow) << "the palette follows to 4";

  // 555 is 18 * 30 + 15, the middle of the last field, so the next stone is 19 and there is no
  // number after it to go on to.
  Click(555);
  Place(3, 3);
  Place(4, 4);
  EXPECT_EQ(d.Grid[0][3][3], 119);
  EXPECT_EQ(d.Grid[0][4][4], 119) << "19 can be placed again";
  EXPECT_EQ(session.EditMode, 119);
  EXPECT_EQ(At(555, 1), kYellow) << "19 stays selected";
}

TEST_F(NumberPaletteTest, CloseBoxClearsNumberButtonButKeepsTheNumber) {
  main.NewDiagram(51);
  kelmo::Child<QRadioButton>(main, "NumRB")->click();
  number.show();
  Click(135);  // 5
  // Closing gives up the radio button but not the mode: 135 is 4 * 30 + 15, so 5 was chosen, and
  // the board click below still places 105.
  ASSERT_TRUE(number.close());
  EXPECT_FALSE(number.isVisible());
  EXPECT_FALSE(kelmo::Child<QRadioButton>(main, "NumRB")->isChecked()) << "番号 is turned off";
  EXPECT_EQ(session.EditMode, 105) << "EditMode is left as it was";
  Place(2, 2);
  EXPECT_EQ(d.Grid[0][2][2], 105) << "a board click still places the numbered stone";
}

TEST_F(NumberPaletteTest, TheMainWindowsMenuKeysWorkFromThePalette) {
  main.show();
  // The keys have to arrive at a window that is really on the screen and active, so the test waits
  // for both states instead of taking them for granted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  main.NewDiagram(51);
  kelmo::Child<QRadioButton>(main, "NumRB")->click();
  ASSERT_TRUE(number.isVisible());
  number.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&number));
  dialogs.ChooseFile(QString());  // the open dialog, cancelled
  QTest::keyClick(&number, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("ＫＥＬファイルを開く")}) << "Ctrl+O";
  // The palette is made active again before the second key, so Alt+P also starts from the palette
  // and not from the main window.
  number.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&number));
  // Alt+P leaves a menu open; the loop at the end closes it, so no popup stays behind after the
  // test.
  QTest::keyClick(&number, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(main.menuBar()->activeAction(), kelmo::Child<QMenu>(main, "PrintM")->menuAction()) << "Alt+P opens 印刷";
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
