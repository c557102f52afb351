// The mapping from board units to printer pixels of the two print pages.
// Plain arithmetic, so that the registration solver and the command line
// use the very numbers the pages are drawn with.
#pragma once

#include <cmath>

#include "model/settings.h"

namespace kelmo {

// A board point (u, v) prints at (trunc(u * Scale + OffsetX),
// trunc(v * Scale + OffsetY)). Scale is kept in single precision and the
// products are taken in extended precision: both pages must land on the
// same pixels whatever route they take, so the rounding is part of the
// geometry.
struct PrintTransform {
  float Scale = 1.0f;
  int OffsetX = 0;
  int OffsetY = 0;

  int X(long double u) const { return static_cast<int>(std::trunc(u * Scale + OffsetX)); }
  int Y(long double v) const { return static_cast<int>(std::trunc(v * Scale + OffsetY)); }
};

// The dots of a printed cell, in board units from dot 1's centre: the
// columns (dots 1-3, 4-6) and the rows (dots 1 and 4, 2 and 5, 3 and 6).
inline constexpr long double kPrintDotColumns[2] = {0.0L, 6.8L};
inline constexpr long double kPrintDotRows[3] = {0.0L, 8.0L, 16.0L};

// The tactile page in millimetres: a board unit, and the margins its
// origin lies in from the paper's top-left corner (0.4 by 2/3 inch).
inline constexpr double kTactileUnitMm = 0.3048;
inline constexpr double kTactileMarginXMm = 10.16;
inline constexpr double kTactileMarginYMm = 25.4 * 2 / 3;

// 0.012 inch a board unit from a margin of 0.4 by 2/3 inch.
PrintTransform TactileTransform(int printerDpi);
// 4.3273 / 360 inch a board unit at 100 %, scaled by 倍率 and shifted by
// 左右 (one board unit a step) and 上下 (2/150 inch a step).
PrintTransform ColourTransform(int printerDpi, const Settings& s);
// The same for a scale in hundredths of a percent and the two shift
// indexes, taken as they are (ColourTransform holds them to the dialog's
// ranges first); the registration solver tries values outside those ranges
// to tell the user how far off a reading is.
PrintTransform ColourTransformAt(int printerDpi, int scaleHundredths, int shiftXIndex,
                                 int shiftYIndex);

}  // namespace kelmo
