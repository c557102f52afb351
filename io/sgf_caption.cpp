#include "io/sgf_caption.h"

#include "braille/convert.h"
#include "braille/fold.h"
#include "model/editing.h"

namespace kelmo {

namespace {

std::string_view TrimmedLine(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CaptionSource(const SgfProblem& p) {
  if (const std::string_view name = TrimmedLine(p.name); !name.empty()) return std::string(name);
  std::string_view rest = p.comment;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (const std::string_view line = TrimmedLine(rest.substr(0, end)); !line.empty()) return std::string(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

std::string_view SideCaption(bool whiteFirst) { return whiteFirst ? "しろせん" : "くろせん"; }

bool PlaceCaption(Diagram& d, std::string_view utf8, std::string& warning) {
  PendingBuffer cells;
  ConvertToBraille(FoldToConverterBytes(utf8), cells);
  if (cells.Overflow) {
    warning = "説明が長すぎるため付けませんでした";
    return false;
  }
  // The board square reaches half a grid step beyond the outer lines.
  const BoardLayout layout = LayoutOf(d);
  const int squareLeft = layout.x[0] - kGridStep / 2;
  const int squareBottom = layout.y[0] + (layout.lines - 1) * kGridStep + kGridStep / 2;
  int writeX = squareLeft;
  int writeY = squareBottom + LinePitch;
  for (int k = 0; k < cells.PendingCount; ++k) {
    if (writeX > layout.sheetWidth - kWriteRightEdge) {  // where the braille window stops too
      writeX = squareLeft;
      writeY += LinePitch;
    }
    if (writeY + LinePitch > layout.sheetHeight || d.BrailleCellCount >= kCellCapacity) {
      warning = "説明がシートに収まらないため途中までにしました";
      return false;
    }
    d.BrailleCells[static_cast<std::size_t>(d.BrailleCellCount++)] = {writeX + kCellOffsetX, writeY + kCellOffsetY,
                                                                      cells.PendingCells[k]};
    writeX += CellPitch;
  }
  return true;
}

}  // namespace kelmo
