// The sizes of the tactile page's raised parts, in board units about the
// point they stand on: the page draws them, and the relief solid for a 3D
// printer is built from the same numbers.
#pragma once

#include "model/diagram.h"

namespace kelmo {

// A black stone rises as a ring round a full-height centre: the ring's
// hollow and the centre's radii (the stone's own is kStoneRadius).
constexpr int kRaisedStoneHollow = 13;
constexpr int kRaisedStoneCentre = 6;
// A star stands on a cleared disc of this radius.
constexpr int kStarClearing = 30;
// The five-pointed star of the star mark, (x, y) pairs.
inline constexpr int kStarPoints[10][2] = {{0, -25}, {-7, -7}, {-25, -7}, {-11, 5}, {-20, 25},
                                           {0, 11},  {20, 25}, {11, 5},   {25, -7}, {7, -7}};
// A numbered stone is hollowed: a square for Black's numbers (odd), a disc
// for White's.
constexpr int kNumberHollowDisc = 24;
// The half side of the square: single precision, as it has always been
// measured.
inline float NumberHollowHalf(int m) { return 27.0f * (m >= 10 ? 0.7f : 0.55f); }

// The braille cells of number m on a numbered stone, without number sign:
// fn(dx, dy, pattern) with dot 1 at (dx, dy) from the point.
template <typename Fn>
void ForEachDigitCell(int m, Fn fn) {
  if (m >= 10) {
    fn(-12, -7, DigitPatterns[1]);
    fn(6, -7, DigitPatterns[m - 10]);
  } else {
    fn(-5, -7, DigitPatterns[m]);
  }
}

// A braille cell at (x, y) has dot 1 at (x + kCellDotOneX, y + kCellDotOneY)
// and clears the box (x + left, y + top) to (x + right, y + bottom) first.
constexpr int kCellDotOneX = -4;
constexpr int kCellDotOneY = -5;
struct CellBox {
  int left, top, right, bottom;
};
constexpr CellBox kCellClearing{-10, -13, 9, 19};

}  // namespace kelmo
