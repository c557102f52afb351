// Pixel probes of the sheet: each kind of point, the cells, the frame, the
// write-position bar and the export look.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "draw/sheet_drawing.h"
#include "platform/canvas.h"

namespace kelmo {
namespace {

struct Probe {
  const char* what;
  int x, y;
  QColor expected;
};

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

void ExpectProbes(const QImage& image, const std::vector<Probe>& probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(At(image, p.x, p.y), p.expected)
        << p.what << " at (" << p.x << ", " << p.y << ")";
}

class SheetTest : public ::testing::Test {
 protected:
  SheetTest() : image1(NewSheetPicture()), image0(NewSheetPicture()) {
    d.BoardKind = 91;
    d.TopMargin = 160;
  }
  // Centre of intersection (i, j) of board 0.
  int X(int i) const { return LayoutOf(d).x[0] + 60 * i; }
  int Y(int j) const { return LayoutOf(d).y[0] + 60 * j; }
  void Draw(SheetLook look = {}) { DrawSheet(image1, image0, d, s, look); }

  Diagram d;
  Settings s;
  QImage image1, image0;
  const QColor board = ToQColor(Settings{}.Colors.Board);
  const QColor line = ToQColor(Settings{}.Colors.Line);
  const QColor number = ToQColor(Settings{}.Colors.Number);
  const QColor pale = QColor(234, 234, 253);
};

TEST_F(SheetTest, BackgroundFrameAndGrid) {
  Draw();
  ExpectProbes(image1, {
                           {"cream sheet", 10, 10, Cream()},
                           {"white beyond the sheet", 700, 100, Qt::white},
                           {"silver frame left", 40, 100, Silver()},
                           {"silver frame right", 579, 100, Silver()},
                           {"inside the frame", 41, 100, Cream()},
                           {"board square corner", 40, 130, board},
                           {"outside the board square", 39, 130, Cream()},
                           {"first line", 70, 300, line},
                           {"line is 4 wide", 68, 300, line},
                           {"beside the line", 67, 300, board},
                           {"last line overruns by 2", 551, 641, line}, {"below the last line", 551, 642, board},
                       });
  EXPECT_EQ(image0, image1) << "the twin holds the same sheet";
}

TEST_F(SheetTest, ExportLookIsWhiteWithoutFrameAndTwinStaysOnScreenLook) {
  SheetLook look;
  look.target = SheetTarget::PictureExport;
  Draw(look);
  ExpectProbes(image1, {{"white sheet", 10, 10, Qt::white}, {"no frame", 40, 100, Qt::white}});
  ExpectProbes(image0, {{"twin cream", 10, 10, Cream()}, {"twin frame", 40, 100, Silver()}});
}

TEST_F(SheetTest, StonesAndTheWhiteRim) {
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][2][2] = kWhite;
  Draw();
  ExpectProbes(image1, {
                           {"black centre", X(0), Y(0), Qt::black},
                           {"black edge r26", X(0) + 26, Y(0), Qt::black},
                           {"outside black r28", X(0) + 28, Y(0) + 10, board},
                           {"white centre", X(2), Y(2), Qt::white},
                           {"white without rim at r24", X(2) + 24, Y(2), Qt::white},
                       });
  SheetLook rim;
  rim.whiteRim = true;
  Draw(rim);
  ExpectProbes(image1, {
                           {"rim at r24", X(2) + 24, Y(2), Qt::black},
                           {"inside the rim r20", X(2) + 20, Y(2), Qt::white},
                       });
}

TEST_F(SheetTest, StarPolygon) {
  d.Grid[0][4][4] = kStar;
  Draw();
  const QColor star = ToQColor(s.Colors.Star);
  ExpectProbes(image1, {
                           {"star centre", X(4), Y(4), star},
                           {"top point", X(4), Y(4) - 20, star},
                           {"between two points", X(4) + 18, Y(4) - 18, board},
                           {"left arm", X(4) - 20, Y(4) - 6, star},
                       });
}

TEST_F(SheetTest, NumberedStonesInDotsDisplay) {
  d.Grid[0][1][1] = 101;  // 1: odd, small square
  d.Grid[0][3][3] = 102;  // 2: even, pale disc
  d.Grid[0][5][5] = 110;  // 10: two cells
  Draw();
  ExpectProbes(image1, {
                           {"1: ring", X(1) - 20, Y(1), number},
                           {"1: square edge", X(1) - 15, Y(1) + 5, pale},
                           {"1: just outside the square", X(1) - 16, Y(1) + 5, number},
                           {"1: digit dot 1", X(1) - 5, Y(1) - 7, Qt::black},
                           {"1: no dot 2", X(1) - 5, Y(1) + 1, pale},
                           {"2: pale disc r23", X(3) - 23, Y(3), pale},
                           {"2: ring r26", X(3) - 26, Y(3), number},
                           {"2: digit 2 has dots 1 and 2", X(3) - 5, Y(3) + 1, Qt::black},
                           {"10: digit 1 cell", X(5) - 12, Y(5) - 7, Qt::black},
                           {"10: digit 0 has no dot 1", X(5) + 6, Y(5) - 7, pale},
                           {"10: digit 0 dot 2", X(5) + 6, Y(5) + 1, Qt::black},
                           {"10: digit 0 dot 4", X(5) + 13, Y(5) - 7, Qt::black},
                       });
}

TEST_F(SheetTest, AnswerMarksShowTheirFaces) {
  d.Grid[0][0][4] = 59;  // black stone with white 10
  d.Grid[0][2][4] = 71;  // white stone with black triangle
  d.Grid[0][4][4] = 72;  // the letter a on white
  Draw();
  auto countOf = [&](int cx, int cy, QColor c) {
    int n = 0;
    for (int y = cy - 20; y < cy + 20; ++y)
      for (int x = cx - 20; x < cx + 20; ++x) n += At(image1, x, y) == c;
    return n;
  };
  EXPECT_GT(countOf(X(0), Y(4), Qt::white), 20) << "59 has a white numeral";
  EXPECT_EQ(At(image1, X(2), Y(4) - 17), QColor(Qt::black)) << "71 triangle tip";
  EXPECT_EQ(At(image1, X(2) + 24, Y(4)), QColor(Qt::black)) << "71 rim";
  EXPECT_GT(countOf(X(4), Y(4), Qt::black), 20) << "72 has a black letter";
}

TEST_F(SheetTest, BrailleCellsClearTheirBoxAndShowDots) {
  d.BrailleCells[0] = {X(0) + 30, Y(0) + 30, 63};  // over the board
  // Far off the sheet (a hand-edited file): their box sums once overflowed.
  d.BrailleCells[1] = {2147483647, 2147483647, 63};
  d.BrailleCells[2] = {-2147483647 - 1, -2147483647 - 1, 63};
  d.BrailleCellCount = 3;
  Draw();
  const int x = X(0) + 30, y = Y(0) + 30;
  ExpectProbes(image1, {
                           {"dot 1", x - 4, y - 5, Qt::black},
                           {"dot 3", x - 4, y + 11, Qt::black},
                           {"dot 6", x + 3, y + 11, Qt::black},
                           {"cleared box top-left", x - 10, y - 13, Cream()},
                           {"cleared box bottom-right", x + 8, y + 18, Cream()},
                           {"board beside the box", x + 9, y, board},
                           {"far-off cells paint nothing", 0, 0, Cream()},
                           {"far-off cells paint nothing", 874, 874, Qt::white},
                       });
}

TEST_F(SheetTest, WriteBarOnTheVisiblePictureOnly) {
  EditingSession session;
  session.EditMode = kModeBraille;
  session.WritePositionActive = true;
  session.WriteX = 300;
  session.WriteY = 700;
  SheetLook look;
  look.writeBar = WriteBarOf(session);
  Draw(look);
  ExpectProbes(image1, {{"bar", 299, 726, Red()}, {"bar end", 312, 728, Red()}});
  ExpectProbes(image0, {{"no bar on the twin", 299, 726, Cream()}});
  SheetLook exportLook = look;
  exportLook.target = SheetTarget::PictureExport;
  Draw(exportLook);
  ExpectProbes(image1, {{"export shows the bar too", 299, 726, Red()}});
  // Positions no click gives, each with a probe where its wrapped box
  // would land: far off, the bar's sums once overflowed.
  const struct {
    int x, y;
    Probe probe;
  } offSheet[] = {
      {2147483647, 700, {"bar far right paints nothing", 874, 727, Qt::white}},
      {300, -2147483647 - 1, {"bar far above paints nothing", 300, 0, Cream()}},
      {-12, 849, {"bar just below the picture paints nothing", 0, 874, Cream()}},
      {-12, 848, {"bar reaching the bottom-left corner", 0, 874, Red()}},
  };
  for (const auto& c : offSheet) {
    look.writeBar.x = c.x;
    look.writeBar.y = c.y;
    Draw(look);
    ExpectProbes(image1, {c.probe});
  }
}

// A sheet without its twin at the moment is redrawn alone; the visible
// picture must come out as the twin-and-copy redraw leaves it, in every look.
TEST_F(SheetTest, TheVisiblePictureAloneIsTheOneTheTwinRedrawGives) {
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][2][2] = kWhite;
  d.Grid[0][4][4] = 105;  // numbered stone 5
  d.BrailleCells[0] = {X(1) + 30, Y(6), 21};
  d.BrailleCellCount = 1;
  EditingSession session;
  session.EditMode = kModeBraille;
  session.WritePositionActive = true;
  session.WriteX = 300;
  session.WriteY = 700;
  const struct {
    const char* what;
    SheetTarget target;
    int display;
    bool whiteRim, bar;
  } looks[] = {{"screen, kana", SheetTarget::Screen, kDisplayKana, false, false},
               {"screen, dots, rim, bar", SheetTarget::Screen, kDisplayDots, true, true},
               {"export, letters, bar", SheetTarget::PictureExport, kDisplayLetters, false, true},
               {"export, dots, rim", SheetTarget::PictureExport, kDisplayDots, true, false}};
  for (const auto& l : looks) {
    SheetLook look;
    look.target = l.target;
    look.display = l.display;
    look.whiteRim = l.whiteRim;
    if (l.bar) look.writeBar = WriteBarOf(session);
    Draw(look);
    QImage alone = NewSheetPicture();
    alone.fill(Qt::black);  // whatever it held before is painted over
    DrawSheet(alone, d, s, look);
    EXPECT_TRUE(alone == image1) << l.what;
  }
}

TEST_F(SheetTest, SideBySideHasALandscapeSheetAndAParting) {
  d.BoardKind = 53;
  Draw();
  ExpectProbes(image1, {
                           {"landscape sheet", 800, 100, Cream()},
                           {"below the sheet", 100, 700, Qt::white},
                           {"parting line", 447, 300, Silver()},
                           {"second board", 570, 160, line},
                       });
}

TEST_F(SheetTest, NoBoardYetDrawsTheEmptySheet) {
  d = Diagram{};
  Draw();
  ExpectProbes(image1, {{"cream", 300, 300, Cream()}, {"frame", 40, 500, Silver()}});
}

TEST(CanvasStamp, SmallEllipsesMatchQPainterEverywhere) {
  // Dots are stamped from a mask; they must be the pixels QPainter draws.
  for (int size : {4, 5, 8, 13}) {
    for (QPoint at : {QPoint(0, 0), QPoint(101, 37), QPoint(870, 870), QPoint(-2, 5)}) {
      QImage fast = NewSheetPicture(), slow = NewSheetPicture();
      {
        Canvas c(&fast);
        c.SetPen(Qt::red);
        c.SetBrush(Qt::blue);
        c.Ellipse(at.x(), at.y(), at.x() + size, at.y() + size);
      }
      {
        QPainter p(&slow);
        p.setPen(Qt::red);
        p.setBrush(Qt::blue);
        p.drawEllipse(QRect(at.x(), at.y(), size - 1, size - 1));
      }
      EXPECT_EQ(fast, slow) << "size " << size << " at " << at.x() << "," << at.y();
    }
  }
}

}  // namespace
}  // namespace kelmo
