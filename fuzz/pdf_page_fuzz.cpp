// Either print page from any diagram and settings at any printer resolution,
// written by the project's own PDF writer: the document is whole (header,
// every object where the cross-reference table says, the end marker)
// whatever the page holds.
#include <QPageLayout>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "diagram_input.h"
#include "draw/colour_page.h"
#include "draw/tactile_page.h"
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
  auto d = std::make_unique<kelmo::Diagram>();
  kelmo::fuzz::ReadBoard(in, *d);
  kelmo::Settings s;
  kelmo::fuzz::ReadLook(in, s);
  for (int& level : s.PrintStrength) level = in.Number();
  for (int* v : {&s.PrintOffsetXIndex, &s.PrintOffsetYIndex, &s.PrintScaleWhole,
                 &s.PrintScaleFraction, &s.PrintInkDisplay, &s.PrintFontSizeIndex})
    *v = in.Number();
  const int kind = in.Byte();
  const bool tactile = (kind & 1) != 0, numbered = (kind & 2) != 0;
  const int number = 1 + (in.Int16() & 0x7FFF);
  // As the colour page fuzzer: large distinct texts above 1200 DPI outlast
  // the time limit under the sanitizers.
  const int dpi = 10 + (in.Int16() & 0xFFFF) % 1191;
  kelmo::fuzz::ReadCells(in, *d);

  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  const std::string pdf = kelmo::AssemblePdf(
      kelmo::DrawPdfPages({layout}, dpi,
                          [&](int, kelmo::Canvas& c) {
                            if (tactile) {
                              const kelmo::PrintTransform t = kelmo::TactileTransform(dpi);
                              kelmo::DrawTactilePage(c, *d, s, t);
                              if (numbered) kelmo::DrawTactileNumber(c, *d, s, t, number);
                            } else {
                              const kelmo::PrintTransform t = kelmo::ColourTransform(dpi, s);
                              kelmo::DrawColourPage(c, *d, s, t, false);
                              if (numbered) kelmo::DrawColourNumber(c, *d, t, number);
                            }
                          },
                          1),
      {});
  const std::string_view text(pdf);
  KELMO_FUZZ_CHECK(kelmo::fuzz::CheckPdfStructure(text) > 4);
  return 0;
}
