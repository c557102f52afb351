#include "platform/pdf_page.h"

#include <zlib.h>

#include <QCryptographicHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace kelmo {

namespace {

// Positions to a thousandth of a device pixel: far below what a printer or
// a 600 DPI rendering resolves.
void AppendNumber(std::string& out, double v) {
  // Far beyond any page, and never a value llround cannot hold.
  constexpr double kLimit = 1e12;
  long long scaled = std::llround(std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) * 1000.0 : 0.0);
  if (scaled < 0) {
    out += '-';
    scaled = -scaled;
  }
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, scaled / 1000).ptr;
  out.append(digits, end);
  int fraction = static_cast<int>(scaled % 1000);
  if (fraction == 0) return;
  out += '.';
  for (int unit = 100; unit > 0 && fraction > 0; unit /= 10) {
    out += static_cast<char>('0' + fraction / unit);
    fraction %= unit;
  }
}

void AppendNumbers(std::string& out, std::initializer_list<double> values) {
  for (double v : values) {
    AppendNumber(out, v);
    out += ' ';
  }
}

// A channel 0..255 as a PDF colour value, rounded up to the fourth decimal
// so that a renderer that truncates and one that rounds both get the byte
// back exactly: the relief printer's heights are these bytes.
void AppendChannel(std::string& out, int channel) {
  const int tenThousandths = (channel * 10000 + 254) / 255;
  if (tenThousandths >= 10000) {
    out += '1';
  } else if (tenThousandths == 0) {
    out += '0';
  } else {
    char digits[16];
    std::snprintf(digits, sizeof digits, "0.%04d", tenThousandths);
    std::string_view text(digits);
    while (text.back() == '0') text.remove_suffix(1);
    out += text;
  }
}

void AppendColour(std::string& out, const QColor& c, const char* op) {
  const QColor rgb = c.toRgb();
  AppendChannel(out, rgb.red());
  out += ' ';
  AppendChannel(out, rgb.green());
  out += ' ';
  AppendChannel(out, rgb.blue());
  out += ' ';
  out += op;
  out += '\n';
}

void AppendMatrix(std::string& out, const QTransform& m) {
  AppendNumbers(out, {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()});
  out += "cm\n";
}

// Four cubic arcs: the fewest that keep a disc round to a fraction of a
// pixel at any size a page draws.
void AppendEllipsePath(std::string& out, double w, double h) {
  constexpr double k = 0.5522847498;
  const double rx = w / 2, ry = h / 2, cx = rx, cy = ry;
  AppendNumbers(out, {cx + rx, cy});
  out += "m\n";
  const double arcs[4][6] = {
      {cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry},
      {cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy},
      {cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry},
      {cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy},
  };
  for (const auto& a : arcs) {
    AppendNumbers(out, {a[0], a[1], a[2], a[3], a[4], a[5]});
    out += "c\n";
  }
  out += "h\n";
}

void AppendPath(std::string& out, const QPainterPath& path) {
  QPointF start;
  QPointF last;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (i > 0 && last == start) out += "h\n";
      start = last = e;
      AppendNumbers(out, {e.x, e.y});
      out += "m\n";
    } else if (e.isLineTo()) {
      last = e;
      AppendNumbers(out, {e.x, e.y});
      out += "l\n";
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      const QPainterPath::Element& c2 = path.elementAt(i + 1);
      const QPainterPath::Element& to = path.elementAt(i + 2);
      AppendNumbers(out, {e.x, e.y, c2.x, c2.y, to.x, to.y});
      out += "c\n";
      last = to;
      i += 2;
    }
  }
  if (path.elementCount() > 1 && last == start) out += "h\n";
}

const char* PaintOperator(bool fill, bool stroke, bool evenOdd) {
  if (fill && stroke) return evenOdd ? "B*\n" : "B\n";
  if (fill) return evenOdd ? "f*\n" : "f\n";
  return "S\n";
}

}  // namespace

PdfDigest StreamDigest(const std::string& dictionary, const std::string& deflated) {
  QCryptographicHash hash(QCryptographicHash::Blake2b_256);
  hash.addData(QByteArrayView(dictionary.data(), static_cast<qsizetype>(dictionary.size())));
  hash.addData(QByteArrayView("\0", 1));
  hash.addData(QByteArrayView(deflated.data(), static_cast<qsizetype>(deflated.size())));
  const QByteArray bytes = hash.result();
  PdfDigest digest{};
  std::copy_n(bytes.constData(), std::min<std::size_t>(digest.size(), static_cast<std::size_t>(bytes.size())),
              reinterpret_cast<char*>(digest.data()));
  return digest;
}

std::string Deflate(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                           reinterpret_cast<const Bytef*>(bytes.data()),
                           static_cast<uLong>(bytes.size()), kPdfDeflateLevel);
  if (rc != Z_OK) throw std::runtime_error("deflate failed");
  out.resize(size);
  return out;
}

// Writes what the painter draws as one content stream in device pixels, y
// downward; the page's matrix turns them into points. Colours and stroke
// settings are written only when they change, and always outside a q/Q
// pair so that they hold after it. Clipping is not kept: no page clips.
class PdfPageEngine : public QPaintEngine {
 public:
  PdfPageEngine(QSizeF points, int dpi)
      : QPaintEngine(QPaintEngine::AllFeatures), points_(points), dpi_(dpi) {}

  bool begin(QPaintDevice*) override {
    content_.clear();
    xobjects_.clear();
    ellipseForms_.clear();
    textForms_.clear();
    fill_.reset();
    stroke_.reset();
    strokeStyle_.reset();
    const double scale = 72.0 / dpi_;
    content_ += "q\n";
    AppendMatrix(content_, QTransform(scale, 0, 0, -scale, 0, points_.height()));
    return true;
  }

  bool end() override {
    content_ += "Q\n";
    std::string stream = Deflate(content_);
    const PdfDigest digest = StreamDigest(std::string(), stream);
    finished_ = PdfPageContent{points_.width(), points_.height(), std::move(stream), digest, xobjects_};
    content_.clear();
    return true;
  }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyTransform) transform_ = state.transform();
  }

  void drawRects(const QRect* rects, int count) override {
    Paint([&](std::string& out) {
      for (int i = 0; i < count; ++i) {
        const QRect& r = rects[i];
        AppendNumbers(out, {double(r.x()), double(r.y()), double(r.width()), double(r.height())});
        out += "re\n";
      }
    }, false);
  }

  void drawRects(const QRectF* rects, int count) override {
    Paint([&](std::string& out) {
      for (int i = 0; i < count; ++i) {
        const QRectF& r = rects[i];
        AppendNumbers(out, {r.x(), r.y(), r.width(), r.height()});
        out += "re\n";
      }
    }, false);
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 2) return;
    const bool polyline = mode == PolylineMode;
    Paint([&](std::string& out) {
      for (int i = 0; i < count; ++i) {
        AppendNumbers(out, {points[i].x(), points[i].y()});
        out += i == 0 ? "m\n" : "l\n";
      }
      if (!polyline) out += "h\n";
    }, mode == OddEvenMode, polyline);
  }

  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon.append(points[i]);
    drawPolygon(polygon.constData(), count, mode);
  }

  void drawPath(const QPainterPath& path) override {
    if (capturing_) {
      captured_.addPath(path);
      return;
    }
    Paint([&](std::string& out) { AppendPath(out, path); }, path.fillRule() == Qt::OddEvenFill);
  }

  void drawEllipse(const QRectF& r) override {
    Ellipse(r, brush_.style() != Qt::NoBrush ? &brush_.color() : nullptr,
            pen_.style() != Qt::NoPen ? &pen_ : nullptr);
  }

  // An ellipse filled with fill and outlined by stroke, either absent.
  void Ellipse(const QRectF& r, const QColor* fill, const QPen* stroke) {
    if (!fill && !stroke) return;
    const auto key = std::make_tuple(r.width(), r.height(), fill != nullptr, stroke != nullptr);
    auto it = ellipseForms_.find(key);
    if (it == ellipseForms_.end()) {
      std::string body;
      AppendEllipsePath(body, r.width(), r.height());
      body += PaintOperator(fill != nullptr, stroke != nullptr, false);
      const double margin = stroke ? std::max(1.0, stroke->widthF()) : 0.0;
      it = ellipseForms_.emplace(key, AddForm(QRectF(0, 0, r.width(), r.height())
                                                  .adjusted(-margin, -margin, margin, margin),
                                              body))
               .first;
    }
    if (fill) SetFill(*fill);
    if (stroke) SetStroke(*stroke);
    Place(it->second, r.topLeft());
  }

  // A rectangle filled with fill and no outline.
  void FillRect(const QRect& r, const QColor& fill) {
    PaintWith(&fill, nullptr, [&](std::string& out) {
      AppendNumbers(out, {double(r.x()), double(r.y()), double(r.width()), double(r.height())});
      out += "re\n";
    }, false);
  }

  // Each text run of a font is outlined once, by Qt's own layout and
  // glyph outlines, and placed by reference wherever it recurs: kana and
  // digits print as the raster pages draw them, with no font to embed.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString key = item.font().key() + QChar(0) + item.text() + QChar(0) +
                        QString::number(int(item.renderFlags()));
    auto it = textForms_.find(key);
    if (it == textForms_.end()) {
      const QPen pen = pen_;
      const QBrush brush = brush_;
      const QTransform transform = transform_;
      capturing_ = true;
      captured_ = QPainterPath();
      QPaintEngine::drawTextItem(QPointF(0, 0), item);
      capturing_ = false;
      pen_ = pen;
      brush_ = brush;
      transform_ = transform;
      std::optional<int> form;
      if (!captured_.isEmpty()) {
        std::string body;
        AppendPath(body, captured_);
        body += PaintOperator(true, false, captured_.fillRule() == Qt::OddEvenFill);
        form = AddForm(captured_.controlPointRect().adjusted(-1, -1, 1, 1), body);
      }
      it = textForms_.emplace(key, form).first;
    }
    if (!it->second) return;
    SetFill(pen_.color());
    Place(*it->second, p);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    const QImage rgb = image.copy(source.toAlignedRect()).convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) return;
    std::string samples;
    samples.reserve(static_cast<size_t>(rgb.width()) * 3 * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
      samples.append(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                     static_cast<size_t>(rgb.width()) * 3);
    std::string dictionary = "/Type /XObject /Subtype /Image /Width " +
                             std::to_string(rgb.width()) + " /Height " +
                             std::to_string(rgb.height()) +
                             " /ColorSpace /DeviceRGB /BitsPerComponent 8";
    const int index = AddXObject(std::move(dictionary), samples);
    // The image's unit square, first row at the top of r.
    content_ += "q\n";
    if (!transform_.isIdentity()) AppendMatrix(content_, transform_);
    AppendMatrix(content_, QTransform(r.width(), 0, 0, -r.height(), r.left(), r.bottom()));
    content_ += "/X" + std::to_string(index) + " Do\nQ\n";
  }

  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
  }

  Type type() const override { return QPaintEngine::User; }

  const PdfPageContent& Finished() const { return finished_; }

 private:
  // Fills and strokes by the current brush and pen what writePath writes.
  template <typename WritePath>
  void Paint(WritePath writePath, bool evenOdd, bool strokeOnly = false) {
    PaintWith(!strokeOnly && brush_.style() != Qt::NoBrush ? &brush_.color() : nullptr,
              pen_.style() != Qt::NoPen ? &pen_ : nullptr, writePath, evenOdd);
  }

  template <typename WritePath>
  void PaintWith(const QColor* fill, const QPen* stroke, WritePath writePath, bool evenOdd) {
    if (!fill && !stroke) return;
    if (fill) SetFill(*fill);
    if (stroke) SetStroke(*stroke);
    const bool transformed = !transform_.isIdentity();
    if (transformed) {
      content_ += "q\n";
      AppendMatrix(content_, transform_);
    }
    writePath(content_);
    content_ += PaintOperator(fill != nullptr, stroke != nullptr, evenOdd);
    if (transformed) content_ += "Q\n";
  }

  void Place(int xobject, const QPointF& at) {
    content_ += "q\n";
    if (transform_.type() == QTransform::TxNone) {
      // The translation's matrix as AppendMatrix writes it.
      content_ += "1 0 0 1 ";
      AppendNumbers(content_, {at.x(), at.y()});
      content_ += "cm\n";
    } else {
      AppendMatrix(content_, QTransform::fromTranslate(at.x(), at.y()) * transform_);
    }
    content_ += "/X";
    content_ += std::to_string(xobject);
    content_ += " Do\nQ\n";
  }

  void SetFill(const QColor& c) {
    if (fill_ == c.rgb()) return;
    fill_ = c.rgb();
    AppendColour(content_, c, "rg");
  }

  void SetStroke(const QPen& pen) {
    if (stroke_ != pen.color().rgb()) {
      stroke_ = pen.color().rgb();
      AppendColour(content_, pen.color(), "RG");
    }
    const auto style = std::make_tuple(pen.widthF(), int(pen.joinStyle()), int(pen.capStyle()),
                                       pen.miterLimit());
    if (strokeStyle_ == style) return;
    strokeStyle_ = style;
    constexpr std::pair<Qt::PenJoinStyle, char> kJoins[] = {
        {Qt::MiterJoin, '0'}, {Qt::SvgMiterJoin, '0'}, {Qt::RoundJoin, '1'}, {Qt::BevelJoin, '2'}};
    constexpr std::pair<Qt::PenCapStyle, char> kCaps[] = {
        {Qt::FlatCap, '0'}, {Qt::RoundCap, '1'}, {Qt::SquareCap, '2'}};
    char join = '2', cap = '2';
    for (const auto& [qt, pdf] : kJoins)
      if (qt == pen.joinStyle()) join = pdf;
    for (const auto& [qt, pdf] : kCaps)
      if (qt == pen.capStyle()) cap = pdf;
    AppendNumber(content_, pen.widthF());
    content_ += " w ";
    content_ += join;
    content_ += " j ";
    content_ += cap;
    content_ += " J ";
    // The limit as Qt's own PDF writer gives it: a star's tips end where
    // they do on pages printed through Qt (PdfPageTest compares the two).
    AppendNumber(content_, std::max(1.0, pen.miterLimit()));
    content_ += " M\n";
  }

  int AddForm(const QRectF& box, const std::string& body) {
    std::string dictionary = "/Type /XObject /Subtype /Form /BBox [";
    AppendNumbers(dictionary, {box.left(), box.top(), box.right(), box.bottom()});
    dictionary += ']';
    return AddXObject(std::move(dictionary), body);
  }

  int AddXObject(std::string dictionary, const std::string& stream) {
    std::string deflated = Deflate(stream);
    const PdfDigest digest = StreamDigest(dictionary, deflated);
    xobjects_.push_back(PdfXObject{std::move(dictionary), std::move(deflated), digest});
    return static_cast<int>(xobjects_.size()) - 1;
  }

  QSizeF points_;
  int dpi_;
  std::string content_;
  std::vector<PdfXObject> xobjects_;
  PdfPageContent finished_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  std::optional<QRgb> fill_, stroke_;
  std::optional<std::tuple<double, int, int, double>> strokeStyle_;
  std::map<std::tuple<double, double, bool, bool>, int> ellipseForms_;
  std::map<QString, std::optional<int>> textForms_;
  bool capturing_ = false;
  QPainterPath captured_;
};

PdfPage::PdfPage(const QPageLayout& layout, int dpi)
    : pixels_(layout.fullRectPixels(dpi).size()),
      points_(layout.fullRectPoints().size()),
      dpi_(dpi),
      engine_(std::make_unique<PdfPageEngine>(points_, dpi)) {}

PdfPage::~PdfPage() = default;

QPaintEngine* PdfPage::paintEngine() const { return engine_.get(); }

PdfPageContent PdfPage::Content() const { return engine_->Finished(); }

void PdfPage::FillRect(const QRect& r, const QColor& fill) { engine_->FillRect(r, fill); }

void PdfPage::Ellipse(const QRectF& r, const QColor& fill, const QPen* outline) {
  engine_->Ellipse(r, &fill, outline);
}

int PdfPage::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return pixels_.width();
    case PdmHeight:
      return pixels_.height();
    case PdmWidthMM:
      return qRound(points_.width() * 25.4 / 72);
    case PdmHeightMM:
      return qRound(points_.height() * 25.4 / 72);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi_;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return INT_MAX;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

}  // namespace kelmo
