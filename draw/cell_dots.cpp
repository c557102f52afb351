#include "draw/cell_dots.h"

namespace kelmo {

namespace {

// The sheet's dots in its pixels: 4 x 4 dots, 7 across and 8 down, as its
// pixel sums hold them. The pages' dots are the same shape in board units
// (kPrintDotColumns, kPrintDotRows), of their surface's radius.
constexpr int kSheetDotColumns[2] = {0, 7};
constexpr int kSheetDotRows[3] = {0, 8, 16};
constexpr int kSheetDotRadius = 2;

// The one dot geometry: the dots of pattern in the canvas's pen and brush,
// dot 6 first, dots 1 to 3 down the first column and 4 to 6 down the
// second. corner(axis, offset) gives the pixel of a dot edge lying offset
// from dot 1's centre along x (axis 0) or y (axis 1); each of the ten edges
// is mapped once.
template <typename Unit, typename Corner>
void DrawCellDots(Canvas& c, const Unit (&columns)[2], const Unit (&rows)[3], Unit radius, int pattern,
                  Corner corner) {
  if ((pattern & 63) == 0) return;
  int left[2], right[2], top[3], bottom[3];
  for (int k = 0; k < 2; ++k) {
    left[k] = corner(0, columns[k] - radius);
    right[k] = corner(0, columns[k] + radius);
  }
  for (int k = 0; k < 3; ++k) {
    top[k] = corner(1, rows[k] - radius);
    bottom[k] = corner(1, rows[k] + radius);
  }
  for (int dot = 6; dot >= 1; --dot) {
    if ((pattern & (1 << (dot - 1))) == 0) continue;
    const int column = (dot - 1) / 3, row = (dot - 1) % 3;
    c.Ellipse(left[column], top[row], right[column], bottom[row]);
  }
}

void DrawCellOnTactileCentres(Canvas& c, const PrintTransform& t, int x, int y, int pattern,
                              long double radius) {
  const long double originX = static_cast<long double>(x) + t.OffsetX;
  const long double originY = static_cast<long double>(y) + t.OffsetY;
  const long double scale = t.Scale;
  DrawCellDots(c, kPrintDotColumns, kPrintDotRows, radius, pattern, [&](int axis, long double offset) {
    return Truncated((axis == 0 ? originX : originY) + offset * scale);
  });
}

}  // namespace

void DrawBrailleCell(Canvas& c, int x, int y, int pattern) {
  DrawCellDots(c, kSheetDotColumns, kSheetDotRows, kSheetDotRadius, pattern,
               [x, y](int axis, int offset) { return (axis == 0 ? x : y) + offset; });
}

void DrawReliefCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  DrawCellOnTactileCentres(c, t, x, y, pattern, kPrintDotRadius);
}

void DrawCellAt(Canvas& c, const PrintTransform& t, CellDots dots, int x, int y, int pattern) {
  switch (dots) {
    case CellDots::kSheet:
      DrawBrailleCell(c, t.X(x), t.Y(y), pattern);
      break;
    case CellDots::kInk:
      DrawCellDots(c, kPrintDotColumns, kPrintDotRows, kPrintDotRadius, pattern,
                   [&](int axis, long double offset) { return axis == 0 ? t.X(x + offset) : t.Y(y + offset); });
      break;
    case CellDots::kRelief:
    case CellDots::kSwell:
      // The position is rounded to a printer pixel first: tactile sheets
      // already printed and the colour sheets laid over them line up only so
      // (the tactile page's pixel sums hold it).
      DrawCellOnTactileCentres(c, t, t.Scaled(x), t.Scaled(y), pattern,
                               dots == CellDots::kSwell ? kSwellDotRadius : kPrintDotRadius);
      break;
  }
}

}  // namespace kelmo
