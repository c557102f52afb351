// The shapes and glyphs of the marks, as offsets from the point they stand
// on, shared by the sheet and both print pages.
#pragma once

#include <QPoint>
#include <array>
#include <cstddef>

#include "model/tactile_shapes.h"

namespace kelmo {

// The five-pointed star of the star mark (model/tactile_shapes.h).
constexpr std::array<QPoint, 10> StarPolygon() {
  std::array<QPoint, 10> star{};
  for (std::size_t k = 0; k < star.size(); ++k) star[k] = QPoint(kStarPoints[k][0], kStarPoints[k][1]);
  return star;
}
inline constexpr std::array<QPoint, 10> kStarPolygon = StarPolygon();
// Answer mark 70: a white triangular ring on a black stone.
inline constexpr QPoint kBigTriangle[3] = {{0, -22}, {-21, 12}, {21, 12}};
inline constexpr QPoint kSmallTriangle[3] = {{0, -12}, {-12, 7}, {12, 7}};
// Answer mark 71: a black triangular ring in a black-rimmed white stone.
inline constexpr QPoint kBigTriangleInRim[3] = {{0, -21}, {-20, 12}, {20, 12}};
inline constexpr QPoint kSmallTriangleInRim[3] = {{0, -11}, {-11, 7}, {11, 7}};

}  // namespace kelmo
