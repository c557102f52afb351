#include "model/relief_solid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/outline_tess.h"
#include "model/relief_plan.h"

namespace kelmo {

namespace {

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
  void DomeCap(const Dome& dome, const std::vector<std::uint32_t>& base) {
    const Outline& ring = dome.ring;
    const double a = kDomeBaseMm / 2;
    // In proportion to the braille part's height, never past a half sphere.
    const double standard = Settings().PrintStrength[kStrengthBraille] * ReliefOptions().mmPerLevel;
    const double h = std::min(a, kDomeHeightMm * dome.level * perLevel_ / standard);
    const double radius = (a * a + h * h) / (2 * h);
    const double centreZ = base_ + h - radius;
    const double rim = std::asin(a / radius);
    const double cx = dome.centre.x / 1000.0, cy = dome.centre.y / 1000.0;
    // A ring halfway up the sphere's arc, over the base ring's corners.
    const double inward = radius * std::sin(rim / 2) / a;
    std::vector<std::uint32_t> middle;
    for (const OutlinePoint& p : ring)
      middle.push_back(Vertex(cx + (p.x / 1000.0 - cx) * inward, cy + (p.y / 1000.0 - cy) * inward,
                              centreZ + radius * std::cos(rim / 2)));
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

 private:
  ReliefMesh& mesh_;
  double base_, perLevel_;
};

bool Assemble(const ReliefPlan& plan, const Outline& plate, const ReliefOptions& o, ReliefMesh& mesh) {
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
  for (const FlatPart& part : plan.flats) {
    std::vector<const Outline*> loops;
    std::vector<std::uint32_t> tops;
    for (const Outline& loop : part.outlines) {
      build.Wall(loop, o.baseMm, build.Top(part.level), baseCorners, tops);
      loops.push_back(&loop);
      baseLoops.push_back(&loop);
    }
    if (!build.Face(loops, tops, true)) return false;
  }
  for (const Dome& dome : plan.domes) {
    std::vector<std::uint32_t> ring;
    for (const OutlinePoint& p : dome.ring) ring.push_back(build.Vertex(p, o.baseMm));
    baseCorners.insert(baseCorners.end(), ring.begin(), ring.end());
    baseLoops.push_back(&dome.ring);
    build.DomeCap(dome, ring);
  }
  return build.Face(baseLoops, baseCorners, true);
}

}  // namespace

bool BuildReliefMesh(const Diagram& d, const Settings& s, const ReliefOptions& options, ReliefMesh& mesh) {
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    mesh = ReliefMesh();
    const ReliefPlan plan = PlanRelief(d, s, options, attempt);
    const Outline plate{{0, 0}, {plan.width, 0}, {plan.width, plan.depth}, {0, plan.depth}};
    if (Assemble(plan, plate, options, mesh)) {
      mesh.widthMm = plan.width / 1000.0;
      mesh.depthMm = plan.depth / 1000.0;
      return true;
    }
  }
  mesh = ReliefMesh();
  return false;
}

}  // namespace kelmo
