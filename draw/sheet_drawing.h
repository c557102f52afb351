// The sheet: both 875 x 875 pictures painted from the diagram.
#pragma once

#include <QColor>
#include <QImage>

#include "draw/mark_painter.h"
#include "model/diagram.h"
#include "model/editing_session.h"
#include "model/settings.h"

namespace kelmo {

class Canvas;

// Fixed colours of the sheet.
inline QColor Cream() { return QColor(255, 251, 240); }
inline QColor Silver() { return QColor(192, 192, 192); }
inline QColor Red() { return QColor(255, 0, 0); }

// The red bar under the next cell to be written: shown in 点字 mode once a
// write position is set, on screen and in a picture export alike.
struct WriteBar {
  bool shown = false;
  int x = -100;  // the write position
  int y = -100;
};
inline WriteBar WriteBarOf(const EditingSession& e) {
  return {e.EditMode == kModeBraille && e.WritePositionActive, e.WriteX, e.WriteY};
}

// What the sheet is drawn for: the screen (cream, framed) or a picture
// export (white, no frame).
enum class SheetTarget { Screen, PictureExport };

struct SheetLook {
  SheetTarget target = SheetTarget::Screen;
  int display = kDisplayDots;
  bool whiteRim = false;      // the options' 白石に黒い周を付ける
  WriteBar writeBar;
};

// A white picture of the sheet's size in the format the drawing expects.
QImage NewSheetPicture();
// The same, its pixels not yet set: for a picture DrawSheet paints before it
// is shown or read (DrawSheet sets every pixel of both pictures). At another
// pixel ratio, 875·ratio pixels a side for a screen of that ratio: the sheet
// is drawn on it in its own units, sharp.
QImage UnpaintedSheetPicture(qreal ratio = 1);

// The full redraw: paints image1 (the visible sheet) and image0 (its twin,
// always in the on-screen look, without the write-position bar).
void DrawSheet(QImage& image1, QImage& image0, const Diagram& d, const Settings& s,
               const SheetLook& look);
// The same full redraw of image1 alone, for a sheet that keeps no twin at
// the moment: image1 comes out as DrawSheet would leave it.
void DrawSheet(QImage& image1, const Diagram& d, const Settings& s, const SheetLook& look);

// The write-position bar under the next cell to be written at (x, y): the box
// (x - 1, y + 26)-(x + 13, y + 29), nothing when that misses the picture.
void FillWriteBar(Canvas& c, int x, int y, const QColor& color);

// The red preview of a cell not yet written: cell in the place-th box right
// of the write position (x, y), its dots in red over what the sheet shows
// there. Returns the area it may have changed.
QRect DrawPendingCell(Canvas& c, int x, int y, int place, int cell);

}  // namespace kelmo
