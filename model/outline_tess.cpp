#include "model/outline_tess.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <map>
#include <utility>
#include <memory>

#include "model/shared_library.h"

namespace kelmo {

namespace {

// The tessellator's part of GLU, from the library opened when a region is
// first worked out: the editor's start does not load it. It stays loaded
// once opened, so that each region after the first only finds it again.
class Glu {
 public:
  Glu() {
    const auto find = [this](auto& function, const char* name) { return library_.Find(function, name); };
    complete_ = find(newTess, "gluNewTess") && find(deleteTess, "gluDeleteTess") &&
                find(property, "gluTessProperty") && find(normal, "gluTessNormal") &&
                find(callback, "gluTessCallback") && find(beginPolygon, "gluTessBeginPolygon") &&
                find(endPolygon, "gluTessEndPolygon") && find(beginContour, "gluTessBeginContour") &&
                find(endContour, "gluTessEndContour") && find(vertex, "gluTessVertex");
  }
  // False when libGLU or one of its functions is missing.
  bool Complete() const { return complete_; }

  decltype(&gluNewTess) newTess = nullptr;
  decltype(&gluDeleteTess) deleteTess = nullptr;
  decltype(&gluTessProperty) property = nullptr;
  decltype(&gluTessNormal) normal = nullptr;
  decltype(&gluTessCallback) callback = nullptr;
  decltype(&gluTessBeginPolygon) beginPolygon = nullptr;
  decltype(&gluTessEndPolygon) endPolygon = nullptr;
  decltype(&gluTessBeginContour) beginContour = nullptr;
  decltype(&gluTessEndContour) endContour = nullptr;
  decltype(&gluTessVertex) vertex = nullptr;

 private:
  SharedLibrary library_{"libGLU.so.1", RTLD_NODELETE};
  bool complete_ = false;
};

using TessPointer = std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)>;

// Null when GLU is missing or has no memory for one; glu outlives it.
TessPointer NewTess(const Glu& glu, FillRule rule, bool boundaryOnly) {
  if (!glu.Complete()) return TessPointer(nullptr, nullptr);
  TessPointer tess(glu.newTess(), glu.deleteTess);
  if (!tess) return tess;
  glu.property(tess.get(), GLU_TESS_WINDING_RULE,
               rule == FillRule::kOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_POSITIVE);
  glu.property(tess.get(), GLU_TESS_BOUNDARY_ONLY, boundaryOnly ? GL_TRUE : GL_FALSE);
  glu.normal(tess.get(), 0, 0, 1);
  return tess;
}

template <typename Fn>
_GLUfuncptr Callback(Fn fn) {
  return reinterpret_cast<_GLUfuncptr>(fn);
}

void* IdData(std::size_t id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }
std::size_t DataId(void* data) { return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(data)); }

// What the callbacks collect.
struct Collected {
  std::vector<OutlinePoint> points;   // the input points, then the crossings
  std::vector<std::vector<std::size_t>> loops;
  std::vector<std::size_t> corners;  // three a triangle
  bool crossed = false;
  bool failed = false;
};

// The input's coordinates, kept alive until the polygon ends.
std::deque<std::array<GLdouble, 3>> Feed(const Glu& glu, GLUtesselator* tess,
                                         const std::vector<const Outline*>& outlines, Collected& out) {
  std::deque<std::array<GLdouble, 3>> coords;
  for (const Outline* o : outlines)
    for (const OutlinePoint& p : *o) out.points.push_back(p);
  std::size_t id = 0;
  for (const Outline* o : outlines) {
    glu.beginContour(tess);
    for (const OutlinePoint& p : *o) {
      coords.push_back({static_cast<GLdouble>(p.x), static_cast<GLdouble>(p.y), 0});
      glu.vertex(tess, coords.back().data(), IdData(id++));
    }
    glu.endContour(tess);
  }
  return coords;
}

void Run(const Glu& glu, GLUtesselator* tess, const std::vector<const Outline*>& outlines, Collected& out) {
  glu.callback(tess, GLU_TESS_BEGIN_DATA, Callback(+[](GLenum, void* c) {
                 auto* got = static_cast<Collected*>(c);
                 got->loops.emplace_back();
               }));
  glu.callback(tess, GLU_TESS_VERTEX_DATA, Callback(+[](void* v, void* c) {
                 auto* got = static_cast<Collected*>(c);
                 got->loops.back().push_back(DataId(v));
               }));
  glu.callback(tess, GLU_TESS_COMBINE_DATA,
               Callback(+[](GLdouble at[3], void*[4], GLfloat[4], void** made, void* c) {
                 auto* got = static_cast<Collected*>(c);
                 got->crossed = true;
                 got->points.push_back({std::llround(at[0]), std::llround(at[1])});
                 *made = IdData(got->points.size() - 1);
               }));
  glu.callback(tess, GLU_TESS_ERROR_DATA, Callback(+[](GLenum, void* c) {
                 static_cast<Collected*>(c)->failed = true;
               }));
  glu.beginPolygon(tess, &out);
  const auto coords = Feed(glu, tess, outlines, out);
  glu.endPolygon(tess);
}

// Twice the signed area of the triangle a, b, c.
std::int64_t Turn(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The loop without repeated points, straight-through points and spikes.
Outline Tidy(Outline o) {
  bool changed = true;
  while (changed && o.size() >= 3) {
    changed = false;
    Outline kept;
    const std::size_t n = o.size();
    for (std::size_t k = 0; k < n; ++k) {
      const OutlinePoint& before = kept.empty() ? o[(k + n - 1) % n] : kept.back();
      const OutlinePoint& after = o[(k + 1) % n];
      if (o[k] == before || Turn(before, o[k], after) == 0) {
        changed = true;
        continue;
      }
      kept.push_back(o[k]);
    }
    o.swap(kept);
  }
  return o.size() >= 3 ? o : Outline();
}

// The tessellator may hand out a triangle whose corners lie on one line
// where points of different outlines line up. Each such triangle is
// dropped and the triangle across its long side split at its middle
// corner, which keeps the faces joined edge to edge. False when the long
// side has no triangle across it (an outline's point on another's edge).
bool SplitFlatTriangles(const std::vector<OutlinePoint>& points, std::vector<Corners>& triangles) {
  auto flat = [&](const Corners& t) { return Turn(points[t[0]], points[t[1]], points[t[2]]) == 0; };
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> across;
  for (std::size_t k = 0; k < triangles.size(); ++k)
    for (int e = 0; e < 3; ++e) across[{triangles[k][e], triangles[k][(e + 1) % 3]}] = k;
  std::vector<bool> dropped(triangles.size(), false);
  for (std::size_t k = 0; k < triangles.size(); ++k) {
    if (dropped[k] || !flat(triangles[k])) continue;
    // The corner between the other two, and the side a -> c it lies on.
    Corners t = triangles[k];
    auto between = [&](std::uint32_t m, std::uint32_t a, std::uint32_t c) {
      const OutlinePoint &pm = points[m], &pa = points[a], &pc = points[c];
      return (pm.x - pa.x) * (pc.x - pm.x) + (pm.y - pa.y) * (pc.y - pm.y) > 0;
    };
    int middle = 0;
    while (middle < 3 && !between(t[middle], t[(middle + 2) % 3], t[(middle + 1) % 3])) ++middle;
    if (middle == 3) return false;
    const std::uint32_t b = t[middle], c = t[(middle + 1) % 3], a = t[(middle + 2) % 3];
    // This triangle runs the side c -> a, the one across a -> c.
    const auto found = across.find({a, c});
    if (found == across.end() || found->second == k || dropped[found->second]) return false;
    const std::size_t n = found->second;
    Corners other = triangles[n];
    int at = 0;
    while (at < 3 && other[at] != a) ++at;
    if (at == 3) return false;
    const std::uint32_t d = other[(at + 2) % 3];
    // other is (a, c, d) in turn: split it at b into (a, b, d) and (b, c, d).
    dropped[k] = true;
    across.erase({a, c});
    across.erase({c, a});
    triangles[n] = {a, b, d};
    triangles.push_back({b, c, d});
    dropped.push_back(false);
    for (std::size_t m : {n, triangles.size() - 1})
      for (int e = 0; e < 3; ++e) across[{triangles[m][e], triangles[m][(e + 1) % 3]}] = m;
    // Either half may be flat in turn; it is met again below or now.
    if (flat(triangles[n])) k = std::min(k, n) - 1;
  }
  std::vector<Corners> kept;
  for (std::size_t k = 0; k < triangles.size(); ++k)
    if (!dropped[k]) kept.push_back(triangles[k]);
  triangles.swap(kept);
  return true;
}

// Where the region pinches to a point, two of its outlines (or one outline
// twice) pass through the same point, and a wall there would have four
// faces on one edge. Each later pass through such a point is moved a few
// micrometres into the region on its left, which parts the two.
void PartPinches(std::vector<Outline>& loops) {
  constexpr double kApart = 3;
  std::map<std::pair<std::int64_t, std::int64_t>, int> seen;
  for (Outline& o : loops)
    for (std::size_t k = 0; k < o.size(); ++k) {
      if (seen[{o[k].x, o[k].y}]++ == 0) continue;
      const OutlinePoint& before = o[(k + o.size() - 1) % o.size()];
      const OutlinePoint& after = o[(k + 1) % o.size()];
      // The left normals of the two edges, each of unit length.
      auto left = [](const OutlinePoint& a, const OutlinePoint& b, double& nx, double& ny) {
        const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
        const double length = std::hypot(dx, dy);
        nx = -dy / length;
        ny = dx / length;
      };
      double ax = 0, ay = 0, bx = 0, by = 0;
      left(before, o[k], ax, ay);
      left(o[k], after, bx, by);
      double nx = ax + bx, ny = ay + by;
      const double length = std::hypot(nx, ny);
      if (length < 1e-9) {
        nx = ax;
        ny = ay;
      } else {
        nx /= length;
        ny /= length;
      }
      o[k].x += std::llround(nx * kApart);
      o[k].y += std::llround(ny * kApart);
    }
}

}  // namespace

std::int64_t DoubleArea(const Outline& o) {
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < o.size(); ++k) {
    const OutlinePoint& a = o[k];
    const OutlinePoint& b = o[(k + 1) % o.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<Outline> RegionBoundary(const std::vector<Outline>& outlines, FillRule rule) {
  std::vector<Outline> result;
  const Glu glu;
  TessPointer tess = NewTess(glu, rule, true);
  if (!tess) return result;
  std::vector<const Outline*> in;
  for (const Outline& o : outlines) in.push_back(&o);
  Collected got;
  Run(glu, tess.get(), in, got);
  for (const auto& loop : got.loops) {
    Outline o;
    for (std::size_t id : loop) o.push_back(got.points[id]);
    o = Tidy(std::move(o));
    if (!o.empty()) result.push_back(std::move(o));
  }
  PartPinches(result);
  return result;
}

bool FillTriangles(const std::vector<const Outline*>& outlines, std::vector<Corners>& triangles) {
  const Glu glu;
  TessPointer tess = NewTess(glu, FillRule::kOdd, false);
  if (!tess) return false;
  Collected got;
  // An edge-flag callback makes the tessellator hand out separate
  // triangles, never fans or strips.
  glu.callback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, Callback(+[](GLboolean, void*) {}));
  Run(glu, tess.get(), outlines, got);
  if (got.crossed || got.failed) return false;
  std::vector<Corners> made;
  for (const auto& run : got.loops)
    for (std::size_t k = 0; k + 2 < run.size(); k += 3) {
      Corners t{static_cast<std::uint32_t>(run[k]), static_cast<std::uint32_t>(run[k + 1]),
                static_cast<std::uint32_t>(run[k + 2])};
      if (Turn(got.points[t[0]], got.points[t[1]], got.points[t[2]]) < 0) std::swap(t[1], t[2]);
      made.push_back(t);
    }
  if (!SplitFlatTriangles(got.points, made)) return false;
  triangles.insert(triangles.end(), made.begin(), made.end());
  return true;
}

}  // namespace kelmo
