#include "palettes/palette_picture.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "platform/canvas.h"
#include "ui/sheet_view.h"

namespace kelmo {

void SetUpPaletteKeys(SheetView& picture, const QString& name, PaletteKeys keys) {
  picture.setFocusPolicy(Qt::StrongFocus);
  picture.setAccessibleName(name);
  picture.onDescribe = keys.describe;
  picture.onKeyPress = [&picture, keys](const QKeyEvent& e) {
    struct Step {
      int key, columns, rows;
    };
    static constexpr Step kSteps[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const Step& s : kSteps)
      if (e.key() == s.key) {
        keys.move(s.columns, s.rows);
        picture.DescriptionChanged();
        return true;
      }
    switch (e.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_Escape:
        keys.done();
        return true;
      default:
        return false;
    }
  };
}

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
  return image1;
}

void DrawPalettePictures(SheetView& view, QImage& picture, QImage& sharp,
                         const std::function<void(Canvas&)>& draw) {
  {
    Canvas c(&picture);
    draw(c);
  }
  const qreal ratio = view.devicePixelRatioF();
  if (ratio == 1) {
    sharp = QImage();
  } else {
    if (sharp.devicePixelRatio() != ratio)
      sharp = QImage(qRound(picture.width() * ratio), qRound(picture.height() * ratio), QImage::Format_RGB32);
    sharp.setDevicePixelRatio(ratio);
    sharp.fill(Qt::white);
    Canvas c(&sharp);
    draw(c);
  }
  view.ShowSharp(ratio == 1 ? nullptr : &sharp);
  view.update();
}

}  // namespace kelmo
