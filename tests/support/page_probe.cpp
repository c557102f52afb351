#include "support/page_probe.h"

#include <QPageSize>
#include <cmath>

namespace kelmo {

QImage DrawA4Page(int dpi, const std::function<void(Canvas&)>& draw) {
  QImage page(QPageSize(QPageSize::A4).sizePixels(dpi), QImage::Format_RGB32);
  page.fill(Qt::white);
  Canvas c(&page, dpi);
  draw(c);
  return page;
}

QPointF FindCross(const QImage& page, QPoint near, QRgb colour, int dpi) {
  const int r = static_cast<int>(std::lround(10 * dpi / 25.4));
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = near.y() - r; y <= near.y() + r; ++y)
    for (int x = near.x() - r; x <= near.x() + r; ++x)
      if (page.valid(x, y) && page.pixel(x, y) == colour) {
        sx += x;
        sy += y;
        ++n;
      }
  return n == 0 ? QPointF(-1e9, -1e9) : QPointF(sx / n, sy / n);
}

}  // namespace kelmo
