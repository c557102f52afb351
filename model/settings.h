// The user's preferences: colours, six-key layout, ink font, print values.
// One object for the run, created by main and passed by reference.
#pragma once

#include <array>
#include <string>

namespace kelmo {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct ColorScheme {
  Rgb Board{225, 150, 50};
  Rgb Line{64, 64, 64};
  Rgb Star{255, 255, 0};
  Rgb Black{0, 0, 0};
  Rgb White{255, 255, 255};
  Rgb Number{0, 0, 255};
};

// Index of each part in PrintStrength.
enum StrengthPart : int {
  kStrengthBraille = 0,
  kStrengthBlack = 1,
  kStrengthWhite = 2,
  kStrengthStar = 3,
  kStrengthNumber = 4,
  kStrengthGrid = 5,
};

struct Settings {
  ColorScheme Colors;
  std::array<std::string, 6> DotKeys{"f", "d", "s", "j", "k", "l"};
  std::array<std::string, 6> DotKeysUpper{"F", "D", "S", "J", "K", "L"};
  int InkFontSize = 10;
  int InkBold = 0;
  int PrintStrength[6] = {9, 8, 7, 8, 8, 6};
  int PrintOffsetXIndex = 20;
  int PrintOffsetYIndex = 20;
  int PrintScaleWhole = 100;
  int PrintScaleFraction = 0;
  int PrintInkDisplay = 1;
  int PrintFontSizeIndex = 7;
};

// DotKeysUpper[d] = DotKeys[d]'s first byte minus 32, modulo 256; an empty
// key gives an empty partner.
void RebuildDotKeysUpper(Settings& s);

// Clamps a value read from a hand-edited file into [lo, hi] where it is used.
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Every colour component into 0..255, as the options' boxes hold them: the
// editor does this at start, so a hand-edited file draws and is written
// back the same whether or not the options are opened.
void KeepColoursInRange(ColorScheme& c);

}  // namespace kelmo
