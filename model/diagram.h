// The document: what a .kel file holds. Plain data, a value: the editor's
// state around it lives in EditingSession.
#pragma once

#include <array>

#include "model/point_codes.h"
#include "model/sheet_geometry.h"

namespace kelmo {

constexpr int kPictureSize = 875;   // both sheet pictures are square
constexpr int kGridStep = 60;
constexpr int kStoneRadius = 27;
constexpr int CellPitch = 18;       // write position's step to the right
constexpr int LinePitch = 42;       // write position's step down
constexpr int kCellCapacity = 1000;
constexpr int kMaxLines = 9;
// The トップ box's range. A margin outside it (from a hand-edited file) would
// push the boards off the sheet and, near the ends of int, overflow the
// geometry sums.
constexpr int kTopMarginMin = 10;
constexpr int kTopMarginMax = 500;
constexpr int kTopMarginStep = 5;

// The eight layouts in menu order.
constexpr std::array<int, 8> kBoardKinds = {51, 52, 53, 61, 62, 71, 81, 91};
bool IsBoardKind(int kind);

struct BrailleCell {
  int x = 0;
  int y = 0;
  int pattern = 0;  // DotPattern: dot n is bit n-1
};

// One intersection: board 0 or 1, column and row from the top left.
struct PointRef {
  int board = 0;
  int column = 0;
  int row = 0;
};

// EditMode values besides the point codes it places
constexpr int kModeNone = 0;
constexpr int kModeBraille = 40;

struct Diagram {
  int BoardKind = 0;
  int TopMargin = 10;
  int Grid[2][kMaxLines][kMaxLines] = {};  // [board][column][row]
  std::array<BrailleCell, kCellCapacity> BrailleCells{};
  int BrailleCellCount = 0;
};

// Board 1 exists for the layouts whose units digit is 2 or 3.
inline bool HasSecondBoard(int kind) { return kind % 10 == 2 || kind % 10 == 3; }

// Where the layout puts the boards, and the sheet's size: what BoardKind and
// TopMargin give, worked out where it is wanted, never stored.
struct BoardLayout {
  int lines = 0;       // lines per board: the tens digit of BoardKind, 0 to 9
  int x[2] = {0, 0};   // each board's top-left intersection
  int y[2] = {0, 0};   // y[0] is the top margin held to kTopMarginMin..kTopMarginMax
  int sheetWidth = 0;
  int sheetHeight = 0;
};
BoardLayout LayoutOf(int boardKind, int topMargin);
inline BoardLayout LayoutOf(const Diagram& d) { return LayoutOf(d.BoardKind, d.TopMargin); }

// The margin a layout starts with (and 62 always keeps).
int DefaultTopMargin(int kind);

// Empties both grids and all cells.
void ClearContent(Diagram& d);

// Removes the cell at index i, moving the later ones down.
void RemoveCell(Diagram& d, int i);

// Whether a cell lies within a million units of the sheet. No page reaches
// farther (2400 DPI at 301 %), and a cell from a hand-edited file that lies
// beyond would overflow the sums of its box.
inline bool CellWithinReach(const BrailleCell& c) {
  constexpr int kReach = 1000000;
  return c.x > -kReach && c.x < kReach && c.y > -kReach && c.y < kReach;
}

// Grid access that tolerates any board/column/row: out of range reads 0.
inline int PointAt(const Diagram& d, int b, int i, int j) {
  if (b < 0 || b > 1 || i < 0 || i >= kMaxLines || j < 0 || j >= kMaxLines) return 0;
  return d.Grid[b][i][j];
}

// Lines per board clamped into 0..9, for loops over Grid.
inline int SafeLines(const Diagram& d) { return LayoutOf(d).lines; }

// Braille digits 0 to 9 (the letters j, a to i).
constexpr int DigitPatterns[10] = {26, 1, 3, 9, 25, 17, 11, 27, 19, 10};

// Mark class of the first cell at exactly (x, y): 1 for dot 5, 2 dot 6,
// 3 dot 4, 4 dots 45, 5 dots 46, 6 dots 26, 7 dots 256, 8 dots 456, else 0.
int MarkClassOfPattern(int pattern);
int CellClassAt(const Diagram& d, int x, int y);

}  // namespace kelmo
