// The full redraw of both sheet pictures from any diagram and settings: out
// of range layouts, margins, point codes, cells, cell counts, colours, font
// sizes and display choices.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "diagram_input.h"
#include "draw/sheet_drawing.h"
#include "fuzz_input.h"
#include "offscreen_gui.h"

using kelmo::fuzz::FuzzInput;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kelmo::fuzz::StartOffscreenGui();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  auto d = std::make_unique<kelmo::Diagram>();
  kelmo::fuzz::ReadBoard(in, *d);
  const uint8_t editing = in.Byte();
  kelmo::EditingSession session;
  session.EditMode = editing & 1 ? kelmo::kModeBraille : in.Number();
  session.WritePositionActive = (editing & 2) != 0 || in.Number() == 1;
  session.WriteX = in.Number();
  session.WriteY = in.Number();

  kelmo::Settings s;
  kelmo::fuzz::ReadLook(in, s);

  kelmo::SheetLook look;
  const uint8_t lookTag = in.Byte();
  look.target = lookTag & 1 ? kelmo::SheetTarget::PictureExport : kelmo::SheetTarget::Screen;
  look.whiteRim = lookTag & 2;
  look.display = lookTag < 0xF0 ? (lookTag >> 2) % 3 : in.Int32();
  look.writeBar = kelmo::WriteBarOf(session);

  kelmo::fuzz::ReadCells(in, *d);

  QImage image1 = kelmo::NewSheetPicture();
  QImage image0 = kelmo::NewSheetPicture();
  kelmo::DrawSheet(image1, image0, *d, s, look);
  KELMO_FUZZ_CHECK(image1.size() == image0.size());
  KELMO_FUZZ_CHECK(image1.width() == kelmo::kPictureSize && image1.height() == kelmo::kPictureSize);
  const bool bar = look.writeBar.shown;
  // On screen the visible picture is its twin plus the bar.
  if (look.target == kelmo::SheetTarget::Screen && !bar) KELMO_FUZZ_CHECK(image1 == image0);
  return 0;
}
