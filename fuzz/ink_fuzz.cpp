// The ink walker on any cells, with any count: it reads only the listed
// cells, yields each at most once, and places readings where the cells are.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "braille/ink.h"
#include "diagram_input.h"
#include "fuzz_input.h"

using kelmo::BrailleCell;
using kelmo::Diagram;

namespace {

class CheckingSink : public kelmo::InkSink {
 public:
  explicit CheckingSink(const Diagram& d) : d_(d) {}

  void InkText(std::u16string_view text, int x, int y) override {
    KELMO_FUZZ_CHECK(text.size() == 1 || text.size() == 2);
    for (const char16_t u : text) KELMO_FUZZ_CHECK(u >= 0x3000);
    // Cells off the sheet are never read.
    KELMO_FUZZ_CHECK(x >= -5 - kelmo::CellPitch && x < kelmo::kPictureSize);
    KELMO_FUZZ_CHECK(y >= -5 && y < kelmo::kPictureSize);
    ++items;
  }

  void InkDots(const BrailleCell& cell) override {
    const BrailleCell* first = d_.BrailleCells.data();
    KELMO_FUZZ_CHECK(&cell >= first && &cell < first + Listed());
    ++items;
  }

  int Listed() const {
    return d_.BrailleCellCount < 0 ? 0
           : d_.BrailleCellCount > kelmo::kCellCapacity ? kelmo::kCellCapacity
                                                         : d_.BrailleCellCount;
  }

  int items = 0;

 private:
  const Diagram& d_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmo::fuzz::FuzzInput in(data, size);
  const uint8_t pick = in.Byte();
  const int choice = pick < 0xF0 ? pick % 3 : in.Int32();
  auto d = std::make_unique<Diagram>();
  kelmo::fuzz::ReadCells(in, *d);

  CheckingSink sink(*d);
  kelmo::TranslateInk(*d, choice, sink);
  KELMO_FUZZ_CHECK(sink.items <= sink.Listed());
  if (choice != kelmo::kInkKana && choice != kelmo::kInkLetters) KELMO_FUZZ_CHECK(sink.items == 0);

  // The other choice on the same cells.
  CheckingSink other(*d);
  kelmo::TranslateInk(*d, choice == kelmo::kInkKana ? kelmo::kInkLetters : kelmo::kInkKana, other);
  KELMO_FUZZ_CHECK(other.items <= other.Listed());

  const kelmo::CellIndex index(*d);
  KELMO_FUZZ_CHECK(index.size() == sink.Listed());
  for (int k = 1; k < index.size(); ++k) {
    const BrailleCell& a = index[k - 1];
    const BrailleCell& b = index[k];
    KELMO_FUZZ_CHECK(a.y < b.y || (a.y == b.y && a.x <= b.x));
  }
  return 0;
}
