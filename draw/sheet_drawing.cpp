#include "draw/sheet_drawing.h"

#include <cstring>

#include "draw/ink_screen.h"
#include "draw/mark_painter.h"
#include "platform/canvas.h"

namespace kelmo {

namespace {

// Whether a cell's box (x - 10, y - 13)-(x + 9, y + 19) reaches into the
// picture. One that does not paints nothing, and a cell far off (from a
// hand-edited file) would overflow the box sums.
bool BoxOnPicture(const BrailleCell& cell) {
  return cell.x > -9 && cell.x < kPictureSize + 10 && cell.y > -19 && cell.y < kPictureSize + 13;
}

MarkStyle SheetStyle(const Settings& s, const SheetLook& look, const QColor& background) {
  MarkStyle st = SchemeStyle(s.Colors);
  st.cellBackground = background;
  st.whiteRim = look.whiteRim;
  st.brailleAsDots = look.display == kDisplayDots;
  st.digitPoints = Clamp(s.InkFontSize, 1, 72);
  st.numerals = {25, 24, 23, 21};
  st.cellDots = CellDots::kSheet;
  st.cellReaches = BoxOnPicture;
  return st;
}

// Everything but the write-position bar, on one picture.
void PaintSheet(Canvas& c, const Diagram& d, const Settings& s, const SheetLook& look,
                bool screenLook) {
  const QColor background = screenLook ? Cream() : QColor(Qt::white);
  c.SetFontBold(s.InkBold == 1);
  c.SetBrush(Qt::white);
  c.FillRect(0, 0, kPictureSize, kPictureSize);
  const int w = SheetWidthOf(d.BoardKind);
  const int h = SheetHeightOf(d.BoardKind);
  c.SetBrush(background);
  c.FillRect(0, 0, w, h);
  if (screenLook) {
    c.SetPen(Silver());
    c.Rectangle(40, 40, w - 40, h - 40);
    if (IsLandscapeLayout(d.BoardKind)) {
      c.MoveTo(w / 2 + 10, 40);
      c.LineTo(w / 2 + 10, h - 40);
    }
  }
  // Sheet pixels are board units.
  const PrintTransform identity;
  const MarkStyle st = SheetStyle(s, look, background);
  PaintBoards(c, identity, d, PlaceBoards(d), st);
  PaintCells(c, identity, d, st);
  if (look.display != kDisplayDots) DrawInkText(c, d, s, look.display);
}

}  // namespace

QImage UnpaintedSheetPicture(qreal ratio) {
  const int side = qRound(kPictureSize * ratio);
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage NewSheetPicture() {
  QImage image = UnpaintedSheetPicture();
  image.fill(Qt::white);
  return image;
}

void FillWriteBar(Canvas& c, int x, int y, const QColor& color) {
  // A bar wholly off the picture paints nothing; far off, its sums overflow.
  if (x <= -13 || x > kPictureSize || y <= -29 || y >= kPictureSize - 26) return;
  c.SetBrush(color);
  c.FillRect(x - 1, y + 26, x + 13, y + 29);
}

QRect DrawPendingCell(Canvas& c, int x, int y, int place, int cell) {
  // Dot 1 lies 2 pixels right of the box and 4 down, as the written cells'.
  const int x0 = x + CellPitch * place + 2;
  const int y0 = y + 4;
  c.SetPenAndBrush(Red());
  DrawBrailleCell(c, x0, y0, cell);
  return QRect(x0 - 2, y0 - 2, 11, 20);
}

void DrawSheet(QImage& image1, QImage& image0, const Diagram& d, const Settings& s,
               const SheetLook& look) {
  {
    Canvas c0(&image0);
    PaintSheet(c0, d, s, look, true);
  }
  if (look.target == SheetTarget::Screen) {
    // In the on-screen look the visible picture holds what its twin holds
    // until the bar is drawn, so it is copied rather than painted again.
    if (image1.size() == image0.size() && image1.format() == image0.format())
      std::memcpy(image1.bits(), image0.constBits(), static_cast<size_t>(image0.sizeInBytes()));
    else
      image1 = image0.copy();
  }
  Canvas c1(&image1);
  if (look.target != SheetTarget::Screen) PaintSheet(c1, d, s, look, false);
  if (look.writeBar.shown) FillWriteBar(c1, look.writeBar.x, look.writeBar.y, Red());
}

void DrawSheet(QImage& image1, const Diagram& d, const Settings& s, const SheetLook& look) {
  Canvas c1(&image1);
  PaintSheet(c1, d, s, look, look.target == SheetTarget::Screen);
  if (look.writeBar.shown) FillWriteBar(c1, look.writeBar.x, look.writeBar.y, Red());
}

}  // namespace kelmo
