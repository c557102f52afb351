#include "rendered_pages.h"

#include <QProcess>
#include <algorithm>

namespace kelmo {

QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
  const QString out = pdf + QStringLiteral("-page") + QString::number(page);
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
           QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, out});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return QImage();
  return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int PixelsBeyondNeighbourhood(const QImage& a, const QImage& b) {
  constexpr int kSlack = 8;
  const QImage u = a.convertToFormat(QImage::Format_RGB32), v = b.convertToFormat(QImage::Format_RGB32);
  int beyond = 0;
  for (int y = 1; y + 1 < u.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(u.constScanLine(y));
    const QRgb* around[3] = {reinterpret_cast<const QRgb*>(v.constScanLine(y - 1)),
                             reinterpret_cast<const QRgb*>(v.constScanLine(y)),
                             reinterpret_cast<const QRgb*>(v.constScanLine(y + 1))};
    for (int x = 1; x + 1 < u.width(); ++x) {
      if (row[x] == around[1][x]) continue;
      for (int shift : {16, 8, 0}) {
        const int value = (row[x] >> shift) & 255;
        int lo = 255, hi = 0;
        for (const QRgb* r : around)
          for (int dx = -1; dx <= 1; ++dx) {
            const int w = (r[x + dx] >> shift) & 255;
            lo = std::min(lo, w);
            hi = std::max(hi, w);
          }
        if (value < lo - kSlack || value > hi + kSlack) {
          ++beyond;
          break;
        }
      }
    }
  }
  return beyond;
}

}  // namespace kelmo
