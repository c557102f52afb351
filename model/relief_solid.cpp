#include "model/relief_solid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/outline_tess.h"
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

struct FlatPart {
  std::vector<Outline> outlines;
  int level = 0;
};

struct Dome {
  OutlinePoint centre;
  int level = 0;
  int cell = -1;  // the cell it belongs to; -1 for a stone's number
};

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
    const double a = 2 * kPi * k / segments;
    o.push_back({c.x + std::llround(radiusMicrons * std::cos(a)), c.y + std::llround(radiusMicrons * std::sin(a))});
  }
  return o;
}

Outline Rectangle(const PlateFrame& f, double l, double t, double r, double b) {
  return CounterClockwise({f.At(l, t), f.At(r, t), f.At(r, b), f.At(l, b)});
}

class SolidPlan {
 public:
  SolidPlan(const Diagram& d, const Settings& s, const PlateFrame& frame) : d_(d), s_(s), f_(frame) {}

  void Plan(const Diagram& placed) {
    const int n = SafeLines(placed);
    const int boards = n == 0 ? 0 : (HasSecondBoard(placed.BoardKind) ? 2 : 1);
    for (int b = 0; b < boards; ++b) PlanBoard(b, n, placed.BoardX[b], placed.BoardY[b]);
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
                                [&](const Dome& dome) {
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
                                [&](const Dome& d) {
                                  return !inside({d.centre.x - r, d.centre.y - r, d.centre.x + r, d.centre.y + r});
                                }),
                 domes_.end());
  }

  const std::vector<FlatPart>& Flats() const { return flats_; }
  const std::vector<Dome>& Domes() const { return domes_; }

 private:
  int Level(int part) const { return Clamp(s_.PrintStrength[part], 0, 9); }
  double Microns(double units) const { return units * kMicronsPerUnit; }

  // How far a line is cut back from the point a mark stands on; 0 where
  // nothing is printed.
  double CutBack(int code) const {
    if (code == kBlack && Level(kStrengthBlack) > 0) return kStoneRadius + kPartGapUnits;
    if (code == kWhite && Level(kStrengthWhite) > 0) return kStoneRadius + kPartGapUnits;
    if (code >= kNumberedFirst && code <= kNumberedLast && Level(kStrengthNumber) > 0)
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
      const int m = code - 100;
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
      clearings_.push_back({a.x, a.y, z.x, z.y});
    }
  }

  const Diagram& d_;
  const Settings& s_;
  const PlateFrame& f_;
  std::vector<FlatPart> flats_;
  std::vector<Dome> domes_;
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
    take(placed.BoardX[k] - 30, placed.BoardY[k] - 30, placed.BoardX[k] + m + 30, placed.BoardY[k] + m + 30);
  if (s.PrintStrength[kStrengthBraille] > 0)
    for (int k = 0; k < Clamp(placed.BrailleCellCount, 0, kCellCapacity); ++k) {
      const BrailleCell& c = placed.BrailleCells[k];
      if (CellWithinReach(c))
        take(c.x + kCellClearing.left, c.y + kCellClearing.top, c.x + kCellClearing.right, c.y + kCellClearing.bottom);
    }
  if (l > r) take(0, 0, placed.SheetWidth, placed.SheetHeight);
  // No farther than the paper: what lies off it (a cell from a hand-edited
  // file) is not on the tactile page either.
  return {std::max(0.0, kTactileMarginXMm + l * kTactileUnitMm - kBorderMm),
          std::max(0.0, kTactileMarginYMm + t * kTactileUnitMm - kBorderMm),
          std::min(o.paperWidthMm, kTactileMarginXMm + r * kTactileUnitMm + kBorderMm),
          std::min(o.paperHeightMm, kTactileMarginYMm + b * kTactileUnitMm + kBorderMm)};
}

// Puts the planned parts together into one closed surface.
class MeshBuilder {
 public:
  MeshBuilder(ReliefMesh& mesh, double baseMm, double mmPerLevel)
      : mesh_(mesh), base_(baseMm), perLevel_(mmPerLevel) {}

  std::uint32_t Vertex(const OutlinePoint& p, double z) { return Vertex(p.x / 1000.0, p.y / 1000.0, z); }
  std::uint32_t Vertex(double x, double y, double z) {
    mesh_.vertices.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh_.triangles.push_back({a, b, c}); }

  // A wall along the loop from the plate up to z, facing away from the
  // region on the loop's left; the loop's corners at the bottom and the
  // top come back.
  void Wall(const Outline& loop, double bottom, double top, std::vector<std::uint32_t>& low,
            std::vector<std::uint32_t>& high) {
    const std::size_t n = loop.size();
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const OutlinePoint& p : loop) {
      low.push_back(Vertex(p, bottom));
      high.push_back(Vertex(p, top));
    }
    // Corner k at the bottom is first + 2k, at the top first + 2k + 1.
    for (std::size_t k = 0; k < n; ++k) {
      const auto lowK = static_cast<std::uint32_t>(first + 2 * k);
      const auto lowJ = static_cast<std::uint32_t>(first + 2 * ((k + 1) % n));
      Triangle(lowK, lowJ, lowJ + 1);
      Triangle(lowK, lowJ + 1, lowK + 1);
    }
  }

  // The flat face the loops bound at the heights of the corners given.
  bool Face(const std::vector<const Outline*>& loops, const std::vector<std::uint32_t>& corners, bool up) {
    std::vector<Corners> triangles;
    if (!FillTriangles(loops, triangles)) return false;
    for (const Corners& t : triangles)
      if (up)
        Triangle(corners[t[0]], corners[t[1]], corners[t[2]]);
      else
        Triangle(corners[t[0]], corners[t[2]], corners[t[1]]);
    return true;
  }

  // A spherical cap on the base ring, whose corners are given.
  void DomeCap(const Dome& dome, const Outline& ring, const std::vector<std::uint32_t>& base) {
    const double a = kDomeBaseMm / 2;
    const double h = kDomeHeightMm * (dome.level * perLevel_) / (9 * 0.15);
    const double radius = (a * a + h * h) / (2 * h);
    const double centreZ = base_ + h - radius;
    const double rim = std::asin(a / radius);
    const double cx = dome.centre.x / 1000.0, cy = dome.centre.y / 1000.0;
    std::vector<std::uint32_t> middle;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const double turn = 2 * kPi * static_cast<double>(k) / static_cast<double>(ring.size());
      const double r = radius * std::sin(rim / 2);
      middle.push_back(Vertex(cx + r * std::cos(turn), cy + r * std::sin(turn), centreZ + radius * std::cos(rim / 2)));
    }
    const std::uint32_t apex = Vertex(cx, cy, base_ + h);
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t j = (k + 1) % n;
      Triangle(base[k], base[j], middle[j]);
      Triangle(base[k], middle[j], middle[k]);
      Triangle(middle[k], middle[j], apex);
    }
  }

  double Top(int level) const { return base_ + level * perLevel_; }
  double Base() const { return base_; }

 private:
  ReliefMesh& mesh_;
  double base_, perLevel_;
};

bool Assemble(const SolidPlan& plan, const Outline& plate, const ReliefOptions& o, ReliefMesh& mesh) {
  MeshBuilder build(mesh, o.baseMm, o.mmPerLevel);
  // The plate: its underside, its sides, then the top between the parts.
  std::vector<const Outline*> baseLoops{&plate};
  std::vector<std::uint32_t> baseCorners;
  {
    std::vector<std::uint32_t> under;
    build.Wall(plate, 0, o.baseMm, under, baseCorners);
    build.Triangle(under[0], under[2], under[1]);
    build.Triangle(under[0], under[3], under[2]);
  }
  for (const FlatPart& part : plan.Flats()) {
    std::vector<const Outline*> loops;
    std::vector<std::uint32_t> tops;
    for (const Outline& loop : part.outlines) {
      build.Wall(loop, o.baseMm, build.Top(part.level), baseCorners, tops);
      loops.push_back(&loop);
      baseLoops.push_back(&loop);
    }
    if (!build.Face(loops, tops, true)) return false;
  }
  std::vector<Outline> rings;
  rings.reserve(plan.Domes().size());
  for (const Dome& dome : plan.Domes()) rings.push_back(Circle(dome.centre, kDomeBaseMm * 500, kDomeSegments));
  for (std::size_t k = 0; k < rings.size(); ++k) {
    std::vector<std::uint32_t> ring;
    for (const OutlinePoint& p : rings[k]) ring.push_back(build.Vertex(p, o.baseMm));
    baseCorners.insert(baseCorners.end(), ring.begin(), ring.end());
    baseLoops.push_back(&rings[k]);
    build.DomeCap(plan.Domes()[k], rings[k], ring);
  }
  return build.Face(baseLoops, baseCorners, true);
}

}  // namespace

bool BuildReliefMesh(const Diagram& d, const Settings& s, const ReliefOptions& options, ReliefMesh& mesh) {
  mesh = ReliefMesh();
  Diagram placed = d;
  ApplyGeometry(placed);
  const auto [l, t, r, b] = PlateArea(placed, s, options);
  const PlateFrame frame(l, b);
  const std::int64_t w = std::llround((r - l) * 1000), h = std::llround((b - t) * 1000);
  SolidPlan plan(placed, s, frame);
  plan.Plan(placed);
  plan.ClearUnderCells();
  plan.KeepOnPlate(w, h);
  const Outline plate{{0, 0}, {w, 0}, {w, h}, {0, h}};
  if (!Assemble(plan, plate, options, mesh)) {
    mesh = ReliefMesh();
    return false;
  }
  mesh.widthMm = (r - l);
  mesh.depthMm = (b - t);
  return true;
}

}  // namespace kelmo
