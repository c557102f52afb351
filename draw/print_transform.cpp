#include "draw/print_transform.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace kelmo {

BoardPlacement PlaceBoards(const Diagram& d) {
  const BoardLayout l = LayoutOf(d);
  BoardPlacement p;
  p.lines = l.lines;
  p.boards = p.lines == 0 ? 0 : (HasSecondBoard(d.BoardKind) ? 2 : 1);
  for (int b = 0; b < 2; ++b) {
    p.x[b] = l.x[b];
    p.y[b] = l.y[b];
  }
  p.sheetWidth = l.sheetWidth;
  p.sheetHeight = l.sheetHeight;
  return p;
}

void PrintFill(Canvas& c, const PrintTransform& t, long double l, long double top, long double r,
               long double b) {
  c.FillRect(t.X(l), t.Y(top), t.X(r), t.Y(b));
}

void PrintRectangle(Canvas& c, const PrintTransform& t, long double l, long double top,
                    long double r, long double b) {
  c.Rectangle(t.X(l), t.Y(top), t.X(r), t.Y(b));
}

void PrintDisc(Canvas& c, const PrintTransform& t, long double x, long double y, long double r) {
  c.Ellipse(t.X(x - r), t.Y(y - r), t.X(x + r), t.Y(y + r));
}

void PrintPolygon(Canvas& c, const PrintTransform& t, const QPoint* offsets, int count, int x,
                  int y) {
  QPoint points[10];
  const int n = std::min(count, 10);
  for (int k = 0; k < n; ++k)
    points[k] = QPoint(t.X(x + offsets[k].x()), t.Y(y + offsets[k].y()));
  c.Polygon(points, n);
}

void PrintText(Canvas& c, const PrintTransform& t, int x, int y, const QString& text) {
  c.TextOut(t.X(x), t.Y(y), text);
}

bool PrintCopies(QPagedPaintDevice& device, int printerDpi, int copies,
                 const std::function<void(Canvas&)>& drawPage) {
  Canvas c(&device, printerDpi);
  if (!c.Painter().isActive()) return false;
  for (int copy = 0; copy < copies; ++copy) {
    if (copy > 0 && !device.newPage()) {
      c.Painter().end();
      return false;
    }
    drawPage(c);
  }
  return c.Painter().end();
}

}  // namespace kelmo
