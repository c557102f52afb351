// The walk over a board that the sheet and both print pages share: the grid
// bars, then the points column by column.
#pragma once

#include "model/diagram.h"

namespace kelmo {

// The 2n bars of the grid of a board whose first line is at (x0, y0), as
// boxes (l, t, r, b): the horizontal lines first, then the vertical ones, each
// 4 units thick and overrunning the outer lines by 2.
template <typename Fill>
void ForEachGridBar(int n, int x0, int y0, Fill fill) {
  const int m = (n - 1) * kGridStep;
  for (int k = 0; k < n; ++k)
    fill(x0 - 2, y0 + kGridStep * k - 2, x0 + m + 2, y0 + kGridStep * k + 2);
  for (int k = 0; k < n; ++k)
    fill(x0 + kGridStep * k - 2, y0 - 2, x0 + kGridStep * k + 2, y0 + m + 2);
}

// Every intersection (i, j) of board b with its centre, column by column.
template <typename Mark>
void ForEachPoint(const Diagram& d, int b, int n, int x0, int y0, Mark mark) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) mark(x0 + kGridStep * i, y0 + kGridStep * j, PointAt(d, b, i, j));
}

}  // namespace kelmo
