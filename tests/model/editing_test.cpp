// The editing rules without a window: what a click hits, placing in each
// mode with the numbered stone's advance, erasing points and cells, the
// write position's steps at the sheet's edges and writing cells there.
#include "model/editing.h"

#include <gtest/gtest.h>

namespace kelmo {
namespace {

Diagram Layout(int kind, int top = -1) {
  Diagram d;
  d.BoardKind = kind;
  d.TopMargin = top < 0 ? DefaultTopMargin(kind) : top;
  return d;
}

TEST(Editing, AClickHitsTheIntersectionWithinTheStonesSquare) {
  const Diagram d = Layout(91);  // board 0 at (70, 160)
  const struct {
    int x, y;
    int hits, column, row;
  } cases[] = {
      {70, 160, 1, 0, 0},       {70 + 26, 160 - 26, 1, 0, 0}, {70 + 27, 160, 0, 0, 0},
      {70 - 27, 160, 0, 0, 0},  {70 + 60, 160 + 120, 1, 1, 2}, {550, 640, 1, 8, 8},
      {550 + 27, 640, 0, 0, 0}, {100, 190, 0, 0, 0},  // between four points
  };
  for (const auto& c : cases) {
    PointRef hits[2];
    ASSERT_EQ(PointsHit(d, c.x, c.y, hits), c.hits) << c.x << "," << c.y;
    if (c.hits == 1) {
      EXPECT_EQ(hits[0].board, 0);
      EXPECT_EQ(hits[0].column, c.column) << c.x << "," << c.y;
      EXPECT_EQ(hits[0].row, c.row) << c.x << "," << c.y;
    }
  }
  const Diagram pair = Layout(53);  // side by side: the right board is board 1
  PointRef hits[2];
  ASSERT_EQ(PointsHit(pair, LayoutOf(pair).x[1], LayoutOf(pair).y[1], hits), 1);
  EXPECT_EQ(hits[0].board, 1);
}

TEST(Editing, PlacingFollowsTheModeAndTheNumberedStoneAdvancesUpTo19) {
  const struct {
    int mode;
    int placed;
    int modeAfter;
  } cases[] = {
      {kBlack, kBlack, kBlack},
      {kStar, kStar, kStar},
      {101, 101, 102},
      {118, 118, 119},
      {119, 119, 119},  // the last number stays
      {55, 55, 55},     // an answer mark
      {kModeBraille, kEmpty, kModeBraille},
      {kModeNone, kEmpty, kModeNone},
  };
  for (const auto& c : cases) {
    Diagram d = Layout(51);
    EditingSession e;
    e.EditMode = c.mode;
    const bool changed = PlaceAt(d, e, LayoutOf(d).x[0] + 60, LayoutOf(d).y[0]);
    EXPECT_EQ(d.Grid[0][1][0], c.placed) << c.mode;
    EXPECT_EQ(e.EditMode, c.modeAfter) << c.mode;
    EXPECT_EQ(changed, c.placed != kEmpty) << c.mode;
    EXPECT_EQ(e.Changed, c.placed != kEmpty ? 1 : 0) << c.mode;
  }
  Diagram d = Layout(51);
  EditingSession e;
  e.EditMode = kBlack;
  EXPECT_FALSE(PlaceAt(d, e, 5, 5)) << "off the board";
  EXPECT_EQ(e.Changed, 0);
}

TEST(Editing, OverlappingBoardsTakeTheClickOnBoth) {
  // 五路盤×２縦 at the largest margin pushes board 0 over board 1.
  Diagram d = Layout(52, kTopMarginMax);
  EditingSession e;
  e.EditMode = 101;
  const int x = LayoutOf(d).x[0], y = LayoutOf(d).y[1];
  PointRef hits[2];
  ASSERT_EQ(PointsHit(d, x, y + 20, hits), 2);
  PlaceAt(d, e, x, y + 20);
  EXPECT_EQ(e.EditMode, 103) << "one number for each board it placed on";
}

TEST(Editing, ErasingEmptiesThePointAndTheFirstCellWithinReach) {
  Diagram d = Layout(51);
  EditingSession e;
  d.Grid[0][0][0] = kWhite;
  d.BrailleCells[0] = {300, 600, 1};  // below the board
  d.BrailleCells[1] = {306, 600, 3};
  d.BrailleCellCount = 2;
  EXPECT_TRUE(EraseAt(d, e, LayoutOf(d).x[0] + 5, LayoutOf(d).y[0] - 5));
  EXPECT_EQ(d.Grid[0][0][0], kEmpty);
  EXPECT_EQ(d.BrailleCellCount, 2) << "no cell near the point";
  // Snapped to (300, 600) + up to 5: dx² and dy² under 150 from the first cell.
  EXPECT_TRUE(EraseAt(d, e, 305, 605));
  ASSERT_EQ(d.BrailleCellCount, 1) << "only the first cell within reach";
  EXPECT_EQ(d.BrailleCells[0].pattern, 3);
  e.Changed = false;
  EXPECT_FALSE(EraseAt(d, e, 306 + 18, 600)) << "18 units away: 324 is not under 150";
  EXPECT_EQ(e.Changed, 0);
  EXPECT_TRUE(EraseAt(d, e, 306 + 12, 600)) << "12 units: 144 is";
  // A cell from a file need not lie on the snapping grid: 13 units either
  // way is just out of reach.
  d.BrailleCells[0] = {331, 600, 5};
  d.BrailleCells[1] = {318, 613, 6};
  d.BrailleCellCount = 2;
  EXPECT_FALSE(EraseAt(d, e, 318, 600)) << "13 units: 169 is not under 150";
  EXPECT_EQ(d.BrailleCellCount, 2);
}

TEST(Editing, TheWritePositionStepsAndStopsAtTheSheetsEdges) {
  Diagram d = Layout(91);  // 620 x 875
  EditingSession e;
  SetWritePositionAt(e, 103, 203);
  EXPECT_EQ(e.WriteX, 96);  // snapped to 102, less the cell's offset
  EXPECT_EQ(e.WriteY, 189);
  const struct {
    WriteMove move;
    int x, y;
    bool moves;
    int xAfter, yAfter;
  } cases[] = {
      {WriteMove::Left, 34, 200, true, 16, 200},   {WriteMove::Left, 33, 200, false, 33, 200},
      {WriteMove::Up, 100, 76, true, 100, 34},     {WriteMove::Up, 100, 75, false, 100, 75},
      {WriteMove::Right, 601, 200, true, 619, 200}, {WriteMove::Right, 602, 200, false, 602, 200},
      {WriteMove::Down, 100, 713, true, 100, 755},  {WriteMove::Down, 100, 714, false, 100, 714},
  };
  for (const auto& c : cases) {
    e.WriteX = c.x;
    e.WriteY = c.y;
    EXPECT_EQ(MoveWritePosition(d, e, c.move), c.moves) << static_cast<int>(c.move) << " " << c.x;
    EXPECT_EQ(e.WriteX, c.xAfter);
    EXPECT_EQ(e.WriteY, c.yAfter);
  }
  Diagram wide = Layout(53);  // 875 x 620: the bottom limit follows the sheet
  EditingSession we;
  we.WriteY = 620 - 77 - 2 * LinePitch;
  EXPECT_FALSE(MoveWritePosition(wide, we, WriteMove::Down));
}

TEST(Editing, CellsAreWrittenAtTheWritePositionUntilTheEdgeOrTheCapacity) {
  const unsigned char cells[] = {1, 3, 9, 0, 25};
  {
    Diagram d = Layout(51);
    EditingSession e;
    e.WriteX = 100;
    e.WriteY = 200;
    int written = 0;
    EXPECT_EQ(WriteCellsAtWritePosition(d, e, cells, 5, written), WriteRefusal::None);
    EXPECT_EQ(written, 5);
    ASSERT_EQ(d.BrailleCellCount, 5);
    EXPECT_EQ(d.BrailleCells[0].x, 106);
    EXPECT_EQ(d.BrailleCells[0].y, 209);
    EXPECT_EQ(d.BrailleCells[4].x, 106 + 4 * CellPitch);
    EXPECT_EQ(d.BrailleCells[3].pattern, 0) << "blanks are cells too";
    EXPECT_EQ(e.WriteX, 100 + 5 * CellPitch);
  }
  {
    Diagram d = Layout(51);  // 620 wide: no cell once WriteX passes 587
    EditingSession e;
    e.WriteX = 620 - 33 - CellPitch;
    int written = 0;
    EXPECT_EQ(WriteCellsAtWritePosition(d, e, cells, 5, written), WriteRefusal::AtRightEdge);
    EXPECT_EQ(written, 2);
  }
  {
    Diagram d = Layout(51);
    EditingSession e;
    e.WriteX = 100;
    d.BrailleCellCount = kCellCapacity - 1;
    int written = 0;
    EXPECT_EQ(WriteCellsAtWritePosition(d, e, cells, 5, written), WriteRefusal::Full);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(d.BrailleCellCount, kCellCapacity);
    EXPECT_EQ(e.Changed, 1);
  }
}

}  // namespace
}  // namespace kelmo
