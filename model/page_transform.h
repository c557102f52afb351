// The mapping from board units to printer pixels of the two print pages.
// Plain arithmetic, so that the registration solver and the command line
// use the very numbers the pages are drawn with.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/settings.h"

namespace kelmo {

// trunc(v) for a position a page gives, without the x87 unit's slow change
// of rounding mode: below 2^30, v in double is within 2^-23 of v, so where
// it is not within a millionth of a whole number both truncate alike;
// otherwise v itself is truncated.
inline int Truncated(long double v) {
  constexpr double kFar = 1 << 30;
  const double d = static_cast<double>(v);
  if (d > -kFar && d < kFar) {
    const double whole = static_cast<double>(static_cast<std::int64_t>(d));
    const double fraction = std::fabs(d - whole);
    if (fraction > 1e-6 && fraction < 1 - 1e-6) return static_cast<int>(whole);
  }
  return static_cast<int>(v);
}

// A board point (u, v) prints at (trunc(u * Scale + OffsetX),
// trunc(v * Scale + OffsetY)). Scale is kept in single precision and the
// products are taken in extended precision: both pages must land on the
// same pixels whatever route they take, so the rounding is part of the
// geometry.
struct PrintTransform {
  float Scale = 1.0f;
  int OffsetX = 0;
  int OffsetY = 0;

  int X(long double u) const { return Truncated(u * Scale + OffsetX); }
  int Y(long double v) const { return Truncated(v * Scale + OffsetY); }
  int X(double u) const { return X(static_cast<long double>(u)); }
  int Y(double v) const { return Y(static_cast<long double>(v)); }
  // The same for whole board units, in integers.
  int X(int u) const { return Mapped(u, OffsetX); }
  int Y(int v) const { return Mapped(v, OffsetY); }
  // trunc(u * Scale), as the relief dots are first placed.
  int Scaled(int u) const { return Mapped(u, 0); }

 private:
  // trunc(u * Scale + offset) without rounding anywhere: Scale is m / 2^q
  // exactly, so the sum is (u m + offset 2^q) / 2^q, which also fits the
  // extended-precision sum exactly (55 bits for the product, at most 63
  // for the sum). The same pixel, without the x87 unit's slow truncation.
  int Mapped(int u, int offset) const {
    std::uint32_t bits;
    std::memcpy(&bits, &Scale, sizeof bits);
    const int q = 150 - static_cast<int>((bits >> 23) & 255);
    if (q < 0 || q > 31 || ((bits >> 23) & 255) == 0)
      return static_cast<int>(u * static_cast<long double>(Scale) + offset);
    std::int64_t m = (bits & 0x7fffff) | 0x800000;
    if (bits >> 31) m = -m;
    const std::int64_t n = u * m + static_cast<std::int64_t>(offset) * (std::int64_t{1} << q);
    return static_cast<int>(n >= 0 ? n >> q : -((-n) >> q));
  }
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
