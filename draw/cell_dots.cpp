#include "draw/cell_dots.h"

#include <QPoint>
#include <cmath>

namespace kelmo {

namespace {

// Dot centres relative to dot 1, in the order the dots are taken off the
// pattern (dot 6 first).
constexpr QPoint kDotOffsets[6] = {{7, 16}, {7, 8}, {7, 0}, {0, 16}, {0, 8}, {0, 0}};

}  // namespace

void DrawBrailleCell(Canvas& c, int x, int y, int pattern) {
  int rest = pattern & 63;
  for (int k = 0; k < 6; ++k) {
    const int value = 32 >> k;
    if (rest >= value) {
      rest -= value;
      const QPoint o = kDotOffsets[k];
      c.Ellipse(x + o.x() - 2, y + o.y() - 2, x + o.x() + 2, y + o.y() + 2);
    }
  }
}

namespace {

void DrawCellOnTactileCentres(Canvas& c, const PrintTransform& t, int x, int y, int pattern,
                              long double radius) {
  const long double originX = static_cast<long double>(x) + t.OffsetX;
  const long double originY = static_cast<long double>(y) + t.OffsetY;
  const long double scale = t.Scale;
  DrawCellDots(
      c, pattern,
      [&](int axis, long double offset) {
        return static_cast<int>(std::trunc((axis == 0 ? originX : originY) + offset * scale));
      },
      radius);
}

}  // namespace

void DrawReliefCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  DrawCellOnTactileCentres(c, t, x, y, pattern, kPrintDotRadius);
}

void DrawCellAt(Canvas& c, const PrintTransform& t, CellDots dots, int x, int y, int pattern) {
  switch (dots) {
    case CellDots::kSheet:
      DrawBrailleCell(c, t.X(x), t.Y(y), pattern);
      break;
    case CellDots::kInk:
      DrawCellDots(c, pattern, [&](int axis, long double offset) {
        return axis == 0 ? t.X(x + offset) : t.Y(y + offset);
      });
      break;
    case CellDots::kRelief:
    case CellDots::kSwell:
      // The position is rounded to a printer pixel first, as the relief
      // dots have always been placed.
      DrawCellOnTactileCentres(c, t, static_cast<int>(std::trunc(x * static_cast<long double>(t.Scale))),
                               static_cast<int>(std::trunc(y * static_cast<long double>(t.Scale))), pattern,
                               dots == CellDots::kSwell ? kSwellDotRadius : kPrintDotRadius);
      break;
  }
}

}  // namespace kelmo
