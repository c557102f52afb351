// The editing rules of the sheet as plain functions on the diagram: which
// point a click hits, what placing and erasing do, how the write position
// moves and what writing cells there does. The mouse, the keyboard and undo
// all go through these, so an edit behaves the same however it was made.
#pragma once

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

// A click within this many units of an intersection, on both axes and
// exclusive, hits it: the stone's own square.
constexpr int kHitReach = kStoneRadius;
// Clicks for cells and the write position snap to a grid of this step.
constexpr int kSnapStep = 6;
// A right click erases the first cell whose dot-1 corner lies within this
// squared distance on both axes of the snapped click.
constexpr int kEraseReachSquared = 150;
// A cell is written this far right of and below the write position.
constexpr int kCellOffsetX = 6;
constexpr int kCellOffsetY = 9;
// The write position keeps this far from the sheet's left and top edges
// (the top one line further), this far from the right edge when moved, and
// this far (plus two lines) from the bottom.
constexpr int kWriteNearEdge = 33;
constexpr int kWriteMoveRightMargin = 18;
constexpr int kWriteBottomMargin = 77;
// No cell is written once the write position is within this distance of the
// right edge.
constexpr int kWriteRightEdge = 33;

// A click's coordinate on the snap grid.
constexpr int Snap(int v) { return (v / kSnapStep) * kSnapStep; }

// The intersections of the current layout that (x, y) hits: at most one a
// board (two only where a margin pushes one board over the other). Returns
// how many.
int PointsHit(const Diagram& d, int x, int y, PointRef (&hits)[2]);

// Whether EditMode places a point code (a stone, the star, a numbered stone
// or an answer mark).
bool ModePlacesAPoint(int mode);

// Places EditMode's code at p; a numbered stone's mode then moves on to the
// next number (up to 19). Sets Changed. Nothing when the mode places no
// point.
void PlaceAtPoint(Diagram& d, EditingSession& e, PointRef p);

// What a left click at (x, y) does: PlaceAtPoint on every hit point. True
// when something changed.
bool PlaceAt(Diagram& d, EditingSession& e, int x, int y);

// What a right click at (x, y) does in any mode: the hit point is emptied
// and the first cell within reach of the snapped click removed. True when
// something changed. Sets Changed.
bool EraseAt(Diagram& d, EditingSession& e, int x, int y);

// The write position a click at (x, y) sets: a cell written there lands on
// the snapped click.
void SetWritePositionAt(EditingSession& e, int x, int y);

enum class WriteMove { Left, Up, Right, Down };
// One step of the write position (a cell to the side, a line up or down),
// held inside the sheet. True when it moved.
// Where the keyboard first writes: a click at (x, y) puts the write position
// on the caption line above the first board, its first cell over the board's
// leftmost stones. False where the top margin leaves no room for that line.
bool CaptionLineClick(const Diagram& d, int& x, int& y);

bool MoveWritePosition(const Diagram& d, EditingSession& e, WriteMove move);

enum class WriteRefusal { None, AtRightEdge, Full };
// Writes count cells (DotPatterns) at the write position, one step right
// each; stops at the sheet's right edge or at the capacity. written gets the
// number written. Sets Changed, even when nothing could be written.
WriteRefusal WriteCellsAtWritePosition(Diagram& d, EditingSession& e, const unsigned char* cells,
                                       int count, int& written);

}  // namespace kelmo
