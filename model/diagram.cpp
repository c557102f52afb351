#include "model/diagram.h"

#include <algorithm>


namespace kelmo {

bool IsBoardKind(int kind) {
  return std::find(kBoardKinds.begin(), kBoardKinds.end(), kind) != kBoardKinds.end();
}

int DefaultTopMargin(int kind) {
  if (HasFixedTopMargin(kind)) {
    // Half the left margin, so the two boards fill the sheet.
    const int m = (kind / 10 - 1) * kGridStep;
    return (kBoardCentreX - m / 2) / 2;
  }
  return 160;
}

BoardLayout LayoutOf(int boardKind, int topMargin) {
  BoardLayout l;
  // A code past two digits is no layout; held to the grid's size, the sums
  // below cannot overflow.
  const int n = std::clamp(boardKind / 10, 0, kMaxLines);
  l.lines = n;
  const int m = (n - 1) * kGridStep;
  // The margin as the トップ box can hold it: anything else would put the
  // boards off the sheet and overflow the sums.
  const int top = std::clamp(topMargin, kTopMarginMin, kTopMarginMax);
  l.x[0] = l.x[1] = kBoardCentreX - m / 2;
  l.y[0] = top;
  l.y[1] = kLowerBoardMirrorRow - m - top;
  if (boardKind == kTallPairKind) l.y[1] = kTallPairLowerBoardEnd - m;
  if (boardKind == kSideBySideKind) {
    l.y[1] = top;
    l.x[0] = kSideBySideLeftX;
    l.x[1] = kSideBySideRightX;
  }
  l.sheetWidth = SheetWidthOf(boardKind);
  l.sheetHeight = SheetHeightOf(boardKind);
  return l;
}

void ClearContent(Diagram& d) {
  for (auto& board : d.Grid)
    for (auto& column : board)
      for (int& p : column) p = 0;
  d.BrailleCells.fill(BrailleCell{});
  d.BrailleCellCount = 0;
}

void RemoveCell(Diagram& d, int i) {
  if (i < 0 || i >= d.BrailleCellCount || d.BrailleCellCount > kCellCapacity) return;
  std::copy(d.BrailleCells.begin() + i + 1, d.BrailleCells.begin() + d.BrailleCellCount,
            d.BrailleCells.begin() + i);
  d.BrailleCellCount--;
  d.BrailleCells[d.BrailleCellCount] = BrailleCell{};
}

int MarkClassOfPattern(int pattern) {
  switch (pattern) {
    case 16: return 1;
    case 32: return 2;
    case 8: return 3;
    case 24: return 4;
    case 40: return 5;
    case 34: return 6;
    case 50: return 7;
    case 56: return 8;
    default: return 0;
  }
}

int CellClassAt(const Diagram& d, int x, int y) {
  const int count = std::clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k) {
    const BrailleCell& c = d.BrailleCells[k];
    if (c.x == x && c.y == y) return MarkClassOfPattern(c.pattern);
  }
  return 0;
}

}  // namespace kelmo
