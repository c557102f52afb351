// The colour page: the diagram in its own colours, answer marks included,
// with the braille as black dots or as ink text, scaled and shifted so that
// it lies over the tactile page of the same diagram.
#pragma once

#include "draw/print_transform.h"

namespace kelmo {

// PrintInkDisplay as the page uses it: 0 kana, 1 letters, 2 dots.
int PrintDisplay(const Settings& s);
// The point size of the page's ink text and stone digits: the 文字サイズ
// item plus 8.
int PrintFontPoints(const Settings& s);

// The ink translation of every cell (kana or letters by PrintInkDisplay) in
// the ink face; cells without a reading print as dots where the dots
// display puts them. Draws nothing for the dots display.
void PrintInkText(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t);

// One page. whiteRim is the options' 白石に黒い周を付ける at print time.
void DrawColourPage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                    bool whiteRim);

// A workbook sheet's number in braille at the sheet's top-right corner, as
// black dots whatever the display (draw/problem_number.h), over where the
// tactile page raises it; drawn after the page.
void DrawColourNumber(Canvas& c, const Diagram& d, const PrintTransform& t, int number);

}  // namespace kelmo
