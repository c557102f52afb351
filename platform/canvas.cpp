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
}  // namespace

Canvas::Canvas(QPaintDevice* device, int fontDpi)
    : paged_(dynamic_cast<QPagedPaintDevice*>(device) != nullptr ||
             dynamic_cast<PdfPage*>(device) != nullptr),
      outlinedText_(dynamic_cast<QPagedPaintDevice*>(device) != nullptr),
      fontDpi_(fontDpi) {
  if (device->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(device);
    // A picture for a screen of another pixel ratio is drawn through the
    // painter's scaling, sharp, never from stamps made at one pixel a unit.
    if (IsFast32(*image) && image->devicePixelRatio() == 1) image_ = image;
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

void Canvas::ApplyPenAndBrush(bool outline) {
  if (outline) {
    QPen pen(pen_);
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
  } else {
    painter_.setPen(Qt::NoPen);
  }
  painter_.setBrush(brush_);
}

void Canvas::FillRect(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  painter_.fillRect(QRect(l, t, r - l, b - t), brush_);
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  if (r - l < 2 || b - t < 2) {
    // Too small for an inside: the outline covers it.
    painter_.fillRect(QRect(l, t, r - l, b - t), pen_);
    return;
  }
  painter_.fillRect(QRect(l, t, r - l, b - t), pen_);
  painter_.fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), brush_);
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
  if (image_ && w <= kMaxStampedEllipse && h <= kMaxStampedEllipse &&
      painter_.transform().isIdentity() && !painter_.hasClipping()) {
    const Mask& m = EllipseMask(w, h);
    const QRgb pen = pen_.rgba(), brush = brush_.rgba();
    const int ox = l - 1, oy = t - 1;
    const int iw = image_->width(), ih = image_->height();
    for (int y = 0; y < m.h; ++y) {
      const int iy = oy + y;
      if (iy < 0 || iy >= ih) continue;
      QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(iy));
      const unsigned char* kinds = &m.kind[static_cast<size_t>(y * m.w)];
      for (int x = 0; x < m.w; ++x) {
        const int ix = ox + x;
        if (kinds[x] == 0 || ix < 0 || ix >= iw) continue;
        row[ix] = kinds[x] == 1 ? pen : brush;
      }
    }
    return;
  }
  if (paged_ && pen_ == brush_) {
    // On paper an outline in the fill's own colour is just the box's
    // ellipse: one shape instead of two, its edges where the fills' are.
    ApplyPenAndBrush(false);
    painter_.drawEllipse(QRectF(l, t, w, h));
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
  QPen pen(pen_);
  pen.setWidth(1);
  painter_.setPen(pen);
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
  painter_.fillRect(QRect(x, y, w, h), brush_);
  if (outlinedText_) {
    // As our own PDF page writes them: a printer gets shapes, not a font it
    // would rasterize in its own way (cups-pdf's Ghostscript makes bitmap
    // glyphs of it), so a job's page is kelmo's.
    QPainterPath outline;
    outline.addText(QPointF(x, y + fm.ascent()), painter_.font(), text);
    painter_.fillPath(outline, fontColor_);
    return;
  }
  painter_.setPen(fontColor_);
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
