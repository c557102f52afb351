// Board geometry of every layout, checked against the layout table.
#include <gtest/gtest.h>

#include "model/diagram.h"

namespace kelmo {
namespace {

struct LayoutCase {
  int kind, lines, boardX0, boardX1, topMargin, boardY1, width, height;
};

constexpr LayoutCase kLayouts[] = {
    {51, 5, 190, 190, 160, 474, 620, 875}, {52, 5, 190, 190, 160, 520, 620, 875},
    {53, 5, 78, 570, 160, 160, 875, 620},  {61, 6, 160, 160, 160, 414, 620, 875},
    {62, 6, 160, 160, 80, 494, 620, 875},  {71, 7, 130, 130, 160, 354, 620, 875},
    {81, 8, 100, 100, 160, 294, 620, 875}, {91, 9, 70, 70, 160, 234, 620, 875},
    // Codes no menu gives (plain data set by hand) once overflowed the
    // geometry sums: they take the nearest grid size.
    {2147483647, 9, 70, 70, 160, 234, 620, 875},
    {-2147483647 - 1, 0, 340, 340, 160, 774, 620, 875},
};

TEST(Geometry, EveryLayoutAtItsDefaultMargin) {
  for (const LayoutCase& c : kLayouts) {
    Diagram d;
    d.BoardKind = c.kind;
    d.TopMargin = DefaultTopMargin(c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(LayoutOf(d).lines, c.lines);
    EXPECT_EQ(LayoutOf(d).x[0], c.boardX0);
    EXPECT_EQ(LayoutOf(d).x[1], c.boardX1);
    EXPECT_EQ(d.TopMargin, c.topMargin);
    EXPECT_EQ(LayoutOf(d).y[0], c.topMargin);
    EXPECT_EQ(LayoutOf(d).y[1], c.boardY1);
    EXPECT_EQ(LayoutOf(d).sheetWidth, c.width);
    EXPECT_EQ(LayoutOf(d).sheetHeight, c.height);
  }
}

TEST(Geometry, OtherMarginsMoveOnlyWhatFollowsTheMargin) {
  struct Case {
    int kind, margin, boardY0, boardY1;
  } cases[] = {
      {51, 10, 10, 624},    // board 1 mirrors the margin from the bottom
      {52, 300, 300, 520},  // the lower board of 52 stays at 760 - M
      {53, 245, 245, 245},  // side by side: both boards at the margin
      {91, 500, 500, -106},
      // Margins the トップ box cannot hold (plain data set by hand) once
      // overflowed the sums: the boards stand at the box's nearest end.
      {51, -2147483647 - 1, 10, 624},
      {53, 2147483647, 500, 500},
  };
  for (const Case& c : cases) {
    Diagram d;
    d.BoardKind = c.kind;
    d.TopMargin = c.margin;
    EXPECT_EQ(d.TopMargin, c.margin) << c.kind << " at " << c.margin << ": kept";
    EXPECT_EQ(LayoutOf(d).y[0], c.boardY0) << c.kind << " at " << c.margin;
    EXPECT_EQ(LayoutOf(d).y[1], c.boardY1) << c.kind << " at " << c.margin;
  }
}

TEST(Geometry, NineLineBoardSpansItsSquare) {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  const int m = (LayoutOf(d).lines - 1) * kGridStep;
  EXPECT_EQ(LayoutOf(d).x[0] + m, 550);
  EXPECT_EQ(LayoutOf(d).y[0] + m, 640);
  EXPECT_EQ(LayoutOf(d).x[0] - 30, 40);
  EXPECT_EQ(LayoutOf(d).x[0] + m + 30, 580);
}

TEST(Cells, RemoveKeepsOrderAndClearsTheFreedEntry) {
  Diagram d;
  for (int k = 0; k < 4; ++k) d.BrailleCells[k] = {10 * k, 5, k + 1};
  d.BrailleCellCount = 4;
  RemoveCell(d, 1);
  ASSERT_EQ(d.BrailleCellCount, 3);
  EXPECT_EQ(d.BrailleCells[0].pattern, 1);
  EXPECT_EQ(d.BrailleCells[1].pattern, 3);
  EXPECT_EQ(d.BrailleCells[2].pattern, 4);
  EXPECT_EQ(d.BrailleCells[3].pattern, 0);
  RemoveCell(d, 7);  // out of range: nothing happens
  EXPECT_EQ(d.BrailleCellCount, 3);
}

TEST(Cells, CellClassAtMatchesOnlyTheExactPointAndTheFirstCell) {
  Diagram d;
  d.BrailleCells[0] = {100, 50, 16};  // dot 5
  d.BrailleCells[1] = {100, 50, 8};   // same point, later in the list
  d.BrailleCells[2] = {118, 50, 56};  // dots 456
  d.BrailleCellCount = 3;
  EXPECT_EQ(CellClassAt(d, 100, 50), 1);
  EXPECT_EQ(CellClassAt(d, 118, 50), 8);
  EXPECT_EQ(CellClassAt(d, 101, 50), 0);
  EXPECT_EQ(CellClassAt(d, 0, 0), 0);
}

}  // namespace
}  // namespace kelmo
