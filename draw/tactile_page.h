// The tactile page: the diagram in greys for a relief printer, which raises
// darker areas higher. No colours, no answer marks, no text.
#pragma once

#include <QColor>

#include "draw/print_transform.h"

namespace kelmo {

// The grey of each of the ten strength levels (red = green = blue). The
// steps are uneven on purpose: they follow the printer's relief heights.
constexpr int StrengthGreys[10] = {255, 239, 223, 191, 175, 158, 143, 127, 79, 0};

// The grey of a level; a level outside 0..9 (a hand-edited settings file)
// counts as the nearest one.
QColor StrengthGrey(int level);

// One page: sheet, grid, stones, stars, numbered stones with braille
// digits, then the braille cells, each part in the grey of its strength.
void DrawTactilePage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t);

// A workbook sheet's number in braille at the sheet's top-right corner,
// raised like the list cells (draw/problem_number.h); drawn after the page.
void DrawTactileNumber(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                       int number);

}  // namespace kelmo
