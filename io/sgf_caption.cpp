#include "io/sgf_caption.h"

#include "braille/convert.h"
#include "braille/fold.h"

namespace kelmo {

std::string_view SideCaption(bool whiteFirst) { return whiteFirst ? "しろせん" : "くろせん"; }

bool PlaceCaption(Diagram& d, std::string_view utf8, std::string& warning) {
  PendingBuffer cells;
  ConvertToBraille(FoldToConverterBytes(utf8), cells);
  if (cells.Overflow) {
    warning = "説明が長すぎるため付けませんでした";
    return false;
  }
  // The board square reaches 30 pixels beyond the outer lines.
  const int squareLeft = d.BoardX[0] - 30;
  const int squareBottom = d.BoardY[0] + (d.LinesPerBoard - 1) * kGridStep + 30;
  int writeX = squareLeft;
  int writeY = squareBottom + LinePitch;
  for (int k = 0; k < cells.PendingCount; ++k) {
    if (writeX > d.SheetWidth - 33) {  // the braille window's right limit
      writeX = squareLeft;
      writeY += LinePitch;
    }
    if (writeY + LinePitch > d.SheetHeight || d.BrailleCellCount >= kCellCapacity) {
      warning = "説明がシートに収まらないため途中までにしました";
      return false;
    }
    d.BrailleCells[static_cast<std::size_t>(d.BrailleCellCount++)] = {writeX + 6, writeY + 9,
                                                                      cells.PendingCells[k]};
    writeX += CellPitch;
  }
  return true;
}

}  // namespace kelmo
