// Braille shown as kana or letters on the sheet pictures.
#pragma once

#include "model/diagram.h"
#include "model/settings.h"

namespace kelmo {

class Canvas;

// Draws the ink translation of every cell over the cleared cell boxes, in
// the ink face at InkFontSize; cells without a reading show as dots two
// pixels left of the dots display.
void DrawInkText(Canvas& c, const Diagram& d, const Settings& s, int display);

}  // namespace kelmo
