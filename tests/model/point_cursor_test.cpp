// The point cursor's moves on one- and two-board layouts, and what a screen
// reader is told about the point under it.
#include "model/point_cursor.h"

#include <gtest/gtest.h>

#include "model/point_words.h"

namespace kelmo {
namespace {

// The margin follows the kind, since the places of the intersections on the sheet depend on both.
Diagram Layout(int kind) {
  Diagram d;
  d.BoardKind = kind;
  d.TopMargin = DefaultTopMargin(kind);
  return d;
}

// Arrow moves at an edge leave the point alone yet still return true. Only a board move with no
// further board returns false, and the point then stays as it was.
TEST(PointCursor, MovesStopAtTheEdgesAndTabGoesFromBoardToBoard) {
  using M = CursorMove;
  const struct {
    int kind;
    PointRef from;
    CursorMove move;
    bool stays;  // on the sheet
    PointRef to;
  } cases[] = {
      {51, {0, 0, 0}, M::Left, true, {0, 0, 0}},     {51, {0, 0, 0}, M::Up, true, {0, 0, 0}},
      {51, {0, 0, 0}, M::Right, true, {0, 1, 0}},    {51, {0, 4, 4}, M::Right, true, {0, 4, 4}},
      {51, {0, 4, 4}, M::Down, true, {0, 4, 4}},     {51, {0, 2, 3}, M::FirstColumn, true, {0, 0, 3}},
      {91, {0, 2, 3}, M::LastColumn, true, {0, 8, 3}}, {91, {0, 2, 3}, M::FirstRow, true, {0, 2, 0}},
      {91, {0, 2, 3}, M::LastRow, true, {0, 2, 8}},  {51, {0, 2, 2}, M::NextBoard, false, {0, 2, 2}},
      {62, {0, 2, 2}, M::NextBoard, true, {1, 2, 2}}, {62, {1, 2, 2}, M::NextBoard, false, {1, 2, 2}},
      {62, {1, 2, 2}, M::PreviousBoard, true, {0, 2, 2}},
      {62, {0, 2, 2}, M::PreviousBoard, false, {0, 2, 2}},
      {51, {1, 8, 8}, M::Left, true, {0, 3, 4}},  // from a larger layout: brought back in first
  };
  // MoveCursor changes p in place, so each case starts from its own copy. In the last case layout
  // 51 has one board of 5 lines: {1, 8, 8} is first held to {0, 4, 4}, then Left gives {0, 3, 4}.
  for (const auto& c : cases) {
    const Diagram d = Layout(c.kind);
    PointRef p = c.from;
    SCOPED_TRACE(testing::Message() << c.kind << " move " << static_cast<int>(c.move) << " from "
                                    << c.from.board << "/" << c.from.column << "," << c.from.row);
    EXPECT_EQ(MoveCursor(d, p, c.move), c.stays);
    EXPECT_EQ(p.board, c.to.board);
    EXPECT_EQ(p.column, c.to.column);
    EXPECT_EQ(p.row, c.to.row);
  }
}

// Turns a point into sheet coordinates and back. Layout 53 has its boards side by side at x 78 and
// 570, so column 4, row 2 of the second board lies at 570 + 4 * 60 = 810 across and 160 + 2 * 60 =
// 280 down.
TEST(PointCursor, TheIntersectionIsWhereAClickHitsIt) {
  const Diagram d = Layout(53);
  for (PointRef p : {PointRef{0, 0, 0}, PointRef{1, 4, 2}}) {
    PointRef hits[2];
    // Must hold before hits[0] is looked at, hence ASSERT.
    ASSERT_EQ(PointsHit(d, IntersectionX(d, p), IntersectionY(d, p), hits), 1);
    EXPECT_EQ(hits[0].board, p.board);
    EXPECT_EQ(hits[0].column, p.column);
    EXPECT_EQ(hits[0].row, p.row);
  }
}

TEST(PointWords, EveryKindOfPointInTheReadersWords) {
  const struct {
    // A numbered stone is 100 plus its number, odd for black and even for white. Answer marks run
    // from 50 to 89, so 49 and 90 test the codes just outside both ends.
    int code;
    const char* words;
  } cases[] = {
      {0, "空き"},     {1, "黒石"},     {2, "白石"},     {3, "星"},
      {101, "黒 1"},  {108, "白 8"},  {119, "黒 19"},
      // Answer marks begin with 解答: never heard as a printed stone.
      {50, "解答 黒 1"}, {59, "解答 黒 10"}, {60, "解答 白 1"}, {69, "解答 白 10"},
      {70, "解答 黒 三角"}, {71, "解答 白 三角"}, {72, "解答 ａ"}, {79, "解答 ｈ"},
      {80, "解答 イ"}, {89, "解答 ヌ"}, {49, "不明"}, {90, "不明"},
  };
  for (const auto& c : cases) EXPECT_EQ(PointWords(c.code), c.words) << c.code;

  Diagram d = Layout(62);
  // Grid is indexed by board, column and row from 0, while the words count from 1: [0][2][3] is
  // heard as 盤1 3の4.
  d.Grid[0][2][3] = kBlack;
  d.Grid[1][0][0] = 108;
  EXPECT_EQ(PointDescription(d, {0, 2, 3}), "盤1 3の4 黒石");
  EXPECT_EQ(PointDescription(d, {0, 4, 4}), "盤1 5の5 空き");
  EXPECT_EQ(PointDescription(d, {1, 0, 0}), "盤2 1の1 白 8");
}

TEST(PointWords, TheBoardIsReadRowByRow) {
  Diagram d = Layout(51);
  d.Grid[0][1][0] = kWhite;  // column 2 of the first row
  d.Grid[0][0][4] = kStar;
  // Each row ends with 。, so cutting at the first one leaves row 1 alone. Row 5 is searched for
  // with its 。 to show that nothing follows its fifth point.
  const std::string reading = BoardReading(d, 0);
  EXPECT_EQ(reading.substr(0, reading.find("。")), "1行 空き 白石 空き 空き 空き");
  EXPECT_NE(reading.find("5行 星 空き 空き 空き 空き。"), std::string::npos) << reading;
}

TEST(PointWords, WritePositionByItsPointOrInMillimetresOfTheTactilePage) {
  Diagram d = Layout(91);
  // A new session has no write position until one is set.
  EditingSession e;
  EXPECT_EQ(WritePositionWords(d, e), "点字の位置なし");
  const PointRef p{0, 2, 3};
  SetWritePositionAt(e, IntersectionX(d, p), IntersectionY(d, p));
  EXPECT_EQ(WritePositionWords(d, e), "点字の位置 盤1 3の4 の右下");
  // 0.012 inch a board unit: a cell landing at (79, 43) is 24 mm from the
  // left and 13 mm from the top.
  e.WriteX = 79 - kCellOffsetX;
  // The offsets are taken off here because they are added again to find where the cell lands. Down
  // the page, 43 * 0.012 * 25.4 is 13.1, read as 13.
  e.WriteY = 43 - kCellOffsetY;
  // Layout 91 starts at (70, 160), so this place lies above the board with no point to name it by,
  // and millimetres are read instead.
  EXPECT_EQ(WritePositionWords(d, e), "点字の位置 左から 24 ミリ 上から 13 ミリ");
}

}  // namespace
}  // namespace kelmo
