#include "palettes/palette_picture.h"

#include <QWidget>
#include <utility>

#include "app/sheet_view.h"
#include "options/form_placement.h"

namespace kelmo {

namespace {
// Both palettes open at the same place, below and right of the main window
// as it was laid out.
constexpr QPoint kPaletteAt(933, 555);
}  // namespace

SheetView* SetUpPalette(QWidget& form, const PaletteLayout& layout, QImage& picture,
                        PaletteMouseDown mouseDown) {
  form.setWindowFlag(Qt::Tool);
  form.setWindowTitle(layout.caption);
  form.setFixedSize(layout.client);
  picture = QImage(layout.pictureSize, QImage::Format_RGB32);  // the Canvas fast path
  picture.fill(Qt::white);
  auto* image1 = new SheetView(picture, &form);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->move(layout.pictureAt);
  image1->onMouseDown = std::move(mouseDown);
  MoveOnDesktop(form, kPaletteAt);
  return image1;
}

}  // namespace kelmo
