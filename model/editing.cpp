/*
 * Applies edits to a diagram: grid points are set or emptied, braille cells added or removed.
 * PointsHit turns sheet coordinates into grid points for PlaceAt and EraseAt, and the session's
 * EditMode decides what is placed. SetWritePositionAt and MoveWritePosition choose where
 * WriteCellsAtWritePosition puts its next cell; moving that position alone does not set Changed.
 */
#include "model/editing.h"

#include <algorithm>

namespace kelmo {

int PointsHit(const Diagram& d, int x, int y, PointRef (&hits)[2]) {
  const BoardLayout layout = LayoutOf(d);
  const int n = layout.lines;
  const int boards = HasSecondBoard(d.BoardKind) ? 2 : 1;
  int found = 0;
  for (int b = 0; b < boards; ++b)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const int cx = layout.x[b] + kGridStep * i, cy = layout.y[b] + kGridStep * j;
        // The reach excludes its edges, and the test on found keeps a third hit from overrunning
        // the array.
        if (cx - kHitReach < x && x < cx + kHitReach && cy - kHitReach < y && y < cy + kHitReach &&
            found < 2)
          hits[found++] = {b, i, j};
      }
  return found;
}

bool ModePlacesAPoint(int mode) {
  return (mode >= kBlack && mode <= kStar) || IsNumberedStone(mode) || IsAnswerMark(mode);
}

void PlaceAtPoint(Diagram& d, EditingSession& e, PointRef p) {
  if (!ModePlacesAPoint(e.EditMode)) return;
  d.Grid[p.board][p.column][p.row] = e.EditMode;
  // Numbered stones count up by themselves; the last number repeats instead of running into the
  // code after it.
  if (e.EditMode >= kNumberedFirst && e.EditMode < kNumberedLast) e.EditMode++;
  e.Changed = true;
}

bool PlaceAt(Diagram& d, EditingSession& e, int x, int y) {
  PointRef hits[2];
  const int found = ModePlacesAPoint(e.EditMode) ? PointsHit(d, x, y, hits) : 0;
  for (int k = 0; k < found; ++k) PlaceAtPoint(d, e, hits[k]);
  return found > 0;
}

bool EraseAt(Diagram& d, EditingSession& e, int x, int y) {
  PointRef hits[2];
  const int found = PointsHit(d, x, y, hits);
  for (int k = 0; k < found; ++k) d.Grid[hits[k].board][hits[k].column][hits[k].row] = kEmpty;
  bool changed = found > 0;
  const long long sx = Snap(x), sy = Snap(y);
  const int count = std::clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k) {
    // In 64 bits because a cell from a hand-edited file may lie far off: a distance of 50000
    // squares to 2,500,000,000, past int.
    const long long dx = sx - d.BrailleCells[k].x, dy = sy - d.BrailleCells[k].y;
    if (dx * dx < kEraseReachSquared && dy * dy < kEraseReachSquared) {
      // This shifts the later cells and makes count stale, so the loop must end here; one call
      // removes at most one cell.
      RemoveCell(d, k);
      changed = true;
      break;
    }
  }
  if (changed) e.Changed = true;
  return changed;
}

void SetWritePositionAt(EditingSession& e, int x, int y) {
  // Takes off the offset that writing a cell adds back, so the next cell lands on the snapped
  // point itself.
  e.WriteX = Snap(x) - kCellOffsetX;
  e.WriteY = Snap(y) - kCellOffsetY;
}

bool CaptionLineClick(const Diagram& d, int& x, int& y) {
  // A cell is about 20 units high; it ends this far above the stones.
  constexpr int kCellHeight = 20;
  constexpr int kGapAboveStones = 8;
  x = LayoutOf(d).x[0] - kStoneRadius;
  // That is 27 + 8 + 20 = 55 above the first row: a top margin of 160 gives y = 105.
  y = LayoutOf(d).y[0] - kStoneRadius - kGapAboveStones - kCellHeight;
  return x - kCellOffsetX >= kWriteNearEdge && y - kCellOffsetY >= kWriteNearEdge;
}

bool MoveWritePosition(const Diagram& d, EditingSession& e, WriteMove move) {
  switch (move) {
    case WriteMove::Left:
      if (e.WriteX <= kWriteNearEdge) return false;
      e.WriteX -= CellPitch;
      return true;
    case WriteMove::Up:
      if (e.WriteY <= LinePitch + kWriteNearEdge) return false;
      e.WriteY -= LinePitch;
      return true;
    case WriteMove::Right:
      if (e.WriteX >= LayoutOf(d).sheetWidth - kWriteMoveRightMargin) return false;
      e.WriteX += CellPitch;
      return true;
    case WriteMove::Down:
      // Two pitches, so that more than one is still left above the bottom margin after the step.
      if (e.WriteY >= LayoutOf(d).sheetHeight - kWriteBottomMargin - 2 * LinePitch) return false;
      e.WriteY += LinePitch;
      return true;
  }
  return false;
}

WriteRefusal WriteCellsAtWritePosition(Diagram& d, EditingSession& e, const unsigned char* cells,
                                       int count, int& written) {
  e.Changed = true;
  written = 0;
  for (int i = 0; i < count; ++i) {
    // On a refusal the cells already placed stay, and written tells the caller how many there are.
    if (e.WriteX > LayoutOf(d).sheetWidth - kWriteRightEdge) return WriteRefusal::AtRightEdge;
    if (d.BrailleCellCount >= kCellCapacity) return WriteRefusal::Full;
    d.BrailleCells[d.BrailleCellCount++] =
        BrailleCell{e.WriteX + kCellOffsetX, e.WriteY + kCellOffsetY, cells[i]};
    e.WriteX += CellPitch;
    ++written;
  }
  return WriteRefusal::None;
}

}  // namespace kelmo
