// The tactile page from any diagram and settings (strengths out of 0..9
// included) at any printer resolution, drawn on a small picture.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "diagram_input.h"
#include "draw/tactile_page.h"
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
  for (int& level : s.PrintStrength) level = in.Number();
  // The resolutions kelmo print takes; printers report fewer.
  const int dpi = 10 + (in.Int16() & 0xFFFF) % 2391;
  const int width = 32 + in.Byte();
  const int height = 32 + in.Byte();
  kelmo::fuzz::ReadCells(in, *d);

  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    kelmo::Canvas c(&page, dpi);
    kelmo::DrawTactilePage(c, *d, s, kelmo::TactileTransform(dpi));
  }
  // Only the ten greys and the white of the paper: no colour on a relief page.
  for (int y = 0; y < page.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x)
      KELMO_FUZZ_CHECK(qRed(row[x]) == qGreen(row[x]) && qGreen(row[x]) == qBlue(row[x]));
  }
  return 0;
}
