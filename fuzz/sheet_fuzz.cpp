// The full redraw of both sheet pictures from any diagram and settings: out
// of range layouts, margins, point codes, cells, cell counts, colours, font
// sizes and display choices.
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "diagram_input.h"
#include "draw/sheet_drawing.h"
#include "fuzz_input.h"
#include "platform/fonts.h"

using kelmo::fuzz::FuzzInput;

namespace {

void StartGui() {
  static int argc = 1;
  static char name[] = "sheet_fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  kelmo::InstallFontSubstitutions();
}

kelmo::Rgb ReadRgb(FuzzInput& in) {
  kelmo::Rgb c;
  c.r = in.Number();
  c.g = in.Number();
  c.b = in.Number();
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartGui();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  auto d = std::make_unique<kelmo::Diagram>();
  const uint8_t kindTag = in.Byte();
  d->BoardKind = kindTag < 0xC0 ? kelmo::kBoardKinds[kindTag % 8] : in.Number();
  d->TopMargin = in.Number();
  kelmo::ApplyGeometry(*d);
  for (int points = in.Byte(); points > 0; --points) {
    const int at = in.Byte() % (2 * kelmo::kMaxLines * kelmo::kMaxLines);
    d->Grid[at / 81][at % 81 / 9][at % 9] = in.Number();
  }
  const uint8_t editing = in.Byte();
  d->EditMode = editing & 1 ? kelmo::kModeBraille : in.Number();
  d->WritePositionActive = editing & 2 ? 1 : in.Number();
  d->WriteX = in.Number();
  d->WriteY = in.Number();

  kelmo::Settings s;
  kelmo::ColorScheme& c = s.Colors;
  for (kelmo::Rgb* rgb : {&c.Board, &c.Line, &c.Star, &c.Black, &c.White, &c.Number})
    *rgb = ReadRgb(in);
  s.InkFontSize = in.Number();
  s.InkBold = in.Number();

  kelmo::SheetLook look;
  const uint8_t lookTag = in.Byte();
  look.target = lookTag & 1;
  look.whiteRim = lookTag & 2;
  look.display = lookTag < 0xF0 ? (lookTag >> 2) % 3 : in.Int32();
  if (lookTag & 0x40) look.target = in.Number();

  kelmo::fuzz::ReadCells(in, *d);

  QImage image1 = kelmo::NewSheetPicture();
  QImage image0 = kelmo::NewSheetPicture();
  kelmo::DrawSheet(image1, image0, *d, s, look);
  KELMO_FUZZ_CHECK(image1.size() == image0.size());
  KELMO_FUZZ_CHECK(image1.width() == kelmo::kPictureSize && image1.height() == kelmo::kPictureSize);
  const bool bar = d->EditMode == kelmo::kModeBraille && d->WritePositionActive == 1;
  // On screen the visible picture is its twin plus the bar.
  if (look.target == 0 && !bar) KELMO_FUZZ_CHECK(image1 == image0);
  return 0;
}
