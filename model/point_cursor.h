// The point cursor of the sheet: the intersection the keyboard edits, moved
// line by line and from board to board.
#pragma once

#include "model/diagram.h"
#include "model/editing.h"

namespace kelmo {

enum class CursorMove {
  Left, Right, Up, Down,   // one line, stopping at the edges
  FirstColumn, LastColumn,  // Home, End
  FirstRow, LastRow,        // PageUp, PageDown
  NextBoard, PreviousBoard  // Tab, Shift+Tab on a two-board layout
};

// The top-left intersection of the first board.
constexpr PointRef kCursorStart{0, 0, 0};

// Moves p within d's layout. False when the move leaves the sheet (Tab past
// the last board, Shift+Tab before the first): the focus then goes on to
// the next control. A cursor outside the layout is first brought back in.
bool MoveCursor(const Diagram& d, PointRef& p, CursorMove move);

// The intersection's centre in board units, where a click would hit it.
int IntersectionX(const Diagram& d, PointRef p);
int IntersectionY(const Diagram& d, PointRef p);

}  // namespace kelmo
