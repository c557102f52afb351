// The numbered-stone palette's picture: the numbers 1 to 19 on cream, each
// over a bar of its stone's colour, the chosen one standing higher on yellow.
#pragma once

namespace kelmo {

class Canvas;

constexpr int kNumberField = 30;          // each number's width
constexpr int kNumberFieldHeight = 40;    // the cream part above the colour bars
constexpr int kNumberPictureWidth = 570;  // 19 fields
constexpr int kNumberPictureHeight = 48;

// Paints the whole strip; chosen is the number 1 to 19 shown chosen, or 0.
void DrawNumberedStonePicture(Canvas& c, int chosen);

}  // namespace kelmo
