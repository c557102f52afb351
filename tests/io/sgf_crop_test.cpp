#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "io/sgf_crop.h"
#include "support/japanese_text.h"

namespace kelmo {
namespace {

// "x,y x,y ..." as points.
std::vector<SgfPoint> Points(const std::string& list) {
  std::vector<SgfPoint> out;
  std::istringstream in(list);
  int x, y;
  char comma;
  while (in >> x >> comma >> y) out.push_back({x, y});
  return out;
}

TEST(SgfCrop, ChoosesTheSmallestWindowThatKeepsTheRealEdges) {
  struct Case {
    const char* what;
    int size;
    std::string stones;
    int lines;  // 0: refused
    int startX;
    int startY;
    bool withoutFreeLine;
  };
  const Case cases[] = {
      {"top-left corner", 19, "2,2 3,4", 6, 0, 0, false},
      {"bottom-right corner", 19, "15,16 17,18", 5, 14, 14, false},
      {"top side, centred across", 19, "7,0 11,3", 7, 6, 0, false},
      {"centre", 19, "8,8 10,10", 5, 7, 7, false},
      {"left edge", 19, "0,8 2,11", 6, 0, 7, false},
      {"right edge", 19, "16,8 18,11", 6, 13, 7, false},
      {"bottom edge", 19, "8,17 11,18", 6, 7, 13, false},
      {"top edge", 19, "8,0 11,1", 6, 7, 0, false},
      {"centred on a window the other axis widens", 19, "8,0 10,7", 9, 5, 0, false},
      {"low edge at its limit (b = 7)", 19, "0,0 7,1", 9, 0, 0, false},
      {"high edge at its limit (a = S - 8)", 19, "11,0 18,1", 9, 10, 0, false},
      {"no free line: b = 8 fits only without it", 19, "0,0 8,2", 9, 0, 0, true},
      {"no free line, centred", 19, "5,5 13,6", 9, 5, 0, true},
      {"refused: 13 lines wide", 19, "0,0 12,2", 0, 0, 0, false},
      {"nothing on the board", 19, "", 5, 0, 0, false},
      {"9 x 9 taken whole", 9, "4,4", 9, 0, 0, false},
      {"5 x 5 taken whole", 5, "0,0 4,4", 5, 0, 0, false},
      {"13 x 13 right side", 13, "9,0 12,2", 5, 8, 0, false},
      {"13 x 13 both edges near, low needs less", 13, "5,0 6,1", 8, 0, 0, false},
      {"13 x 13 both edges near, a tie goes low", 13, "5,0 7,1", 9, 0, 0, false},
      {"13 x 13 both edges near, high needs less", 13, "6,0 7,1", 8, 5, 0, false},
      // An edge within reach is worth more than an empty line on a cut side.
      {"bottom edge 2 lines out of a centred 9-line window", 19, "0,10 3,16", 9, 0, 10, true},
      {"right edge 3 lines out, the other axis widens", 19, "12,0 15,0 13,8", 9, 10, 0, true},
      // No room for both empty lines: 9 lines, one of them kept.
      {"8 lines across keep one empty line", 19, "5,5 12,6", 9, 5, 0, true},
  };
  for (const Case& c : cases) {
    const CropWindow w = ChooseWindow(c.size, c.size, Points(c.stones));
    EXPECT_EQ(w.fits, c.lines != 0) << c.what;
    if (!w.fits) continue;
    EXPECT_EQ(w.lines, c.lines) << c.what;
    EXPECT_EQ(w.startX, c.startX) << c.what;
    EXPECT_EQ(w.startY, c.startY) << c.what;
    EXPECT_EQ(w.withoutFreeLine, c.withoutFreeLine) << c.what;
    // Every stone lies in the window.
    for (const SgfPoint& p : Points(c.stones)) {
      EXPECT_GE(p.x, w.startX) << c.what;
      EXPECT_LT(p.x, w.startX + w.lines) << c.what;
      EXPECT_GE(p.y, w.startY) << c.what;
      EXPECT_LT(p.y, w.startY + w.lines) << c.what;
    }
  }
}

TEST(SgfCrop, NamesTheEdgesWithinReachThatAWindowLeavesOut) {
  struct Case {
    const char* what;
    CropWindow window;
    std::vector<std::string> warnings;
  };
  const std::vector<SgfPoint> side = Points("0,9 3,16");  // the bottom edge 2 lines from the stones
  const std::vector<SgfPoint> wide = Points("0,0 1,1 8,3 10,2");
  const Case cases[] = {
      {"the bottom edge cannot be reached with every stone", ChooseWindow(19, 19, side),
       {"下の辺（石から 2 路）は入りませんでした", "空いた線を残せないため、切り口が石の上を通ります"}},
      {"a given window leaves out the left edge and a stone", GivenWindow(19, 19, Points("1,5 4,5 0,7"), 1, 3, 7),
       {"左の辺（石から 1 路）は入りませんでした", "窓の外の石を 1 個省きました",
        "空いた線を残せないため、切り口が石の上を通ります"}},
      {"fit: the corner keeps three stones and two edges", FitWindow(19, 19, wide),
       {"窓の外の石を 1 個省きました", "空いた線を残せないため、切り口が石の上を通ります"}},
      {"a corner that fits: nothing left out", ChooseWindow(19, 19, Points("2,2 3,4")), {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.window.fits) << c.what;
    EXPECT_EQ(Japanese(CropWarnings(c.window)), c.warnings) << c.what;
  }
  const CropWindow fit = FitWindow(19, 19, wide);
  EXPECT_EQ(fit.lines, 9);
  EXPECT_EQ(fit.startX, 0);
  EXPECT_EQ(fit.startY, 0);
  EXPECT_EQ(fit.stonesLeftOut, 1);
  // Two stones 11 lines apart on the top edge: the window with the more
  // edges wins, the top-left one on a tie.
  const CropWindow corner = FitWindow(19, 19, Points("8,0 18,0"));
  EXPECT_EQ(corner.startX, 10);
  EXPECT_EQ(corner.startY, 0);
  const CropWindow middle = FitWindow(19, 19, Points("3,9 15,9"));
  EXPECT_EQ(middle.startX, 0);
  EXPECT_EQ(middle.startY, 1);
  // A window off the board is no window; a board smaller than it is taken
  // from its corner.
  EXPECT_FALSE(GivenWindow(19, 19, {}, 15, 0, 7).fits);
  EXPECT_FALSE(GivenWindow(19, 19, {}, -1, 0, 7).fits);
  EXPECT_TRUE(GivenWindow(5, 19, {}, 0, 12, 7).fits);
}

TEST(SgfCrop, RefusalNamesTheSpread) {
  const CropWindow w = ChooseWindow(19, 19, Points("0,0 12,2 3,1"));
  EXPECT_FALSE(w.fits);
  EXPECT_EQ(Japanese(CropRefusal(w)), "九路盤に収まりません（石が 13×3 路に広がっています）");
}

TEST(SgfCrop, SplitsABoardIntoItsSeparateProblems) {
  // The four corners of one board, and a stone four lines from a group
  // (three empty lines between) that still belongs to it.
  const auto groups = SplitIntoProblems(Points("16,2 17,3 2,2 3,3 2,16 7,2 16,16 17,17"));
  ASSERT_EQ(groups.size(), 4u);
  const std::string expected[] = {"2,2 3,3 7,2", "16,2 17,3", "2,16", "16,16 17,17"};
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<SgfPoint> want = Points(expected[k]);
    std::vector<SgfPoint> got = groups[k];
    auto byRow = [](SgfPoint a, SgfPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::sort(want.begin(), want.end(), byRow);
    std::sort(got.begin(), got.end(), byRow);
    EXPECT_TRUE(got == want) << "group " << k;
  }
  // Five lines apart (four empty lines between) they are two problems; a
  // chain of steps joins stones farther apart.
  EXPECT_EQ(SplitIntoProblems(Points("0,0 5,0")).size(), 2u);
  EXPECT_EQ(SplitIntoProblems(Points("0,0 4,4 8,8 12,12")).size(), 1u);
}

}  // namespace
}  // namespace kelmo
