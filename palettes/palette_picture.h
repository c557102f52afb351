// What the two palettes have in common: a tool window of a fixed client size
// at the palettes' place on the desktop, holding one picture, Image1, that
// hands its mouse-downs to the palette.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace kelmo {

class SheetView;

struct PaletteLayout {
  QString caption;
  QSize client;
  QSize pictureSize;
  QPoint pictureAt;
};

using PaletteMouseDown = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;

// Turns form into the palette window and picture into a white image of the
// layout's picture size; returns Image1, which shows picture.
SheetView* SetUpPalette(QWidget& form, const PaletteLayout& layout, QImage& picture,
                        PaletteMouseDown mouseDown);

}  // namespace kelmo
