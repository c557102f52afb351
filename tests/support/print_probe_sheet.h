// A small sheet with one of each part the two print pages draw differently:
// black, white and numbered stones, an answer mark (colour page only) and
// two braille cells, for tests that compare a printed page with kelmo's.
#pragma once

#include "model/diagram.h"
#include "model/point_codes.h"

namespace kelmo {

inline Diagram PrintProbeSheet() {
  Diagram d;
  d.BoardKind = 51;
  d.TopMargin = 160;
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][2][2] = kWhite;
  d.Grid[0][4][4] = 103;
  d.Grid[0][1][3] = 59;  // an answer mark: colour page only
  d.BrailleCells[0] = {100, 60, 1 | 32};
  d.BrailleCells[1] = {118, 60, 60};
  d.BrailleCellCount = 2;
  return d;
}

}  // namespace kelmo
