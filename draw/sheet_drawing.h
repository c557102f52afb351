// The sheet: both 875 x 875 pictures painted from the diagram.
#pragma once

#include <QColor>
#include <QImage>

#include "model/diagram.h"
#include "model/settings.h"

namespace kelmo {

class Canvas;

// Fixed colours of the sheet.
inline QColor Cream() { return QColor(255, 251, 240); }
inline QColor Silver() { return QColor(192, 192, 192); }
inline QColor Red() { return QColor(255, 0, 0); }

// Display choice of braille: 0 kana, 1 Latin letters, 2 dots.
constexpr int kDisplayKana = 0;
constexpr int kDisplayLetters = 1;
constexpr int kDisplayDots = 2;

struct SheetLook {
  int target = 0;             // 0 on screen, 1 picture export (white, no frame)
  int display = kDisplayDots;
  bool whiteRim = false;      // the options' 白石に黒い周を付ける
};

// A picture of the sheet's size in the format the drawing expects.
QImage NewSheetPicture();

// The pale inside of numbered stones, from the Number colour.
QColor PaleNumberColor(const Rgb& number);

// The six dots of one cell with dot 1 centred at (x, y), in the canvas's
// current pen and brush.
void DrawBrailleCell(Canvas& c, int x, int y, int pattern);

// The full redraw: paints image1 (the visible sheet) and image0 (its twin,
// always in the on-screen look, without the write-position bar). The
// diagram's geometry must be current (ApplyGeometry).
void DrawSheet(QImage& image1, QImage& image0, const Diagram& d, const Settings& s,
               const SheetLook& look);

// The write-position bar under the next cell to be written: the box
// (WriteX - 1, WriteY + 26)-(WriteX + 13, WriteY + 29), nothing when that
// misses the picture.
void FillWriteBar(Canvas& c, const Diagram& d, const QColor& color);

}  // namespace kelmo
