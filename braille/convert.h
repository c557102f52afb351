// Typed text (code page 932 single bytes: ASCII and half-width katakana) to
// Japanese braille cells.
#pragma once

#include <string_view>

namespace kelmo {

constexpr int kInputTextCapacity = 255;  // bytes of InputText before its NUL
constexpr int kPendingCapacity = 256;    // cells of PendingCells

struct PendingBuffer {
  unsigned char PendingCells[kPendingCapacity] = {};  // DotPatterns
  int PendingCount = 0;
  // The text does not fit: more than kInputTextCapacity bytes, or more cells
  // than kPendingCapacity. The window refuses such text and writes nothing.
  bool Overflow = false;
  // Bytes no rule writes (a voiced mark after no kana, a control byte), in
  // the order they came, for the caller to name: nothing is left out unsaid.
  unsigned char Unwritten[kInputTextCapacity] = {};
  int UnwrittenCount = 0;
};

// Rebuilds out from the first n bytes of text. Cells past PendingCount are
// left as they were. Reads no byte at or past text[n].
//
// "@" followed by dots 1-6 and the closing "@": a dot given twice is raised
// once. While the closing "@" is still missing the cell of the dots typed so
// far is shown.
void ConvertToBraille(const unsigned char* text, int n, PendingBuffer& out);
void ConvertToBraille(std::string_view text, PendingBuffer& out);

}  // namespace kelmo
