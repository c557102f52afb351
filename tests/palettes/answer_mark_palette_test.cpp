// The answer-mark palette driven by real mouse events beside the real main
// window: the marks it paints, what a click selects, the yellow highlight
// and its restore.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "app/main_window.h"
#include "palettes/answer_mark_palette.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "support/child.h"

namespace {

const QColor kYellow(255, 255, 0);

// Clicks go to the palette's own picture, and their effect is read from session.EditMode or from a
// fresh grab of that picture. The session belongs to main, and the palette is built on it, so main
// has to be declared before both session and answerPalette.
class AnswerPaletteTest : public ::testing::Test {
 protected:
  AnswerPaletteTest() : main(d, s, dialogs, QString()), answerPalette(main, main.Session()) {
    kelmo::FormSet set;
    set.answerPalette = &answerPalette;
    main.AttachForms(std::move(set));
  }
  void Click(int x, int y) {
    QTest::mouseClick(kelmo::Child<kelmo::SheetView>(answerPalette, "Image1"), Qt::LeftButton, {}, QPoint(x, y));
  }
  QImage Shown() const { return kelmo::Child<kelmo::SheetView>(answerPalette, "Image1")->grab().toImage(); }
  // Pixels of one colour in field (row, col), or in the whole picture.
  static int Count(const QImage& image, const QColor& c, QRect area) {
    int n = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <=: a field 50
    // wide at 0 is counted from 0 to 49.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == c;
    return n;
  }
  // The picture is a grid of four rows and ten columns, so field (3, 0) starts at x 0, y 150.
  static QRect Field(int row, int col) { return QRect(50 * col, 50 * row, 50, 50); }

  kelmo::Diagram d;
  kelmo::Settings s;
  kelmo::ScriptedDialogs dialogs;
  kelmo::MainWindow main;
  kelmo::EditingSession& session = main.Session();
  kelmo::AnswerMarkPalette answerPalette;
};

TEST_F(AnswerPaletteTest, ShowPaintsTheFortyMarks) {
  answerPalette.show();
  const QImage shown = Shown();
  struct Probe {
    const char* what;
    int x, y;
    QColor expected;
  };
  // The positions are those of the whole picture: y 125 is the middle of row 2, and x 75 the
  // middle of column 1.
  const Probe probes[] = {
      {"background between stones", 0, 0, Qt::white},
      {"row 0: black stone left of its number", 8, 25, Qt::black},
      {"row 1: black rim", 2, 75, Qt::black},
      {"row 1: white inside", 8, 75, Qt::white},
      {"row 2, field 0: white triangle ring", 25, 106, Qt::white},
      {"row 2, field 0: black stone beside the ring", 8, 125, Qt::black},
      {"row 2, field 0: black inner triangle", 25, 125, Qt::black},
      {"row 2, field 1: black triangle ring", 75, 108, Qt::black},
      {"row 2, field 1: white inner triangle", 75, 125, Qt::white},
  };
  for (const Probe& p : probes) EXPECT_EQ(shown.pixelColor(p.x, p.y), p.expected) << p.what;
  for (int col = 0; col < 10; ++col) {
    // Leaving out 10 pixels on each side keeps the inner 30 by 30. The white background beside the
    // round stone would otherwise be counted as part of the number.
    EXPECT_GT(Count(shown, Qt::white, Field(0, col).adjusted(10, 10, -10, -10)), 10)
        << "white number on black stone " << col + 1;
    EXPECT_GT(Count(shown, Qt::black, Field(3, col)), 10) << "kana " << col;
  }
  // Columns 0 and 1 of this row hold the two triangle marks probed above, so the letters begin at
  // column 2.
  for (int col = 2; col < 10; ++col)
    EXPECT_GT(Count(shown, Qt::black, Field(2, col)), 10) << "letter " << col - 2;
  EXPECT_EQ(Count(shown, kYellow, shown.rect()), 0) << "nothing highlighted";
}

TEST_F(AnswerPaletteTest, ClickPicksTheMarkOfItsField) {
  struct Case {
    const char* what;
    int x, y, expected;
  };
  // The mark is 50 + 10 * row + column: 25, 175 lies in row 3, column 0 and gives 80; 149, 125
  // lies in row 2, column 2 and gives 72. A position outside is drawn to the nearest row and
  // column, so 700, 300 counts as row 3, column 9, which is 89.
  const Case cases[] = {
      {"ｲ: row 3, column 0", 25, 175, 80},
      {"black stone 10: row 0, column 9", 475, 25, 59},
      {"top-left field", 1, 1, 50},  // (0, 0) would be taken by QTest for the centre
      {"bottom-right pixel", 499, 199, 89},
      {"first pixel of row 1", 1, 50, 60},
      {"first pixel of row 1, column 1", 50, 50, 61},
      {"letter a", 149, 125, 72},
      {"beyond the picture", 700, 300, 89},
      {"before the picture", -10, -10, 50},
      {"right of the grid in row 1", 560, 60, 69},
  };
  answerPalette.show();
  for (const Case& c : cases) {
    Click(c.x, c.y);
    EXPECT_EQ(session.EditMode, c.expected) << c.what;
  }
}

TEST_F(AnswerPaletteTest, HighlightMovesAndRestoresWhite) {
  answerPalette.show();
  const QImage before = Shown();
  Click(25, 175);  // ｲ
  QImage shown = Shown();
  EXPECT_EQ(shown.pixelColor(2, 152), kYellow) << "ｲ background turns yellow";
  // Yellow is counted over the whole picture but compared with the white of one field, so a yellow
  // pixel anywhere else fails as well.
  EXPECT_EQ(Count(shown, kYellow, shown.rect()), Count(before, Qt::white, Field(3, 0)))
      << "exactly the white pixels of the ｲ field";

  Click(25, 175);
  EXPECT_EQ(Shown().pixelColor(2, 152), kYellow) << "a second click leaves it highlighted";

  Click(475, 25);  // black stone 10
  shown = Shown();
  EXPECT_EQ(Count(shown, kYellow, Field(3, 0)), 0) << "ｲ field restored";
  EXPECT_EQ(shown.pixelColor(2, 152), QColor(Qt::white)) << "ｲ background white again";
  EXPECT_EQ(shown.pixelColor(450, 0), kYellow) << "corner of field 59";
  // The number on a black stone is white like the background, so it changes colour along with it.
  // The black pixels must match the first picture in number.
  EXPECT_GT(Count(shown, kYellow, Field(0, 9).adjusted(10, 10, -10, -10)), 10)
      << "the white 10 turns yellow";
  EXPECT_EQ(Count(shown, Qt::black, Field(0, 9)), Count(before, Qt::black, Field(0, 9)))
      << "black stays black";
}

TEST_F(AnswerPaletteTest, ShowingAgainClearsTheHighlightAndKeepsTheMark) {
  answerPalette.show();
  Click(125, 75);  // white stone 3
  answerPalette.hide();
  answerPalette.show();
  // Row 1, column 2 is mark 62. It stays chosen although no field is yellow now, so the picture
  // and EditMode differ until the next click highlights a field again.
  const QImage shown = Shown();
  EXPECT_EQ(Count(shown, kYellow, shown.rect()), 0);
  EXPECT_EQ(session.EditMode, 62);
  Click(25, 175);
  EXPECT_EQ(Count(Shown(), kYellow, Field(1, 2)), 0) << "nothing yellow left behind in the old field";
}

TEST_F(AnswerPaletteTest, AnswerModePlacesBlackUntilAMarkIsPicked) {
  main.NewDiagram(51);
  kelmo::Child<QRadioButton>(main, "RadioButton1")->click();
  answerPalette.show();
  const int x = LayoutOf(d).x[0], y = LayoutOf(d).y[0];
  main.PictureMouseDown(Qt::LeftButton, {}, x, y);
  EXPECT_EQ(d.Grid[0][0][0], kelmo::kBlack) << "解答 before a mark";
  Click(25, 175);
  // One line spacing of 60 to the right is the next column. The field clicked before is row 3,
  // column 0, so 50 + 30 + 0 = 80 is stored there.
  main.PictureMouseDown(Qt::LeftButton, {}, x + 60, y);
  EXPECT_EQ(d.Grid[0][1][0], 80) << "the picked ｲ";
}

}  // namespace
