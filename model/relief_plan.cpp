#include "model/relief_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/page_transform.h"
#include "model/tactile_shapes.h"

namespace kelmo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMicronsPerUnit = kTactileUnitMm * 1000;
// White between two parts on the plate, so that their walls never meet.
constexpr double kPartGapUnits = 0.5 / kTactileUnitMm;
// A piece of a line shorter than this between two cut-backs is left out.
constexpr double kShortestLineUnits = 1.0 / kTactileUnitMm;
// Loops this small (square micrometres, doubled) are slivers of a cut.
constexpr std::int64_t kSliverArea = 2 * 20000;
// The full level: a black stone's centre is printed in black on the page.
constexpr int kFullLevel = 9;
// Points round a stone, a small disc and a dome.
constexpr int kStoneSegments = 48;
constexpr int kSmallSegments = 24;
constexpr int kDomeSegments = 12;

// A box in micrometres.
struct Box {
  std::int64_t l, b, r, t;
  bool Meets(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
};

Box BoxOf(const std::vector<Outline>& outlines) {
  Box box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const Outline& o : outlines)
    for (const OutlinePoint& p : o) {
      box.l = std::min(box.l, p.x);
      box.r = std::max(box.r, p.x);
      box.b = std::min(box.b, p.y);
      box.t = std::max(box.t, p.y);
    }
  return box;
}

// Board units on the page to micrometres on the plate, y turned up.
class PlateFrame {
 public:
  PlateFrame(double leftMm, double bottomMm) : leftMm_(leftMm), bottomMm_(bottomMm) {}
  OutlinePoint At(double u, double v) const {
    const double x = kTactileMarginXMm + u * kTactileUnitMm - leftMm_;
    const double y = bottomMm_ - (kTactileMarginYMm + v * kTactileUnitMm);
    return {std::llround(x * 1000), std::llround(y * 1000)};
  }

 private:
  double leftMm_, bottomMm_;
};

Outline Reversed(Outline o) {
  std::reverse(o.begin(), o.end());
  return o;
}

Outline CounterClockwise(Outline o) { return DoubleArea(o) < 0 ? Reversed(std::move(o)) : o; }

Outline Circle(OutlinePoint c, double radiusMicrons, int segments) {
  Outline o;
  for (int k = 0; k < segments; ++k) {
    // A quarter step round: no corner at the top, bottom or sides, where a
    // box's edge on the unit grid could just touch it, and no side along an
    // axis either (the tessellator sweeps such sides several times slower).
    const double a = 2 * kPi * (k + 0.25) / segments;
    o.push_back({c.x + std::llround(radiusMicrons * std::cos(a)), c.y + std::llround(radiusMicrons * std::sin(a))});
  }
  return o;
}

Outline Rectangle(const PlateFrame& f, double l, double t, double r, double b) {
  return CounterClockwise({f.At(l, t), f.At(r, t), f.At(r, b), f.At(l, b)});
}

// A dome while it is planned: the cell it belongs to (-1 for a stone's
// number) decides which boxes clear it.
struct PlannedDot {
  OutlinePoint centre;
  int level = 0;
  int cell = -1;
};

class SolidPlan {
 public:
  SolidPlan(const Diagram& d, const Settings& s, const PlateFrame& frame, int attempt)
      : d_(d), s_(s), f_(frame), attempt_(attempt) {}

  void Plan(const Diagram& placed) {
    const int n = SafeLines(placed);
    const int boards = n == 0 ? 0 : (HasSecondBoard(placed.BoardKind) ? 2 : 1);
    for (int b = 0; b < boards; ++b) PlanBoard(b, n, LayoutOf(placed).x[b], LayoutOf(placed).y[b]);
    PlanCells();
  }

  // Cuts what the cells' boxes cover, as the page clears them, and drops
  // the dots a later box covers.
  void ClearUnderCells() {
    for (FlatPart& part : flats_) {
      const Box box = BoxOf(part.outlines);
      std::vector<Outline> cut = part.outlines;
      bool covered = false;
      for (const Box& clear : clearings_)
        if (clear.Meets(box)) {
          covered = true;
          cut.push_back({{clear.l, clear.b}, {clear.l, clear.t}, {clear.r, clear.t}, {clear.r, clear.b}});
        }
      if (covered) part.outlines = RegionBoundary(cut, FillRule::kPositive);
      part.outlines.erase(std::remove_if(part.outlines.begin(), part.outlines.end(),
                                         [](const Outline& o) { return std::llabs(DoubleArea(o)) < kSliverArea; }),
                          part.outlines.end());
    }
    flats_.erase(std::remove_if(flats_.begin(), flats_.end(), [](const FlatPart& p) { return p.outlines.empty(); }),
                 flats_.end());
    const auto r = static_cast<std::int64_t>(kDomeBaseMm * 500);
    domes_.erase(std::remove_if(domes_.begin(), domes_.end(),
                                [&](const PlannedDot& dome) {
                                  const Box box{dome.centre.x - r, dome.centre.y - r, dome.centre.x + r,
                                                dome.centre.y + r};
                                  for (std::size_t k = static_cast<std::size_t>(dome.cell + 1); k < clearings_.size(); ++k)
                                    if (clearings_[k].Meets(box)) return true;
                                  return false;
                                }),
                 domes_.end());
  }

  // Leaves out what does not stand wholly on a plate of w x h micrometres.
  void KeepOnPlate(std::int64_t w, std::int64_t h) {
    constexpr std::int64_t kInset = 200;
    auto inside = [&](const Box& b) { return b.l >= kInset && b.b >= kInset && b.r <= w - kInset && b.t <= h - kInset; };
    flats_.erase(std::remove_if(flats_.begin(), flats_.end(),
                                [&](const FlatPart& p) { return !inside(BoxOf(p.outlines)); }),
                 flats_.end());
    const auto r = static_cast<std::int64_t>(kDomeBaseMm * 500);
    domes_.erase(std::remove_if(domes_.begin(), domes_.end(),
                                [&](const PlannedDot& d) {
                                  return !inside({d.centre.x - r, d.centre.y - r, d.centre.x + r, d.centre.y + r});
                                }),
                 domes_.end());
  }

  // The plan, the domes' rings drawn.
  void Into(ReliefPlan& plan) const {
    plan.flats = flats_;
    for (const PlannedDot& dot : domes_)
      plan.domes.push_back({Circle(dot.centre, kDomeBaseMm * 500, kDomeSegments), dot.centre, dot.level});
  }

 private:
  int Level(int part) const { return Clamp(s_.PrintStrength[part], 0, 9); }
  double Microns(double units) const { return units * kMicronsPerUnit; }

  // How far a line is cut back from the point a mark stands on; 0 where
  // nothing is printed.
  double CutBack(int code) const {
    if (code == kBlack && Level(kStrengthBlack) > 0) return kStoneRadius + kPartGapUnits;
    if (code == kWhite && Level(kStrengthWhite) > 0) return kStoneRadius + kPartGapUnits;
    if (IsNumberedStone(code) && Level(kStrengthNumber) > 0)
      return kStoneRadius + kPartGapUnits;
    if (code == kStar && Level(kStrengthStar) > 0) return kStarClearing;
    return 0;
  }

  void PlanBoard(int b, int n, int x0, int y0) {
    PlanGrid(b, n, x0, y0);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) PlanMark(x0 + kGridStep * i, y0 + kGridStep * j, PointAt(d_, b, i, j));
  }

  // The lines as ridges, cut back round the marks, joined where they cross.
  void PlanGrid(int b, int n, int x0, int y0) {
    if (Level(kStrengthGrid) == 0) return;
    constexpr double h = 2;  // half a line's width, as the page draws it
    const int m = (n - 1) * kGridStep;
    std::vector<Outline> bars;
    for (int k = 0; k < n; ++k)
      for (int across = 0; across < 2; ++across) {
        // Along the line, the stretches between the cut-backs.
        double from = -h;
        auto piece = [&](double to) {
          if (to - from >= kShortestLineUnits) {
            const double at = kGridStep * k;
            bars.push_back(across == 0 ? Rectangle(f_, x0 + from, y0 + at - h, x0 + to, y0 + at + h)
                                       : Rectangle(f_, x0 + at - h, y0 + from, x0 + at + h, y0 + to));
          }
        };
        for (int p = 0; p < n; ++p) {
          const int code = across == 0 ? PointAt(d_, b, p, k) : PointAt(d_, b, k, p);
          const double cut = CutBack(code);
          if (cut == 0) continue;
          piece(kGridStep * p - cut);
          from = kGridStep * p + cut;
        }
        piece(m + h);
      }
    if (bars.empty()) return;
    flats_.push_back({RegionBoundary(bars, FillRule::kPositive), Level(kStrengthGrid)});
  }

  void PlanMark(int x, int y, int code) {
    if (CutBack(code) == 0) return;
    const OutlinePoint c = f_.At(x, y);
    const Outline stone = Circle(c, Microns(kStoneRadius), kStoneSegments);
    if (code == kBlack) {
      flats_.push_back({{stone, Reversed(Circle(c, Microns(kRaisedStoneHollow), kSmallSegments))}, Level(kStrengthBlack)});
      flats_.push_back({{Circle(c, Microns(kRaisedStoneCentre), kSmallSegments)}, kFullLevel});
    } else if (code == kWhite) {
      flats_.push_back({{stone}, Level(kStrengthWhite)});
    } else if (code == kStar) {
      Outline star;
      for (const auto& p : kStarPoints) star.push_back(f_.At(x + p[0], y + p[1]));
      flats_.push_back({{CounterClockwise(star)}, Level(kStrengthStar)});
    } else {
      const int m = NumberedStoneNumber(code);
      Outline hollow;
      if (m % 2 == 1) {
        const double half = NumberHollowHalf(m);
        hollow = Rectangle(f_, x - half, y - half, x + half, y + half);
      } else {
        hollow = Circle(c, Microns(kNumberHollowDisc), kStoneSegments);
      }
      flats_.push_back({{stone, Reversed(hollow)}, Level(kStrengthNumber)});
      if (Level(kStrengthBraille) == 0) return;
      ForEachDigitCell(m, [&](int dx, int dy, int pattern) { PlanDots(x + dx, y + dy, pattern, -1); });
    }
  }

  void PlanDots(int x, int y, int pattern, int cell) {
    for (int dot = 1; dot <= 6; ++dot)
      if (pattern & (1 << (dot - 1)))
        domes_.push_back({f_.At(x + kPrintDotColumns[(dot - 1) / 3], y + kPrintDotRows[(dot - 1) % 3]),
                          Level(kStrengthBraille), cell});
  }

  void PlanCells() {
    if (Level(kStrengthBraille) == 0) return;
    const int count = Clamp(d_.BrailleCellCount, 0, kCellCapacity);
    for (int k = 0; k < count; ++k) {
      const BrailleCell& cell = d_.BrailleCells[k];
      if (!CellWithinReach(cell)) continue;
      const OutlinePoint a = f_.At(cell.x + kCellClearing.left, cell.y + kCellClearing.bottom);
      const OutlinePoint z = f_.At(cell.x + kCellClearing.right, cell.y + kCellClearing.top);
      PlanDots(cell.x + kCellDotOneX, cell.y + kCellDotOneY, cell.pattern, static_cast<int>(clearings_.size()));
      // Each box a few micrometres larger than the page's, by its own
      // amount: no edge or corner of one then lies exactly on another's or on
      // a part's, which would pinch what is left between them to a point.
      const std::int64_t off = 7 + 53 * attempt_ + static_cast<std::int64_t>(clearings_.size() % 50);
      clearings_.push_back({a.x - off, a.y - off, z.x + off, z.y + off});
    }
  }

  const Diagram& d_;
  const Settings& s_;
  const PlateFrame& f_;
  const int attempt_;
  std::vector<FlatPart> flats_;
  std::vector<PlannedDot> domes_;
  std::vector<Box> clearings_;  // in list order
};

// The part of the page the plate takes, in millimetres from the paper's
// top-left corner: left, top, right, bottom.
std::array<double, 4> PlateArea(const Diagram& placed, const Settings& s, const ReliefOptions& o) {
  if (o.area == ReliefArea::kPage) return {0, 0, o.paperWidthMm, o.paperHeightMm};
  constexpr double kBorderMm = 5;
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
  auto take = [&](double ul, double ut, double ur, double ub) {
    l = std::min(l, ul);
    t = std::min(t, ut);
    r = std::max(r, ur);
    b = std::max(b, ub);
  };
  const int n = SafeLines(placed);
  const int boards = n == 0 ? 0 : (HasSecondBoard(placed.BoardKind) ? 2 : 1);
  const int m = (n - 1) * kGridStep;
  for (int k = 0; k < boards; ++k)
    take(LayoutOf(placed).x[k] - 30, LayoutOf(placed).y[k] - 30, LayoutOf(placed).x[k] + m + 30, LayoutOf(placed).y[k] + m + 30);
  if (s.PrintStrength[kStrengthBraille] > 0)
    for (int k = 0; k < Clamp(placed.BrailleCellCount, 0, kCellCapacity); ++k) {
      const BrailleCell& c = placed.BrailleCells[k];
      if (CellWithinReach(c))
        take(c.x + kCellClearing.left, c.y + kCellClearing.top, c.x + kCellClearing.right, c.y + kCellClearing.bottom);
    }
  if (l > r) take(0, 0, LayoutOf(placed).sheetWidth, LayoutOf(placed).sheetHeight);
  // No farther than the paper: what lies off it (a cell from a hand-edited
  // file) is not on the tactile page either.
  return {std::max(0.0, kTactileMarginXMm + l * kTactileUnitMm - kBorderMm),
          std::max(0.0, kTactileMarginYMm + t * kTactileUnitMm - kBorderMm),
          std::min(o.paperWidthMm, kTactileMarginXMm + r * kTactileUnitMm + kBorderMm),
          std::min(o.paperHeightMm, kTactileMarginYMm + b * kTactileUnitMm + kBorderMm)};
}

}  // namespace

ReliefPlan PlanRelief(const Diagram& d, const Settings& s, const ReliefOptions& options, int attempt) {
  Diagram placed = d;
  const auto [l, t, r, b] = PlateArea(placed, s, options);
  ReliefPlan result;
  result.width = std::llround((r - l) * 1000);
  result.depth = std::llround((b - t) * 1000);
  const PlateFrame frame(l, b);
  SolidPlan plan(placed, s, frame, attempt);
  plan.Plan(placed);
  plan.ClearUnderCells();
  plan.KeepOnPlate(result.width, result.depth);
  plan.Into(result);
  return result;
}

}  // namespace kelmo
