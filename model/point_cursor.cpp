#include "model/point_cursor.h"

#include <algorithm>

namespace kelmo {

bool MoveCursor(const Diagram& d, PointRef& p, CursorMove move) {
  const int last = std::max(SafeLines(d) - 1, 0);
  const int lastBoard = HasSecondBoard(d.BoardKind) ? 1 : 0;
  p.board = std::clamp(p.board, 0, lastBoard);
  p.column = std::clamp(p.column, 0, last);
  p.row = std::clamp(p.row, 0, last);
  switch (move) {
    case CursorMove::Left: p.column = std::max(p.column - 1, 0); break;
    case CursorMove::Right: p.column = std::min(p.column + 1, last); break;
    case CursorMove::Up: p.row = std::max(p.row - 1, 0); break;
    case CursorMove::Down: p.row = std::min(p.row + 1, last); break;
    case CursorMove::FirstColumn: p.column = 0; break;
    case CursorMove::LastColumn: p.column = last; break;
    case CursorMove::FirstRow: p.row = 0; break;
    case CursorMove::LastRow: p.row = last; break;
    case CursorMove::NextBoard:
      if (p.board == lastBoard) return false;
      ++p.board;
      break;
    case CursorMove::PreviousBoard:
      if (p.board == 0) return false;
      --p.board;
      break;
  }
  return true;
}

int IntersectionX(const Diagram& d, PointRef p) {
  return LayoutOf(d).x[std::clamp(p.board, 0, 1)] + kGridStep * p.column;
}

int IntersectionY(const Diagram& d, PointRef p) {
  return LayoutOf(d).y[std::clamp(p.board, 0, 1)] + kGridStep * p.row;
}

}  // namespace kelmo
