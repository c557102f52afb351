#include "draw/preview_pictures.h"

#include "draw/colour_page.h"
#include "model/page_transform.h"
#include "platform/canvas.h"

namespace kelmo {

namespace {

QImage BlankPage(QSize pagePixels, QImage::Format format) {
  QImage page(pagePixels, format);
  if (!page.isNull()) page.fill(Qt::white);
  return page;
}

// A grey g of the raised page shown as white..tint in proportion to its
// strength, then the colour page's pixel over it at half opacity.
QRgb Compose(int grey, QRgb colour) {
  const int strength = 255 - grey;
  auto tinted = [strength](int tint) { return 255 - (255 - tint) * strength / 255; };
  auto half = [](int under, int over) { return (under + over + 1) / 2; };
  return qRgb(half(tinted(qRed(kOverlayTint)), qRed(colour)),
              half(tinted(qGreen(kOverlayTint)), qGreen(colour)),
              half(tinted(qBlue(kOverlayTint)), qBlue(colour)));
}

double PixelsToMillimetres(int pixels, int dpi) { return pixels * 25.4 / dpi; }

}  // namespace

QImage DrawTactilePicture(const Diagram& d, const Settings& s, int dpi, QSize pagePixels) {
  return DrawPagePicture(d, s, PrintKind::kTactile, dpi, pagePixels);
}

QImage DrawPagePicture(const Diagram& d, const Settings& s, PrintKind kind, int dpi, QSize pagePixels) {
  QImage page = BlankPage(pagePixels, QImage::Format_RGB32);
  if (page.isNull()) return page;
  Canvas c(&page, dpi);
  DrawPrintPage(c, d, s, kind, dpi);
  return page;
}

QImage DrawOverlayPicture(const Diagram& d, const Settings& s, int dpi, QSize pagePixels,
                          bool whiteRim) {
  QImage raised = DrawTactilePicture(d, s, dpi, pagePixels);
  QImage colour = BlankPage(pagePixels, QImage::Format_RGB32);
  if (raised.isNull() || colour.isNull()) return QImage();
  {
    Canvas c(&colour, dpi);
    DrawColourPage(c, d, s, ColourTransform(dpi, s), whiteRim);
  }
  // The raised page is all greys, so its red channel is its grey.
  for (int y = 0; y < raised.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(raised.scanLine(y));
    const auto* over = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    for (int x = 0; x < raised.width(); ++x) out[x] = Compose(qRed(out[x]), over[x]);
  }
  return raised;
}

std::vector<CornerOffset> BoardCornerOffsets(const Diagram& d, const Settings& s, int dpi) {
  const BoardLayout layout = LayoutOf(d);
  const int n = layout.lines;
  if (n == 0) return {};
  const int span = (n - 1) * kGridStep;
  const PrintTransform raised = TactileTransform(dpi);
  const PrintTransform colour = ColourTransform(dpi, s);
  std::vector<CornerOffset> out;
  const int boards = HasSecondBoard(d.BoardKind) ? 2 : 1;
  for (int b = 0; b < boards; ++b)
    for (int corner = 0; corner < 2; ++corner) {
      const BoardPoint p{layout.x[b] + corner * span, layout.y[b] + corner * span};
      out.push_back({p,
                     {PixelsToMillimetres(raised.X(p.x) - colour.X(p.x), dpi),
                      PixelsToMillimetres(raised.Y(p.y) - colour.Y(p.y), dpi)}});
    }
  return out;
}

}  // namespace kelmo
