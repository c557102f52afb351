// Ink translation (墨訳): the sheet's braille read as kana or Latin letters.
// One walker serves every surface; each surface draws the items through its
// own sink.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/diagram.h"

namespace kelmo {

// Display choices of the ink lists.
constexpr int kInkKana = 0;
constexpr int kInkLetters = 1;

class InkSink {
 public:
  virtual ~InkSink() = default;
  // A reading of one or two characters with its top-left corner at (x, y),
  // in sheet units. The view points into constant tables.
  virtual void InkText(std::u16string_view text, int x, int y) = 0;
  // A cell that has no reading and is shown as its dots.
  virtual void InkDots(const BrailleCell& cell) = 0;
};

// Hands the items of choice 0 (kana) or 1 (letters) to sink in reading
// order; any other choice gives nothing. Reads d only.
void TranslateInk(const Diagram& d, int choice, InkSink& sink);

// The cells of a diagram sorted by (y, x, list index), built once per walk:
// the reading order, and exact-point look-ups without scanning the list.
class CellIndex {
 public:
  explicit CellIndex(const Diagram& d);

  int size() const { return count_; }
  // The k-th cell in reading order, 0 <= k < size().
  const BrailleCell& operator[](int k) const { return cells_[entries_[k].index]; }

  // The first cell in list order at exactly (x, y), or nullptr.
  const BrailleCell* At(int x, int y) const;
  // CellClassAt's answer for (x, y).
  int ClassAt(int x, int y) const;

 private:
  struct Entry {
    int y;
    int x;
    int index;
  };
  const BrailleCell* cells_;
  int count_;
  std::array<Entry, kCellCapacity> entries_;
};

// The kana a run of cells on one line reads as, cells without a reading
// left out (the braille window says what a chord or a written run reads).
std::string KanaOfCells(const unsigned char* cells, int count);

// The tables hold only characters of the basic plane, so this is all the
// text output needs.
std::string ToUtf8(std::u16string_view text);

}  // namespace kelmo
