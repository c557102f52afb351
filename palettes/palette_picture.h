// What the two palettes have in common: a tool window of a fixed client size
// holding one picture (object name Image1, as on the sheet) that hands its
// mouse-downs to the palette. The main window places them beside itself when
// they come up.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace kelmo {

class Canvas;
class SheetView;

struct PaletteLayout {
  QString caption;
  QSize client;
  QSize pictureSize;
  QPoint pictureAt;
};

using PaletteMouseDown = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;

// The palette from the keyboard: the arrow keys move the choice by whole
// fields as a click on the neighbouring field would, Enter, Space and Esc go
// back to the sheet; describe says the choice to a screen reader.
struct PaletteKeys {
  std::function<void(int columns, int rows)> move;
  std::function<QString()> describe;
  std::function<void()> done;
};
void SetUpPaletteKeys(SheetView& picture, const QString& name, PaletteKeys keys);

// Turns form into the palette window and picture into a white image of the
// layout's picture size; returns the view that shows picture.
SheetView* SetUpPalette(QWidget& form, const PaletteLayout& layout, QImage& picture,
                        PaletteMouseDown mouseDown);

// Draws a palette with draw on picture and, while view is on a screen of a
// pixel ratio other than 1, on sharp as well: made at that ratio, white, and
// shown by view in place of picture.
void DrawPalettePictures(SheetView& view, QImage& picture, QImage& sharp,
                         const std::function<void(Canvas&)>& draw);

}  // namespace kelmo
