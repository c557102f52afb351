#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "platform/pdf_page.h"

namespace kelmo {

namespace {
// Small ellipses (braille dots, above all) are stamped from a mask that
// QPainter itself rasterized once: with antialiasing off an ellipse at an
// integer position always covers the same pixels relative to its box. 40
// takes in the relief dots of a 600 DPI page.
constexpr int kMaxStampedEllipse = 40;

// Qt draws glyphs above this pixel size as paths, which is slow at a
// printer's resolution; such texts are stamped from a picture of their box
// drawn once. Glyphs land the same at every integer position.
constexpr int kMaxCachedGlyph = 64;

bool IsFast32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

// A pen of its own data: QPen(Qt::NoPen) shares one instance with every
// thread of the process.
QPen OwnPen(Qt::PenStyle style, int width, Qt::PenJoinStyle join) {
  QPen pen{QColor(Qt::black)};
  pen.setWidth(width);
  pen.setJoinStyle(join);
  pen.setStyle(style);
  return pen;
}

// A grey colour's one channel, or -1 for a colour that is not grey.
int GreyLevel(const QColor& c) {
  const QRgb v = c.rgba();
  return qAlpha(v) == 255 && qRed(v) == qGreen(v) && qGreen(v) == qBlue(v) ? qRed(v) : -1;
}

// The mask's pen and brush pixels set to pen and brush in image, with the
// mask's corner at (ox, oy); what falls outside the image is left out.
template <typename Pixel>
void Stamp(QImage& image, int ox, int oy, int mw, int mh, const unsigned char* kinds, Pixel pen,
           Pixel brush) {
  const int iw = image.width(), ih = image.height();
  for (int y = 0; y < mh; ++y, kinds += mw) {
    const int iy = oy + y;
    if (iy < 0 || iy >= ih) continue;
    Pixel* row = reinterpret_cast<Pixel*>(image.scanLine(iy));
    for (int x = 0; x < mw; ++x) {
      const int ix = ox + x;
      if (kinds[x] == 0 || ix < 0 || ix >= iw) continue;
      row[ix] = kinds[x] == 1 ? pen : brush;
    }
  }
}
}  // namespace

Canvas::Canvas(QPaintDevice* device, int fontDpi)
    : pdfPage_(dynamic_cast<PdfPage*>(device)),
      paged_(dynamic_cast<QPagedPaintDevice*>(device) != nullptr || pdfPage_ != nullptr),
      outlinedText_(dynamic_cast<QPagedPaintDevice*>(device) != nullptr),
      fontDpi_(fontDpi),
      // As the shapes have always been outlined and lines drawn: a 1-pixel
      // pen, mitred for outlines, Qt's own join for lines and text.
      outlinePen_(OwnPen(Qt::SolidLine, 1, Qt::MiterJoin)),
      linePen_(QColor(Qt::black)),
      textPen_(QColor(Qt::black)),
      noPen_(OwnPen(Qt::NoPen, 1, Qt::BevelJoin)),
      fillBrush_(QColor(Qt::white)) {
  linePen_.setWidth(1);
  if (device->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(device);
    // A picture for a screen of another pixel ratio is drawn through the
    // painter's scaling, sharp, never from stamps made at one pixel a unit.
    if (image->devicePixelRatio() == 1) {
      if (IsFast32(*image)) image_ = image;
      if (image->format() == QImage::Format_Grayscale8) greyImage_ = image;
    }
  }
  painter_.begin(device);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  font_.setStyleStrategy(QFont::PreferDefault);
  font_.setPixelSize(std::max(1, (10 * fontDpi_ + 36) / 72));
}

Canvas::~Canvas() {
  if (painter_.isActive()) painter_.end();
}

void Canvas::SetFontFace(const QString& face) {
  if (font_.family() != face) {
    font_.setFamily(face);
    fontDirty_ = true;
  }
}

void Canvas::SetFontSize(int points) {
  const int px = std::max(1, (points * fontDpi_ + 36) / 72);
  if (font_.pixelSize() != px) {
    font_.setPixelSize(px);
    fontDirty_ = true;
  }
}

void Canvas::SetFontBold(bool bold) {
  if (font_.bold() != bold) {
    font_.setBold(bold);
    fontDirty_ = true;
  }
}

void Canvas::ApplyFont() {
  if (fontDirty_) {
    painter_.setFont(font_);
    metrics_.emplace(font_, painter_.device());
    fontDirty_ = false;
  }
}

const QPen& Canvas::OutlinePen() {
  if (outlinePen_.color() != pen_) outlinePen_.setColor(pen_);
  return outlinePen_;
}

const QPen& Canvas::LinePen() {
  if (linePen_.color() != pen_) linePen_.setColor(pen_);
  return linePen_;
}

const QPen& Canvas::TextPen() {
  if (textPen_.color() != fontColor_) textPen_.setColor(fontColor_);
  return textPen_;
}

const QBrush& Canvas::FillBrush() {
  if (fillBrush_.color() != brush_) fillBrush_.setColor(brush_);
  return fillBrush_;
}

void Canvas::ApplyPenAndBrush(bool outline) {
  painter_.setPen(outline ? OutlinePen() : noPen_);
  painter_.setBrush(FillBrush());
}

void Canvas::FillBox(const QRect& box, const QColor& colour) {
  if (pdfPage_)
    pdfPage_->FillRect(box, colour);
  else
    painter_.fillRect(box, colour);
}

void Canvas::FillRect(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  FillBox(QRect(l, t, r - l, b - t), brush_);
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  if (r - l < 2 || b - t < 2) {
    // Too small for an inside: the outline covers it.
    FillBox(QRect(l, t, r - l, b - t), pen_);
    return;
  }
  FillBox(QRect(l, t, r - l, b - t), pen_);
  FillBox(QRect(l + 1, t + 1, r - l - 2, b - t - 2), brush_);
}

const Canvas::Mask& Canvas::EllipseMask(int w, int h) {
  auto key = std::make_pair(w, h);
  auto it = masks_.find(key);
  if (it != masks_.end()) return it->second;
  QImage probe(w + 2, h + 2, QImage::Format_RGB32);
  probe.fill(Qt::black);
  {
    QPainter p(&probe);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(1);
    p.setPen(pen);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QRect(1, 1, w - 1, h - 1));
  }
  Mask m;
  m.w = w + 2;
  m.h = h + 2;
  m.kind.resize(static_cast<size_t>(m.w * m.h));
  for (int y = 0; y < m.h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < m.w; ++x) {
      const QRgb px = row[x];
      m.kind[static_cast<size_t>(y * m.w + x)] =
          qRed(px) == 255 ? 1 : (qBlue(px) == 255 ? 2 : 0);
    }
  }
  return masks_.emplace(key, std::move(m)).first->second;
}

void Canvas::Ellipse(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  const int w = r - l, h = b - t;
  if ((image_ || greyImage_) && w <= kMaxStampedEllipse && h <= kMaxStampedEllipse &&
      painter_.transform().isIdentity() && !painter_.hasClipping()) {
    const int penGrey = GreyLevel(pen_), brushGrey = GreyLevel(brush_);
    if (image_ || (penGrey >= 0 && brushGrey >= 0)) {
      const Mask& m = EllipseMask(w, h);
      if (image_)
        Stamp<QRgb>(*image_, l - 1, t - 1, m.w, m.h, m.kind.data(), pen_.rgba(), brush_.rgba());
      else
        Stamp<uchar>(*greyImage_, l - 1, t - 1, m.w, m.h, m.kind.data(), static_cast<uchar>(penGrey),
                     static_cast<uchar>(brushGrey));
      return;
    }
  }
  if (paged_ && pen_ == brush_) {
    // On paper an outline in the fill's own colour is just the box's
    // ellipse: one shape instead of two, its edges where the fills' are.
    if (pdfPage_) {
      pdfPage_->Ellipse(QRectF(l, t, w, h), brush_, nullptr);
      return;
    }
    ApplyPenAndBrush(false);
    painter_.drawEllipse(QRectF(l, t, w, h));
    return;
  }
  if (pdfPage_) {
    pdfPage_->Ellipse(QRectF(QRect(l, t, w - 1, h - 1)), brush_, &OutlinePen());
    return;
  }
  ApplyPenAndBrush(true);
  painter_.drawEllipse(QRect(l, t, w - 1, h - 1));
}

void Canvas::Polygon(const QPoint* points, int count) {
  if (count < 2) return;
  ApplyPenAndBrush(true);
  painter_.drawPolygon(points, count);
}

void Canvas::LineTo(int x, int y) {
  painter_.setPen(LinePen());
  // The end point itself is not drawn.
  QPoint end(x, y);
  if (current_.x() == x && current_.y() != y) {
    end.setY(y > current_.y() ? y - 1 : y + 1);
  } else if (current_.y() == y && current_.x() != x) {
    end.setX(x > current_.x() ? x - 1 : x + 1);
  }
  if (end != current_ || (current_.x() == x && current_.y() == y)) {
    if (!(current_.x() == x && current_.y() == y)) painter_.drawLine(current_, end);
  }
  current_ = QPoint(x, y);
}

const QImage* Canvas::TextStamp(const QString& text, int w, int h, int ascent) {
  const QString key = text + QChar(0) + font_.key() + QChar(0) +
                      QString::number(fontColor_.rgba()) + QChar(0) + QString::number(brush_.rgba());
  auto it = textStamps_.find(key);
  if (it == textStamps_.end()) {
    // Drawn with a margin of the background: ink there means the box does
    // not hold the whole text.
    const int margin = h;
    QImage probe(w + 2 * margin, h + 2 * margin, image_->format());
    probe.fill(brush_);
    {
      QPainter p(&probe);
      p.setRenderHints(painter_.renderHints());
      p.setFont(font_);
      p.setPen(fontColor_);
      p.drawText(QPoint(margin, margin + ascent), text);
    }
    const QRgb background = brush_.rgba();
    bool inside = true;
    for (int y = 0; y < probe.height() && inside; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
      const bool inBoxRow = y >= margin && y < margin + h;
      for (int x = 0; x < probe.width(); ++x) {
        if (inBoxRow && x == margin) x = margin + w;
        if (x < probe.width() && row[x] != background) {
          inside = false;
          break;
        }
      }
    }
    std::optional<QImage> stamp;
    if (inside) stamp = probe.copy(margin, margin, w, h);
    it = textStamps_.emplace(key, std::move(stamp)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  if (text.isEmpty()) return;
  ApplyFont();
  const QFontMetrics& fm = *metrics_;
  const int w = fm.horizontalAdvance(text);
  const int h = fm.height();
  if (image_ && font_.pixelSize() > kMaxCachedGlyph && w > 0 && painter_.transform().isIdentity() &&
      !painter_.hasClipping()) {
    if (const QImage* stamp = TextStamp(text, w, h, fm.ascent())) {
      painter_.setCompositionMode(QPainter::CompositionMode_Source);
      painter_.drawImage(QPoint(x, y), *stamp);
      painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
      return;
    }
  }
  FillBox(QRect(x, y, w, h), brush_);
  if (outlinedText_) {
    // As our own PDF page writes them: a printer gets shapes, not a font it
    // would rasterize in its own way (cups-pdf's Ghostscript makes bitmap
    // glyphs of it), so a job's page is kelmo's.
    QPainterPath outline;
    outline.addText(QPointF(x, y + fm.ascent()), painter_.font(), text);
    painter_.fillPath(outline, fontColor_);
    return;
  }
  painter_.setPen(TextPen());
  painter_.drawText(QPoint(x, y + fm.ascent()), text);
}

void Canvas::CopyRect(int dl, int dt, const QImage& src, int sl, int st, int w, int h) {
  if (w <= 0 || h <= 0) return;
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  // The source box in the source's own pixels: the same units as the
  // destination's on pictures of the same pixel ratio.
  const qreal ratio = src.devicePixelRatio();
  painter_.drawImage(QPoint(dl, dt), src, QRectF(sl * ratio, st * ratio, w * ratio, h * ratio));
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace kelmo
