// Canvas: the drawing conventions the sheet and page drawing are written in,
// over a QPainter. Boxes are (left, top, right, bottom) with right and bottom
// exclusive. FillRect paints with the brush only; Rectangle, Ellipse and
// Polygon fill with the brush and outline with a 1-pixel pen; TextOut draws
// from the top-left corner with the brush as opaque background. Pen, brush
// and font persist between calls. Antialiasing is off, so every pixel lands
// where the integer geometry says.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <optional>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/settings.h"

namespace kelmo {

class PdfPage;

inline QColor ToQColor(const Rgb& c) { return QColor(c.r & 255, c.g & 255, c.b & 255); }

class Canvas {
 public:
  // fontDpi turns font point sizes into pixels: 96 for the sheet pictures,
  // the printer's resolution for a page.
  explicit Canvas(QPaintDevice* device, int fontDpi = 96);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetPen(const QColor& c) { pen_ = c; }
  void SetBrush(const QColor& c) { brush_ = c; }
  void SetPenAndBrush(const QColor& c) { pen_ = brush_ = c; }
  const QColor& Pen() const { return pen_; }

  void SetFontFace(const QString& face);
  void SetFontSize(int points);
  void SetFontBold(bool bold);
  void SetFontColor(const QColor& c) { fontColor_ = c; }

  void FillRect(int l, int t, int r, int b);
  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);
  void Polygon(const QPoint* points, int count);
  void MoveTo(int x, int y) { current_ = QPoint(x, y); }
  void LineTo(int x, int y);
  void TextOut(int x, int y, const QString& text);
  // Copies src's box (sl, st)-(sl + w, st + h) to (dl, dt).
  void CopyRect(int dl, int dt, const QImage& src, int sl, int st, int w, int h);

  QPainter& Painter() { return painter_; }

 private:
  struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> kind;  // 0 untouched, 1 pen, 2 brush
  };
  const Mask& EllipseMask(int w, int h);
  // The box of a large text as drawn at the origin, or nullptr when its ink
  // reaches outside the box (then it is drawn in place).
  const QImage* TextStamp(const QString& text, int w, int h, int ascent);
  void ApplyPenAndBrush(bool outline);
  void ApplyFont();
  // The pen and brush objects handed to the painter, recoloured only when
  // the colour changes: made per shape, they cost more than many shapes,
  // and the shared "no pen" and "no brush" of Qt would have every drawing
  // thread write one reference count.
  const QPen& OutlinePen();
  const QPen& LinePen();
  const QPen& TextPen();
  const QBrush& FillBrush();
  void FillBox(const QRect& box, const QColor& colour);

  QPainter painter_;
  QImage* image_ = nullptr;  // set when the device is a 32-bit image: fast paths
  QImage* greyImage_ = nullptr;  // set when it is an 8-bit grey one: the same for greys
  PdfPage* pdfPage_ = nullptr;  // set when the device is our PDF page: shapes written directly
  bool paged_;               // a printer or PDF: vector shapes
  bool outlinedText_;        // Qt's printer or PDF writer: texts go as their outlines
  int fontDpi_;
  QColor pen_{Qt::black};
  QColor brush_{Qt::white};
  QColor fontColor_{Qt::black};
  QPen outlinePen_, linePen_, textPen_, noPen_;
  QBrush fillBrush_;
  QFont font_;
  bool fontDirty_ = true;
  std::optional<QFontMetrics> metrics_;  // of font_, rebuilt when it changes
  QPoint current_;
  std::map<std::pair<int, int>, Mask> masks_;
  std::map<QString, std::optional<QImage>> textStamps_;
};

}  // namespace kelmo
