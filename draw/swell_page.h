// The swell-paper page (立体コピー): black printed on microcapsule paper rises
// when heated, all to one height. The tactile page's paper, layout and
// positions, in pure black and white: what the tactile page raises is
// black, the rest white, and the parts the relief printer tells apart by
// height are told apart by shape: a black stone a filled disc, a white
// stone a ring, a numbered stone a thick (black) or thin (white) ring with
// its number's braille inside, a star a small filled square, grid lines
// 0.6 mm, braille dots discs 1.5 mm across, 1.5 mm of white between any two
// things. Parts whose strength is 0 are not printed.
#pragma once

#include "draw/print_transform.h"

namespace kelmo {

void DrawSwellPage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t);

// A workbook sheet's number in braille at the sheet's top-right corner, as
// DrawTactileNumber places it.
void DrawSwellNumber(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t, int number);

}  // namespace kelmo
