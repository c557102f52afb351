// The colour page from any diagram and settings (colours, scale, shifts,
// ink display and font size out of range included) at any printer
// resolution, drawn on a small picture.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "diagram_input.h"
#include "draw/colour_page.h"
#include "fuzz_input.h"
#include "offscreen_gui.h"
#include "platform/canvas.h"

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
  for (int* v : {&s.PrintOffsetXIndex, &s.PrintOffsetYIndex, &s.PrintScaleWhole,
                 &s.PrintScaleFraction, &s.PrintInkDisplay, &s.PrintFontSizeIndex})
    *v = in.Number();
  const bool whiteRim = in.Byte() & 1;
  // 10 to 1200 DPI. kelmo print goes to 2400, but there a page of large
  // distinct texts takes longer than the fuzzer's time limit under the
  // sanitizers (16 s), and nothing else changes with the resolution.
  const int dpi = 10 + (in.Int16() & 0xFFFF) % 1191;
  const int width = 32 + in.Byte();
  const int height = 32 + in.Byte();
  kelmo::fuzz::ReadCells(in, *d);

  const int display = kelmo::PrintDisplay(s);
  KELMO_FUZZ_CHECK(display >= 0 && display <= 2);
  const int points = kelmo::PrintFontPoints(s);
  KELMO_FUZZ_CHECK(points >= 1 && points <= 200);

  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  kelmo::Canvas c(&page, dpi);
  kelmo::DrawColourPage(c, *d, s, kelmo::ColourTransform(dpi, s), whiteRim);
  return 0;
}
