// The diagram reader on any bytes: it accepts a diagram or refuses and
// changes nothing, and what it accepts writes and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "io/kel_file.h"

using kelmo::Diagram;

namespace {

// An open document with content, so a refused read that
// touches anything shows.
Diagram Open() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 235;
  d.Grid[0][3][3] = 1;
  d.Grid[1][8][8] = 2;
  d.BrailleCells[0] = {40, 50, 25};
  d.BrailleCells[7] = {1, 2, 3};  // past the count
  d.BrailleCellCount = 1;
  return d;
}

bool SameDocument(const Diagram& a, const Diagram& b) {
  if (a.BoardKind != b.BoardKind || a.TopMargin != b.TopMargin || a.BrailleCellCount != b.BrailleCellCount)
    return false;
  for (int bd = 0; bd < 2; ++bd)
    for (int i = 0; i < kelmo::kMaxLines; ++i)
      for (int j = 0; j < kelmo::kMaxLines; ++j)
        if (a.Grid[bd][i][j] != b.Grid[bd][i][j]) return false;
  for (int k = 0; k < kelmo::kCellCapacity; ++k) {
    const kelmo::BrailleCell& p = a.BrailleCells[k];
    const kelmo::BrailleCell& q = b.BrailleCells[k];
    if (p.x != q.x || p.y != q.y || p.pattern != q.pattern) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Diagram before = Open();
  Diagram d = before;
  if (!kelmo::ReadDiagramText(text, d)) {
    KELMO_FUZZ_CHECK(SameDocument(d, before));
    return 0;
  }
  KELMO_FUZZ_CHECK(kelmo::IsBoardKind(d.BoardKind));
  KELMO_FUZZ_CHECK(d.BrailleCellCount >= 0 && d.BrailleCellCount <= kelmo::kCellCapacity);
  KELMO_FUZZ_CHECK(d.TopMargin >= 10 && d.TopMargin <= 500);
  for (int k = d.BrailleCellCount; k < kelmo::kCellCapacity; ++k)
    KELMO_FUZZ_CHECK(d.BrailleCells[k].x == 0 && d.BrailleCells[k].y == 0 &&
                     d.BrailleCells[k].pattern == 0);

  // Written and read again, a diagram is what it was, in the same text.
  const std::string written = kelmo::FormatDiagramText(d);
  Diagram back;
  KELMO_FUZZ_CHECK(kelmo::ReadDiagramText(written, back));
  KELMO_FUZZ_CHECK(kelmo::FormatDiagramText(back) == written);
  KELMO_FUZZ_CHECK(SameDocument(back, d));
  return 0;
}
