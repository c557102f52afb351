// An SGF file's captions through the whole reading path, as kelmo import
// --caption-from-sgf runs it: each problem's name or first comment line read
// like kelmo read, then converted and placed under the board. Every problem
// becomes a sound diagram or a refusal, its caption cells lie on the sheet,
// and the diagram reads back from its file text unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "braille/japanese_reader.h"
#include "fuzz_input.h"
#include "io/kel_file.h"
#include "io/sgf_caption.h"
#include "io/sgf_import.h"
#include "io/sgf_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kelmo::JapaneseReader reader;
  const kelmo::SgfProblems read =
      kelmo::ReadSgfProblems(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok) return 0;
  for (const kelmo::SgfProblem& p : read.problems) {
    const std::string source = kelmo::CaptionSource(p);
    kelmo::SgfImportOptions o;
    o.caption = source.empty() ? kelmo::CaptionChoice::Side : kelmo::CaptionChoice::Text;
    if (!source.empty()) {
      const kelmo::Reading r = reader.Read(source);
      KELMO_FUZZ_CHECK(r.error.empty());
      o.captionText = r.text;
    }
    std::vector<kelmo::SgfImported> parts;
    kelmo::ImportSgfProblem(p, o, parts);
    for (const kelmo::SgfImported& one : parts) {
      if (one.refused) {
        KELMO_FUZZ_CHECK(!one.refusal.empty());
        continue;
      }
      const kelmo::Diagram& d = one.diagram;
      const kelmo::BoardLayout layout = kelmo::LayoutOf(d);
      KELMO_FUZZ_CHECK(d.BrailleCellCount >= 0 && d.BrailleCellCount <= kelmo::kCellCapacity);
      for (int k = 0; k < d.BrailleCellCount; ++k) {
        const kelmo::BrailleCell& c = d.BrailleCells[static_cast<std::size_t>(k)];
        KELMO_FUZZ_CHECK(c.x > 0 && c.x < layout.sheetWidth && c.y > 0 && c.y < layout.sheetHeight);
        KELMO_FUZZ_CHECK(c.pattern >= 0 && c.pattern < 64);
      }
      kelmo::Diagram back;
      KELMO_FUZZ_CHECK(kelmo::ReadDiagramText(kelmo::FormatDiagramText(d), back));
      KELMO_FUZZ_CHECK(kelmo::FormatDiagramText(back) == kelmo::FormatDiagramText(d));
    }
  }
  return 0;
}
