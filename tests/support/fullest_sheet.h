// The fullest sheet a page can hold, for the tests and benchmarks that need
// the worst case: 九路盤 with a stone, star or numbered stone on every point
// and every braille cell there is, all six dots, over the whole sheet, over
// the boards too.
#pragma once

#include "model/diagram.h"
#include "model/point_codes.h"

namespace kelmo {

inline Diagram FullestSheet() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  constexpr int kinds[] = {kBlack, kWhite, kStar, 101, 110};
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = kinds[(i * 9 + j) % 5];
  for (int k = 0; k < kCellCapacity; ++k)
    d.BrailleCells[k] = {20 + (k % 33) * CellPitch, 20 + (k / 33) * 28, 63};
  d.BrailleCellCount = kCellCapacity;
  return d;
}

}  // namespace kelmo
