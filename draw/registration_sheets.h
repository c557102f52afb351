// The two registration sheets: raised crosses on the tactile printer, red
// crosses with millimetre scales on the colour printer, at the same board
// points. Laid one over the other, the scales tell how far the colour print
// lands from the raised one.
#pragma once

#include "draw/print_transform.h"
#include "model/registration.h"

namespace kelmo {

// Raised crosses (arms 6 mm across the centre, 1 mm wide) at the strongest
// strength, with the tactile page's transform.
void DrawTactileRegistrationSheet(Canvas& c, int dpi);

// Thin red crosses with the colour page's transform at the current 倍率,
// 左右 and 上下; around each corner cross a horizontal and a vertical scale of
// ±8 mm in true millimetres on the paper (ticks every 0.5 mm, numbers every
// 2 mm), clear of the cross's arms.
void DrawColourRegistrationSheet(Canvas& c, int dpi, const Settings& s);

// The printer pixel of a board point's cross on each sheet.
QPoint TactileCrossAt(int dpi, BoardPoint p);
QPoint ColourCrossAt(int dpi, const Settings& s, BoardPoint p);

}  // namespace kelmo
