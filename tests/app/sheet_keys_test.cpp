// The sheet from the keyboard alone, with the real main window and real key
// events: sequences of keys and the diagram after each, Tab between boards
// and out of the sheet, and what a screen reader hears as the cursor moves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "model/editing.h"
#include "ui/sheet_view.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace kelmo {
namespace {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key kShiftTab{Qt::Key_Backtab, Qt::ShiftModifier};

// One step: keys pressed on the sheet, then the points that differ from
// the step before ({board, column, row, code}), where the cursor is and
// whether the sheet still has the focus.
struct Step {
  const char* what;
  std::vector<Key> keys;
  std::vector<std::array<int, 4>> placed;
  PointRef cursor;
  int mode;
  bool sheetFocused = true;
};

class SheetKeysTest : public ::testing::Test {
 protected:
  SheetKeysTest() : main(d, s, dialogs, QString()) {
    main.show();
    QApplication::setActiveWindow(&main);
  }

  void Press(const std::vector<Key>& keys) {
    for (const Key& k : keys) QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
  }

  void Run(int kind, const std::vector<Step>& steps) {
    main.NewDiagram(kind);
    ASSERT_EQ(QApplication::focusWidget(), Child<SheetView>(main, "Image1")) << "the sheet takes the focus";
    int expected[2][kMaxLines][kMaxLines] = {};
    for (const Step& st : steps) {
      Child<SheetView>(main, "Image1")->setFocus();
      Press(st.keys);
      for (const auto& p : st.placed) expected[p[0]][p[1]][p[2]] = p[3];
      for (int b = 0; b < 2; ++b)
        for (int i = 0; i < kMaxLines; ++i)
          for (int j = 0; j < kMaxLines; ++j)
            EXPECT_EQ(d.Grid[b][i][j], expected[b][i][j]) << st.what << " at " << b << " " << i << " " << j;
      const PointRef c = session.PointCursor;
      const std::array<int, 3> at{c.board, c.column, c.row};
      const std::array<int, 3> want{st.cursor.board, st.cursor.column, st.cursor.row};
      EXPECT_EQ(at, want) << st.what;
      EXPECT_EQ(session.EditMode, st.mode) << st.what;
      EXPECT_EQ(QApplication::focusWidget() == Child<SheetView>(main, "Image1"), st.sheetFocused) << st.what;
    }
  }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  MainWindow main;
  EditingSession& session = main.Session();
};

TEST_F(SheetKeysTest, FiveLinesFromTheKeyboard) {
  Run(51, {
      {"Space places black at the top left", {{Qt::Key_Space}}, {{0, 0, 0, kBlack}}, {0, 0, 0}, kBlack},
      {"arrows then Space", {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Space}},
       {{0, 2, 1, kBlack}}, {0, 2, 1}, kBlack},
      {"W, End, Enter", {{Qt::Key_W}, {Qt::Key_End}, {Qt::Key_Return}}, {{0, 4, 1, kWhite}}, {0, 4, 1}, kWhite},
      {"Right stops at the edge", {{Qt::Key_Right}, {Qt::Key_Right}}, {}, {0, 4, 1}, kWhite},
      {"PageDown, Home, S, Space", {{Qt::Key_PageDown}, {Qt::Key_Home}, {Qt::Key_S}, {Qt::Key_Space}},
       {{0, 0, 4, kStar}}, {0, 0, 4}, kStar},
      {"N: Space places 1 and 2 and the number goes on",
       {{Qt::Key_N}, {Qt::Key_PageUp}, {Qt::Key_Right}, {Qt::Key_Space}, {Qt::Key_Right}, {Qt::Key_Space}},
       {{0, 1, 0, 101}, {0, 2, 0, 102}}, {0, 2, 0}, 103},
      {"Delete erases and keeps the number", {{Qt::Key_Left}, {Qt::Key_Delete}}, {{0, 1, 0, kEmpty}},
       {0, 1, 0}, 103},
      {"Backspace erases in any mode", {{Qt::Key_Home}, {Qt::Key_Backspace}}, {{0, 0, 0, kEmpty}}, {0, 0, 0},
       103},
      {"A and a digit choose a numbered answer mark", {{Qt::Key_A}, {Qt::Key_3}, {Qt::Key_Space}},
       {{0, 0, 0, 52}}, {0, 0, 0}, 52},
      {"0 is the tenth", {{Qt::Key_0}, {Qt::Key_Down}, {Qt::Key_Space}}, {{0, 0, 1, 59}}, {0, 0, 1}, 59},
      {"Up stops at the edge", {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}}, {}, {0, 0, 0}, 59},
      {"Tab on one board leaves the sheet", {{Qt::Key_Tab}}, {}, {0, 0, 0}, 59, false},
  });
}

TEST_F(SheetKeysTest, TwoSixLineBoardsFromTheKeyboard) {
  Run(62, {
      {"Tab goes to the second board", {{Qt::Key_Tab}, {Qt::Key_Space}}, {{1, 0, 0, kBlack}}, {1, 0, 0}, kBlack},
      {"the second board keeps its own place",
       {{Qt::Key_End}, {Qt::Key_PageDown}, {Qt::Key_W}, {Qt::Key_Space}}, {{1, 5, 5, kWhite}}, {1, 5, 5},
       kWhite},
      {"Shift+Tab back to the first board", {kShiftTab, {Qt::Key_Delete}, {Qt::Key_B}, {Qt::Key_Space}},
       {{0, 5, 5, kBlack}}, {0, 5, 5}, kBlack},
      {"Shift+Tab on the first board leaves the sheet", {kShiftTab}, {}, {0, 5, 5}, kBlack, false},
      {"Tab on the second board leaves the sheet", {{Qt::Key_Tab}, {Qt::Key_Tab}}, {}, {1, 5, 5}, kBlack,
       false},
  });
}

TEST_F(SheetKeysTest, KeysAndAClickAtTheSamePointDoTheSame) {
  // The keys reach the mouse's handler: in 点字 mode Space sets the write
  // position where a click on the intersection would, once the first one
  // has put it on the caption line above the board.
  main.NewDiagram(91);
  Child<QRadioButton>(main, "TenjiRB")->click();
  Press({{Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Space}});
  EXPECT_LT(session.WriteY + kCellOffsetY + 20, LayoutOf(d).y[0] - kStoneRadius) << "the first cell goes above the board";
  EXPECT_EQ(session.WriteX + kCellOffsetX, Snap(LayoutOf(d).x[0] - kStoneRadius)) << "over its leftmost stones";
  Child<SheetView>(main, "Image1")->setFocus();
  Press({{Qt::Key_Space}});
  const int keyX = session.WriteX, keyY = session.WriteY;
  QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier,
                    QPoint(LayoutOf(d).x[0] + 60, LayoutOf(d).y[0] + 60));
  EXPECT_EQ(keyX, session.WriteX);
  EXPECT_EQ(keyY, session.WriteY);
  EXPECT_GT(keyX, 0);
}

// How far two colours lie apart, the largest of the three channels.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST_F(SheetKeysTest, TheRingStandsOutOnEveryBoardColourAndStaysOffThePicture) {
  struct Case {
    const char* what;
    Rgb board;
  } cases[] = {{"the usual board", ColorScheme{}.Board},
               {"a black board", {0, 0, 0}},
               {"a yellow board", {255, 230, 0}},
               {"a white board", {255, 255, 255}}};
  for (const Case& c : cases) {
    s.Colors.Board = c.board;
    main.NewDiagram(71);
    Press({{Qt::Key_Right}, {Qt::Key_Down}});
    ASSERT_TRUE(Child<SheetView>(main, "Image1")->hasFocus());
    const QPoint centre = *Child<SheetView>(main, "Image1")->Ring();
    const QImage screen = Child<SheetView>(main, "Image1")->grab().toImage();
    const QRgb board = main.SheetPicture().pixel(centre + QPoint(21, 21));
    EXPECT_LT(Distance(board, qRgb(c.board.r, c.board.g, c.board.b)), 8) << c.what << ": the picture has no ring";
    // The ring's two strokes, on the diagonal clear of the lines: one of them
    // differs clearly from the board.
    const int black = Distance(screen.pixel(centre + QPoint(19, 19)), board);
    const int yellow = Distance(screen.pixel(centre + QPoint(21, 21)), board);
    EXPECT_GT(std::max(black, yellow), 150) << c.what;
  }
  Child<QRadioButton>(main, "KuroRB")->setFocus();
  const QImage unfocused = Child<SheetView>(main, "Image1")->grab().toImage();
  const QPoint centre = *Child<SheetView>(main, "Image1")->Ring();
  EXPECT_EQ(unfocused.pixel(centre + QPoint(21, 21)), main.SheetPicture().pixel(centre + QPoint(21, 21)))
      << "no ring while the sheet does not have the keys";
}

// What a screen reader is handed: each change gives the sheet a new child
// that takes the focus and says it (the events themselves, and what Orca
// makes of them, are heard with the real Orca in test_speech; offscreen
// there is no screen reader to send them to).
class SheetSpeechTest : public SheetKeysTest {
 protected:
  // The keys pressed, then the words of the child the sheet has once the
  // repaint is done; "(nothing)" when no new child came.
  QString HeardAfter(const std::vector<Key>& keys) {
    QAccessibleInterface* before = Child<SheetView>(main, "Image1")->SpokenChild();
    Press(keys);
    QApplication::processEvents();
    QAccessibleInterface* now = Child<SheetView>(main, "Image1")->SpokenChild();
    if (!now || now == before) return QStringLiteral("(nothing)");
    EXPECT_EQ(now->state().focused, Child<SheetView>(main, "Image1")->hasFocus());
    EXPECT_EQ(now->parent()->indexOfChild(now), 0) << "a screen reader finds it in its parent";
    EXPECT_EQ(now->parent()->parent()->object(), Child<SheetView>(main, "Image1"));
    return now->text(QAccessible::Name);
  }
};

TEST_F(SheetSpeechTest, EachKeySaysWhatIsNowAtThePoint) {
  main.NewDiagram(91);
  QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(Child<SheetView>(main, "Image1"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->text(QAccessible::Name), QStringLiteral("碁盤 九路盤"));
  EXPECT_EQ(sheet->role(), QAccessible::Canvas);
  d.Grid[0][2][3] = kBlack;
  d.Grid[0][4][4] = 108;
  d.Grid[0][0][1] = 70;
  d.Grid[0][1][1] = 83;
  d.Grid[0][2][1] = 52;
  struct Case {
    std::vector<Key> keys;
    const char* heard;
  } cases[] = {
      {{{Qt::Key_Right}, {Qt::Key_Left}}, "盤1 1の1 空き"},
      {{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}}, "盤1 3の4 黒石"},
      {{{Qt::Key_Right}, {Qt::Key_Down}}, "盤1 4の5 空き"},
      {{{Qt::Key_Right}}, "盤1 5の5 白 8"},
      {{{Qt::Key_Home}, {Qt::Key_PageUp}, {Qt::Key_Down}}, "盤1 1の2 解答 黒 三角"},
      {{{Qt::Key_Right}}, "盤1 2の2 解答 ニ"},
      {{{Qt::Key_Right}}, "盤1 3の2 解答 黒 3"},
      {{{Qt::Key_W}}, "白石モード"},
      {{{Qt::Key_Space}}, "盤1 3の2 白石"},
      {{{Qt::Key_Delete}}, "盤1 3の2 空き"},
      {{{Qt::Key_Z, Qt::ControlModifier}}, "元に戻す 消去 盤1 3の2 白石"},
      {{{Qt::Key_Y, Qt::ControlModifier}}, "やり直し 消去 盤1 3の2 空き"},
      {{{Qt::Key_T}}, "点字モード"},
      {{{Qt::Key_Left}}, "盤1 2の2 解答 ニ 点字の位置なし"},
  };
  for (const Case& c : cases) EXPECT_EQ(HeardAfter(c.keys), QString::fromUtf8(c.heard)) << c.heard;
  // The first write position from the keyboard: the caption line.
  const QString caption = HeardAfter({{Qt::Key_Space}});
  EXPECT_TRUE(caption.startsWith(QStringLiteral("盤1 2の2 解答 ニ 点字の位置 左から "))) << caption.toStdString();
  // One set from a point, and one moved off it by a cell.
  Child<SheetView>(main, "Image1")->setFocus();
  EXPECT_EQ(HeardAfter({{Qt::Key_Space}}), QStringLiteral("盤1 2の2 解答 ニ 点字の位置 盤1 2の2 の右下"));
  session.WriteX += CellPitch;
  Child<SheetView>(main, "Image1")->DescriptionChanged();
  const QString moved = HeardAfter({});
  EXPECT_TRUE(moved.startsWith(QStringLiteral("盤1 2の2 解答 ニ 点字の位置 左から "))) << moved.toStdString();
  EXPECT_TRUE(moved.endsWith(QStringLiteral(" ミリ"))) << moved.toStdString();
}

TEST_F(SheetSpeechTest, ReadingKeysSayTheBoardAndTheBrailleOnceThenThePoint) {
  main.NewDiagram(51);
  Child<SheetView>(main, "Image1")->setFocus();
  EXPECT_EQ(HeardAfter({{Qt::Key_Space}, {Qt::Key_Right}, {Qt::Key_W}, {Qt::Key_Space}, {Qt::Key_R}}),
            QStringLiteral("盤1 1行 黒石 白石 空き 空き 空き。2行 空き 空き 空き 空き 空き。3行 空き 空き 空き 空き "
                           "空き。4行 空き 空き 空き 空き 空き。5行 空き 空き 空き 空き 空き。"));
  EXPECT_EQ(Child<SheetView>(main, "Image1")->Description(), QStringLiteral("盤1 2の1 白石")) << "the reading is said once, not kept";
  EXPECT_EQ(HeardAfter({{Qt::Key_Right}}), QStringLiteral("盤1 3の1 空き"));
  EXPECT_EQ(HeardAfter({{Qt::Key_K}}), QStringLiteral("点字はありません"));
  d.BrailleCells[0] = {100, 700, 1};   // あ
  d.BrailleCells[1] = {118, 700, 3};   // い
  d.BrailleCells[2] = {100, 742, 9};   // う, a line lower
  d.BrailleCellCount = 3;
  EXPECT_EQ(HeardAfter({{Qt::Key_K}}), QStringLiteral("あい う"));
  Child<QRadioButton>(main, "KuroRB")->setFocus();
  QApplication::processEvents();
  Child<SheetView>(main, "Image1")->setFocus();
  EXPECT_EQ(HeardAfter({}), QStringLiteral("盤1 3の1 空き")) << "back on the sheet, the point";
}

}  // namespace
}  // namespace kelmo
