// The SGF reader and the crop on any bytes: a file is read or refused with a
// place, never half; every problem it accepts becomes a sound diagram or a
// refusal, and a diagram written as SGF reads back to the same board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "io/sgf_import.h"
#include "io/sgf_writer.h"

namespace {

bool KnownCode(int code) {
  return (code >= kelmo::kEmpty && code <= kelmo::kStar) || (code >= kelmo::kAnswerFirst && code <= kelmo::kAnswerLast) ||
         (code >= kelmo::kNumberedFirst && code <= kelmo::kNumberedLast);
}

void CheckDiagram(const kelmo::SgfImported& one) {
  const kelmo::Diagram& d = one.diagram;
  KELMO_FUZZ_CHECK(kelmo::IsBoardKind(d.BoardKind) && d.BoardKind % 10 == 1);
  const int n = LayoutOf(d).lines;
  KELMO_FUZZ_CHECK(one.window.lines == n && one.window.startX >= 0 && one.window.startY >= 0);
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < kelmo::kMaxLines; ++i)
      for (int j = 0; j < kelmo::kMaxLines; ++j) {
        const int code = d.Grid[b][i][j];
        KELMO_FUZZ_CHECK(KnownCode(code));
        KELMO_FUZZ_CHECK(code == 0 || (b == 0 && i < n && j < n));
      }
  for (int k = 0; k < d.BrailleCellCount; ++k) {
    const kelmo::BrailleCell& c = d.BrailleCells[static_cast<std::size_t>(k)];
    KELMO_FUZZ_CHECK(c.x > 0 && c.x < LayoutOf(d).sheetWidth && c.y > 0 && c.y < LayoutOf(d).sheetHeight);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmo::fuzz::FuzzInput in(data, size);
  const uint8_t flags = in.Byte();
  const std::string_view text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const kelmo::SgfProblems read = kelmo::ReadSgfProblems(text);
  if (!read.ok) {
    KELMO_FUZZ_CHECK(read.problems.empty() && !read.error.what.empty());
    KELMO_FUZZ_CHECK((read.error.line > 0) == (read.error.column > 0));
    return 0;
  }
  kelmo::SgfImportOptions o;
  o.answer = flags & 1;
  o.swap = flags & 2;
  o.split = flags & 4;
  o.caption = flags & 8 ? kelmo::CaptionChoice::None : kelmo::CaptionChoice::Side;
  o.fit = flags & 16;
  o.atMove = flags >> 5;  // 0 to 7 moves played
  const auto imported = kelmo::ImportSgfProblems(read.problems, o);
  KELMO_FUZZ_CHECK(o.split ? imported.size() >= read.problems.size() : imported.size() == read.problems.size());
  for (const kelmo::SgfImported& one : imported) {
    if (one.refused) {
      KELMO_FUZZ_CHECK(!one.refusal.empty());
      continue;
    }
    CheckDiagram(one);
    // Out as SGF and in again (with its line), board 0 is what it was.
    const kelmo::SgfProblems back = kelmo::ReadSgfProblems(kelmo::FormatSgf(one.diagram));
    KELMO_FUZZ_CHECK(back.ok && back.problems.size() == 1);
    kelmo::SgfImportOptions again;
    again.answer = true;
    const auto twice = kelmo::ImportSgfProblems(back.problems, again);
    KELMO_FUZZ_CHECK(twice.size() == 1 && !twice[0].refused);
    const int n = LayoutOf(one.diagram).lines;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) KELMO_FUZZ_CHECK(twice[0].diagram.Grid[0][i][j] == one.diagram.Grid[0][i][j]);
  }
  return 0;
}
