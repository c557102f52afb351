// The dots of one braille cell on each surface. Their places are those of the
// sheets users already have; the pixel sums of tests/draw hold them.
#pragma once

#include "draw/print_transform.h"

namespace kelmo {

// The six dots of one cell with dot 1 centred at pixel (x, y): 4 x 4
// ellipses 7 pixels apart across and 8 down, in the canvas's current pen
// and brush. The sheet's and the writing window's dots.
void DrawBrailleCell(Canvas& c, int x, int y, int pattern);

// The raised dots of one cell in the canvas's pen and brush. x and y are
// dot 1's printer position before the offsets, already truncated. The
// tactile page's dots.
void DrawReliefCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern);

// Which dots a surface uses: the sheet's, the colour page's (radius 1.9
// units about each mapped centre), the tactile page's, or the swell page's
// (the tactile page's centres, discs 1.5 mm across).
enum class CellDots { kSheet, kInk, kRelief, kSwell };

// A swell-paper dot's radius in board units (0.012 inch): 0.75 mm.
inline constexpr long double kSwellDotRadius = 0.75L / kTactileUnitMm;

// The cell with dot 1 at board point (x, y), in the canvas's pen and brush,
// by the surface's own routine. The sheet's pixels are its board units, so
// it draws through the identity transform.
void DrawCellAt(Canvas& c, const PrintTransform& t, CellDots dots, int x, int y, int pattern);

}  // namespace kelmo
