// The relief solid for a 3D printer: one closed, consistently turned surface
// for every kind of sheet, and each part standing at the height its
// strength gives, where the tactile page puts it.
#include "model/relief_solid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>

#include "model/page_transform.h"
#include "support/fullest_sheet.h"

namespace kelmo {
namespace {

using Vec = std::array<double, 3>;

Vec At(const ReliefMesh& m, std::uint32_t k) { return {m.vertices[k][0], m.vertices[k][1], m.vertices[k][2]}; }

Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// Every kind of mark once, a cell off the board and one over a stone.
Diagram Sampler() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  const int codes[] = {kBlack, kWhite, kStar, 101, 102, 110, 119, 70, 75};
  for (int k = 0; k < 9; ++k) d.Grid[0][1 + (k % 4) * 2][1 + (k / 4) * 2] = codes[k];
  d.BrailleCells[0] = {60, 60, 63};
  d.BrailleCells[1] = {LayoutOf(d).x[0] + 60 * 7 + 20, LayoutOf(d).y[0] + 60 * 5, 63};  // over the star's neighbour
  d.BrailleCellCount = 2;
  return d;
}

// Cells placed where their boxes' edges meet a part's outline, or each
// other's corners, exactly on the unit grid: what is left between them
// would pinch to a point.
Diagram BoxesOnThePartsEdges() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  const int x = LayoutOf(d).x[0] + 60 * 2, y = LayoutOf(d).y[0] + 60 * 2;
  d.Grid[0][2][2] = 102;  // its hollow's lowest point 24 units below it
  d.Grid[0][4][2] = kBlack;
  int n = 0;
  d.BrailleCells[n++] = {x, y + 24 + 13, 63};  // the box's top on the hollow's lowest point
  d.BrailleCells[n++] = {x + 27 + 10, y, 63};  // its left edge on the stone's rim
  const int bx = LayoutOf(d).x[0] + 60 * 4 - 15, by = LayoutOf(d).y[0] + 60 * 2 - 20;
  d.BrailleCells[n++] = {bx, by, 63};  // and two boxes corner to corner over the black stone
  d.BrailleCells[n++] = {bx + 19, by + 32, 63};
  d.BrailleCellCount = n;
  return d;
}

// A cell from a hand-edited file far off the paper.
Diagram CellOffThePaper() {
  Diagram d = Sampler();
  d.BrailleCells[d.BrailleCellCount++] = {900000, -900000, 63};
  return d;
}

Diagram TwoBoards() {
  Diagram d;
  d.BoardKind = 53;
  d.Grid[0][0][0] = kBlack;
  d.Grid[1][4][4] = kWhite;
  d.Grid[1][2][2] = kStar;
  return d;
}

// Every edge shared by exactly two facets that run along it in opposite
// directions, no facet without area, and the enclosed volume positive
// (the facets face outwards).
void ExpectClosedAndTurnedOut(const ReliefMesh& m, const std::string& name) {
  ASSERT_FALSE(m.triangles.empty()) << name;
  using Key = std::tuple<float, float, float>;
  auto key = [&](std::uint32_t k) { return Key{m.vertices[k][0], m.vertices[k][1], m.vertices[k][2]}; };
  std::map<std::pair<Key, Key>, int> directed;
  double volume = 0;
  int flat = 0;
  for (const auto& t : m.triangles) {
    for (int e = 0; e < 3; ++e) ++directed[{key(t[e]), key(t[(e + 1) % 3])}];
    const Vec a = At(m, t[0]), b = At(m, t[1]), c = At(m, t[2]);
    const Vec n = Cross(Minus(b, a), Minus(c, a));
    if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-9) ++flat;
    volume += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
  }
  int unmatched = 0, repeated = 0;
  for (const auto& [edge, count] : directed) {
    if (count > 1) ++repeated;
    const auto back = directed.find({edge.second, edge.first});
    if (back == directed.end() || back->second != count) ++unmatched;
  }
  EXPECT_EQ(unmatched, 0) << name << ": edges without a facet running back along them";
  EXPECT_EQ(repeated, 0) << name << ": edges run the same way by two facets";
  EXPECT_EQ(flat, 0) << name << ": facets without area";
  EXPECT_GT(volume / 6, m.widthMm * m.depthMm * 1.2 * 0.999) << name << ": the plate at least, facing out";
}

TEST(ReliefSolidTest, EverySheetIsOneClosedSurfaceFacingOutwards) {
  Settings zeroBraille;
  zeroBraille.PrintStrength[kStrengthBraille] = 0;
  ReliefOptions page;
  page.area = ReliefArea::kPage;
  const struct {
    const char* name;
    Diagram d;
    Settings s;
    ReliefOptions o;
  } cases[] = {
      {"fullest sheet", FullestSheet(), Settings(), ReliefOptions()},
      {"every mark", Sampler(), Settings(), ReliefOptions()},
      {"every mark, whole page", Sampler(), Settings(), page},
      {"no braille strength", Sampler(), zeroBraille, ReliefOptions()},
      {"two boards", TwoBoards(), Settings(), ReliefOptions()},
      {"a cell far off the paper", CellOffThePaper(), Settings(), ReliefOptions()},
      {"boxes on the parts' edges", BoxesOnThePartsEdges(), Settings(), ReliefOptions()},
      {"empty sheet", Diagram(), Settings(), ReliefOptions()},
  };
  for (const auto& c : cases) {
    ReliefMesh m;
    ASSERT_TRUE(BuildReliefMesh(c.d, c.s, c.o, m)) << c.name;
    ExpectClosedAndTurnedOut(m, c.name);
  }
}

// Sheets as a careless hand makes them: any layout and margin, any codes,
// cells anywhere, over one another and over the boards, any strengths.
TEST(ReliefSolidTest, ScatteredSheetsAreClosedToo) {
  std::mt19937 random(27);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  constexpr int codes[] = {kEmpty, kEmpty, kBlack, kWhite, kStar, 101, 102, 110, 119, 55, 70};
  for (int sheet = 0; sheet < 60; ++sheet) {
    Diagram d;
    d.BoardKind = kBoardKinds[static_cast<std::size_t>(pick(8))];
    d.TopMargin = HasFixedTopMargin(d.BoardKind) ? DefaultTopMargin(d.BoardKind) : 10 + 5 * pick(60);
    for (auto& board : d.Grid)
      for (auto& column : board)
        for (int& point : column) point = codes[pick(11)];
    d.BrailleCellCount = pick(200);
    for (int k = 0; k < d.BrailleCellCount; ++k) d.BrailleCells[k] = {pick(700) - 40, pick(950) - 40, pick(64)};
    Settings s;
    for (int& level : s.PrintStrength) level = pick(10);
    ReliefOptions o;
    o.area = pick(2) ? ReliefArea::kPage : ReliefArea::kContent;
    ReliefMesh m;
    const std::string name = "scattered sheet " + std::to_string(sheet);
    ASSERT_TRUE(BuildReliefMesh(d, s, o, m)) << name;
    ExpectClosedAndTurnedOut(m, name);
  }
}

// The top of the solid over a point of the plate: the highest facet whose
// outline covers it.
double HeightAt(const ReliefMesh& m, double x, double y) {
  double top = -1;
  for (const auto& t : m.triangles) {
    const Vec a = At(m, t[0]), b = At(m, t[1]), c = At(m, t[2]);
    const double d = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    if (std::fabs(d) < 1e-12) continue;
    const double u = ((x - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (y - a[1])) / d;
    const double v = ((b[0] - a[0]) * (y - a[1]) - (x - a[0]) * (b[1] - a[1])) / d;
    if (u < -1e-9 || v < -1e-9 || u + v > 1 + 1e-9) continue;
    top = std::max(top, a[2] + u * (b[2] - a[2]) + v * (c[2] - a[2]));
  }
  return top;
}

TEST(ReliefSolidTest, PartsStandAtTheirStrengthTimesTheLevelHeight) {
  Diagram d = Sampler();
  Settings s;
  s.PrintStrength[kStrengthGrid] = 4;  // apart from every other part
  ReliefOptions o;
  o.area = ReliefArea::kPage;  // the page's own corner: positions as on the paper
  o.baseMm = 2;
  o.mmPerLevel = 0.1;
  ReliefMesh m;
  ASSERT_TRUE(BuildReliefMesh(d, s, o, m));
  EXPECT_FLOAT_EQ(static_cast<float>(m.widthMm), 210);
  // A board point (u, v) and an offset in units, as millimetres on the
  // plate (its y upwards from the paper's bottom edge).
  auto probe = [&](double u, double v) {
    return std::pair<double, double>{kTactileMarginXMm + u * kTactileUnitMm,
                                     297 - (kTactileMarginYMm + v * kTactileUnitMm)};
  };
  const int x0 = LayoutOf(d).x[0], y0 = LayoutOf(d).y[0];
  auto point = [&](int i, int j) { return std::pair<double, double>(x0 + 60 * i, y0 + 60 * j); };
  const auto [bx, by] = point(1, 1);  // black stone
  const auto [wx, wy] = point(3, 1);  // white stone
  const auto [sx, sy] = point(5, 1);  // star
  const auto [nx, ny] = point(7, 1);  // numbered stone 101
  const auto [ax, ay] = point(1, 5);  // answer mark 75: not raised
  const struct {
    const char* what;
    double u, v;
    double height;  // over the plate, mm
  } probes[] = {
      {"black stone's ring", bx + 20, by, 0.8},
      {"black stone's hollow", bx + 9, by, 0},
      {"black stone's centre", bx, by, 0.9},
      {"white stone's centre", wx, wy, 0.7},
      {"star's centre", sx, sy, 0.8},
      {"numbered stone's ring", nx + 26, ny, 0.8},
      {"numbered stone's hollow", nx + 3, ny + 5, 0},
      {"line between two empty points", x0 + 60.0 * 3, y0 + 60.0 * 6 + 30, 0.4},
      {"lines crossing under an answer mark", ax, ay, 0.4},
      {"line cut back beside a stone", bx + 28, by, 0},
      {"empty paper in a grid square", x0 + 60.0 * 2 + 30, y0 + 60.0 * 6 + 30, 0},
      {"empty paper off the board", 300, 20, 0},
      {"braille dot's top", 60 - 4, 60 - 5, 0.6 * 0.9 / 1.35},
      {"between a cell's dots", 60 - 4 + 3.4, 60 - 5 + 4, 0},
  };
  for (const auto& p : probes) {
    const auto [x, y] = probe(p.u, p.v);
    EXPECT_NEAR(HeightAt(m, x, y), o.baseMm + p.height, 0.002) << p.what;
  }
}

TEST(ReliefSolidTest, TheFullestSheetStaysSmall) {
  ReliefMesh m;
  ASSERT_TRUE(BuildReliefMesh(FullestSheet(), Settings(), ReliefOptions(), m));
  EXPECT_LT(84 + 50 * m.triangles.size(), 20u << 20) << m.triangles.size() << " facets";
  // A nine-line board alone fits a 200 x 200 mm bed.
  Diagram board = FullestSheet();
  board.BrailleCellCount = 0;
  ASSERT_TRUE(BuildReliefMesh(board, Settings(), ReliefOptions(), m));
  EXPECT_LE(m.widthMm, 200);
  EXPECT_LE(m.depthMm, 200);
  // Braille far off the paper does not stretch the plate past it.
  ASSERT_TRUE(BuildReliefMesh(CellOffThePaper(), Settings(), ReliefOptions(), m));
  EXPECT_LE(m.widthMm, 210);
  EXPECT_LE(m.depthMm, 297);
}

}  // namespace
}  // namespace kelmo
