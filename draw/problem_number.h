// A workbook sheet's number in braille, so that a stack of sheets can be
// sorted by touch: the number sign and the digits, in the sheet's top-right
// corner. Both pages draw these cells as their own list cells are drawn, so
// the colour pass lands on the tactile one.
#pragma once

#include <vector>

#include "model/diagram.h"

namespace kelmo {

// The cells of number (1 or more) on a sheet sheetWidth board units wide,
// left to right, their boxes 10 units in from the top and right edges.
std::vector<BrailleCell> ProblemNumberCells(int number, int sheetWidth);

}  // namespace kelmo
