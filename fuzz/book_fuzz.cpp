// A workbook of several pages, as kelmo book draws it: each page its own
// diagram, portrait or on its side, tactile or colour, numbered or not, on
// all cores. The document is whole, holds one page per diagram in order,
// and every object is where the cross-reference table says.
#include <QPageLayout>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diagram_input.h"
#include "draw/print_page.h"
#include "fuzz_input.h"
#include "pdf_checks.h"
#include "offscreen_gui.h"
#include "platform/pdf_document.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kelmo::fuzz::StartOffscreenGui();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmo::fuzz::FuzzInput in(data, size);
  const uint8_t kind = in.Byte();
  const bool tactile = (kind & 1) != 0, numbered = (kind & 2) != 0;
  // Several pages at a modest resolution: the page count, not the pixels,
  // is what this target is about.
  const int dpi = 10 + in.Byte() % 141;
  kelmo::Settings s;
  kelmo::fuzz::ReadLook(in, s);
  s.PrintInkDisplay = in.Number();
  const int pages = 1 + in.Byte() % 8;
  std::vector<kelmo::Diagram> diagrams(static_cast<std::size_t>(pages));
  std::vector<QPageLayout> layouts;
  for (kelmo::Diagram& d : diagrams) {
    kelmo::fuzz::ReadBoard(in, d);
    const int cells = in.Byte() % 64;
    for (int k = 0; k < cells; ++k) d.BrailleCells[k] = {in.Int16(), in.Int16(), in.Byte() & 63};
    d.BrailleCellCount = cells;
    const bool landscape = (in.Byte() & 1) || d.BoardKind == 53;
    layouts.push_back(kelmo::FullPage(QPageSize(QPageSize::A4), landscape));
  }
  const std::string pdf = kelmo::AssemblePdf(
      kelmo::DrawPdfPages(layouts, dpi,
                          [&](int k, kelmo::Canvas& c) {
                            const kelmo::Diagram& d = diagrams[static_cast<std::size_t>(k)];
                            const kelmo::PrintKind kind = tactile ? kelmo::PrintKind::kTactile : kelmo::PrintKind::kColour;
                            kelmo::DrawPrintPage(c, d, s, kind, dpi);
                            if (numbered) kelmo::DrawPrintNumber(c, d, s, kind, dpi, k + 1);
                          }),
      {});
  const std::string_view text(pdf);
  kelmo::fuzz::CheckPdfStructure(text);
  KELMO_FUZZ_CHECK(text.find("/Count " + std::to_string(pages) + " ") != std::string_view::npos);
  int pageObjects = 0;
  for (size_t at = text.find("/Type /Page\n"); at != std::string_view::npos; at = text.find("/Type /Page\n", at + 1))
    ++pageObjects;
  KELMO_FUZZ_CHECK(pageObjects == pages);
  return 0;
}
