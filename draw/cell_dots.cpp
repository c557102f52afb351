#include "draw/cell_dots.h"

#include <cmath>

namespace kelmo {

namespace {

// Where the six dots of a cell lie from dot 1's centre, and how large they
// are: dots 1 to 3 down the first column, 4 to 6 down the second. One
// geometry in two units: the sheet's pixels (4 x 4 dots, 7 across, as its
// pixel sums hold) and the pages' board units.
template <typename Unit>
struct DotGeometry {
  Unit column[2];
  Unit row[3];
  Unit radius;
};
constexpr DotGeometry<int> kSheetDots{{0, 7}, {0, 8, 16}, 2};
constexpr DotGeometry<long double> kPageDots{{0.0L, 6.8L}, {0.0L, 8.0L, 16.0L}, 1.9L};

// The dots of pattern in the canvas's pen and brush, dot 6 first.
// corner(axis, offset) gives the pixel of a dot edge lying offset from dot
// 1's centre along x (axis 0) or y (axis 1).
template <typename Unit, typename Corner>
void DrawCellDots(Canvas& c, const DotGeometry<Unit>& g, int pattern, Corner corner) {
  for (int dot = 6; dot >= 1; --dot) {
    if ((pattern & (1 << (dot - 1))) == 0) continue;
    const Unit dx = g.column[(dot - 1) / 3], dy = g.row[(dot - 1) % 3];
    c.Ellipse(corner(0, dx - g.radius), corner(1, dy - g.radius), corner(0, dx + g.radius),
              corner(1, dy + g.radius));
  }
}

}  // namespace

void DrawBrailleCell(Canvas& c, int x, int y, int pattern) {
  DrawCellDots(c, kSheetDots, pattern, [x, y](int axis, int offset) { return (axis == 0 ? x : y) + offset; });
}

void DrawReliefCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  const long double originX = static_cast<long double>(x) + t.OffsetX;
  const long double originY = static_cast<long double>(y) + t.OffsetY;
  const long double scale = t.Scale;
  DrawCellDots(c, kPageDots, pattern, [&](int axis, long double offset) {
    return static_cast<int>(std::trunc((axis == 0 ? originX : originY) + offset * scale));
  });
}

void DrawCellAt(Canvas& c, const PrintTransform& t, CellDots dots, int x, int y, int pattern) {
  switch (dots) {
    case CellDots::kSheet:
      DrawBrailleCell(c, t.X(x), t.Y(y), pattern);
      break;
    case CellDots::kInk:
      DrawCellDots(c, kPageDots, pattern, [&](int axis, long double offset) {
        return axis == 0 ? t.X(x + offset) : t.Y(y + offset);
      });
      break;
    case CellDots::kRelief:
      // The position is rounded to a printer pixel first: tactile sheets
      // already printed and the colour sheets laid over them line up only so
      // (the tactile page's pixel sums hold it).
      DrawReliefCell(c, t, static_cast<int>(std::trunc(x * static_cast<long double>(t.Scale))),
                     static_cast<int>(std::trunc(y * static_cast<long double>(t.Scale))), pattern);
      break;
  }
}

}  // namespace kelmo
