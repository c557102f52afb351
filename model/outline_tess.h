// Outlines on a micrometre grid and the polygon tessellator of the GLU
// library over them: the region several outlines fill together, as its
// boundary or as triangles. The relief solid is assembled from these.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kelmo {

// A point in micrometres; y grows upwards.
struct OutlinePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const OutlinePoint& o) const { return x == o.x && y == o.y; }
};

// A closed outline, its last point joined to its first. The region it
// bounds lies on its left: counter-clockwise round a region, clockwise
// round a hole.
using Outline = std::vector<OutlinePoint>;

// Twice the signed area: positive for a counter-clockwise outline.
std::int64_t DoubleArea(const Outline& o);

enum class FillRule {
  kPositive,  // where the outlines wind round a point more often one way
  kOdd,       // where an odd number of outlines surround a point
};

// The boundary of the region the outlines fill by rule: each outline with
// the region on its left, no point repeated and no three consecutive points
// on one line, no two passing through one point (where the region pinches
// to a point, the outlines are parted by a few micrometres). Where outlines
// cross, the crossing is a new point rounded to the micrometre.
std::vector<Outline> RegionBoundary(const std::vector<Outline>& outlines, FillRule rule);

// A triangle as the numbers of its corners, counter-clockwise.
using Corners = std::array<std::uint32_t, 3>;

// Triangles that fill the region the outlines enclose by the odd rule,
// their corners numbered through all outlines in order (the first outline's
// points 0 to n-1, the next one's from n on). The outlines must neither
// cross nor touch one another; false when they do (the tessellator had to
// make a point of its own) or it failed.
bool FillTriangles(const std::vector<const Outline*>& outlines, std::vector<Corners>& triangles);

}  // namespace kelmo
