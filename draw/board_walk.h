// The walk over a board that the sheet and both print pages share: the grid
// bars, then the points column by column.
#pragma once

#include "model/diagram.h"

namespace kelmo {

// The 2n bars of the grid of a board whose first line is at (x0, y0), as
// boxes (l, t, r, b): the horizontal lines first, then the vertical ones, each
// 2h units thick and overrunning the outer lines by h (4 and 2 on the sheet).
template <typename Fill>
void ForEachGridBar(int n, int x0, int y0, Fill fill, long double h = 2) {
  const int m = (n - 1) * kGridStep;
  for (int k = 0; k < n; ++k)
    fill(x0 - h, y0 + kGridStep * k - h, x0 + m + h, y0 + kGridStep * k + h);
  for (int k = 0; k < n; ++k)
    fill(x0 + kGridStep * k - h, y0 - h, x0 + kGridStep * k + h, y0 + m + h);
}

// Every intersection (i, j) of board b with its centre, column by column.
template <typename Mark>
void ForEachPoint(const Diagram& d, int b, int n, int x0, int y0, Mark mark) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) mark(x0 + kGridStep * i, y0 + kGridStep * j, PointAt(d, b, i, j));
}

}  // namespace kelmo
