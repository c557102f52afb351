#include "draw/sheet_drawing.h"

#include <QPoint>
#include <cstring>

#include "draw/board_walk.h"
#include "draw/ink_screen.h"
#include "draw/mark_shapes.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

// Dot centres relative to dot 1, in the order the dots are taken off the
// pattern (dot 6 first).
constexpr QPoint kDotOffsets[6] = {{7, 16}, {7, 8}, {7, 0}, {0, 16}, {0, 8}, {0, 0}};

void Disc(Canvas& c, int cx, int cy, int r) { c.Ellipse(cx - r, cy - r, cx + r, cy + r); }

void PolygonAt(Canvas& c, const QPoint* offsets, int n, int cx, int cy) {
  QPoint pts[10];
  for (int k = 0; k < n; ++k) pts[k] = offsets[k] + QPoint(cx, cy);
  c.Polygon(pts, n);
}

struct PointStyle {
  QColor board, line, star, black, white, number, pale;
  bool whiteRim;
  bool digitsAsDots;
  int inkFontSize;
};

void DrawNumberedStone(Canvas& c, const PointStyle& st, int cx, int cy, int n) {
  c.SetPenAndBrush(st.number);
  Disc(c, cx, cy, kStoneRadius);
  c.SetPenAndBrush(st.pale);
  if (n % 2 == 1) {
    const float f = n >= 10 ? 0.7f : 0.55f;
    const float h = f * 27.0f;
    c.Rectangle(static_cast<int>(cx - h), static_cast<int>(cy - h), static_cast<int>(cx + h),
                static_cast<int>(cy + h));
  } else {
    Disc(c, cx, cy, 24);
  }
  if (st.digitsAsDots) {
    c.SetPenAndBrush(Qt::black);
    if (n >= 10) {
      DrawBrailleCell(c, cx - 12, cy - 7, DigitPatterns[1]);
      DrawBrailleCell(c, cx + 6, cy - 7, DigitPatterns[n - 10]);
    } else {
      DrawBrailleCell(c, cx - 5, cy - 7, DigitPatterns[n]);
    }
  } else {
    c.SetBrush(st.pale);
    c.SetPen(Qt::black);
    c.SetFontColor(Qt::black);
    c.SetFontFace(InkFace());
    c.SetFontSize(st.inkFontSize);
    if (n >= 10) {
      c.TextOut(cx - 13, cy - 13, QStringLiteral("1"));
      c.TextOut(cx + 1, cy - 13, QString::number(n - 10));
    } else {
      c.TextOut(cx - 7, cy - 13, QString::number(n));
    }
  }
}

void DrawAnswerMark(Canvas& c, int cx, int cy, int code) {
  if (code <= 59) {
    c.SetPenAndBrush(Qt::black);
    Disc(c, cx, cy, 27);
    c.SetFontFace(RoundFace());
    c.SetFontColor(Qt::white);
    if (code == 59) {
      c.SetFontSize(24);
      c.TextOut(cx - 18, cy - 15, QStringLiteral("10"));
    } else {
      c.SetFontSize(25);
      c.TextOut(cx - 10, cy - 16, QString::number(code - 49));
    }
  } else if (code <= 69) {
    c.SetPenAndBrush(Qt::black);
    Disc(c, cx, cy, 27);
    c.SetPenAndBrush(Qt::white);
    Disc(c, cx, cy, 22);
    c.SetFontFace(RoundFace());
    c.SetFontColor(Qt::black);
    if (code == 69) {
      c.SetFontSize(21);
      c.TextOut(cx - 17, cy - 14, QStringLiteral("10"));
    } else {
      c.SetFontSize(23);
      c.TextOut(cx - 9, cy - 15, QString::number(code - 59));
    }
  } else if (code == 70) {
    c.SetPenAndBrush(Qt::black);
    Disc(c, cx, cy, 27);
    c.SetPenAndBrush(Qt::white);
    PolygonAt(c, kBigTriangle, 3, cx, cy);
    c.SetBrush(Qt::black);
    PolygonAt(c, kSmallTriangle, 3, cx, cy);
  } else if (code == 71) {
    c.SetPenAndBrush(Qt::black);
    Disc(c, cx, cy, 27);
    c.SetPenAndBrush(Qt::white);
    Disc(c, cx, cy, 22);
    c.SetPenAndBrush(Qt::black);
    PolygonAt(c, kBigTriangleInRim, 3, cx, cy);
    c.SetPenAndBrush(Qt::white);
    PolygonAt(c, kSmallTriangleInRim, 3, cx, cy);
  } else {
    c.SetBrush(Qt::white);
    c.SetFontColor(Qt::black);
    c.SetFontSize(30);
    c.SetFontFace(InkFace());
    c.TextOut(cx - 18, cy - 22, QString(QChar(kMarkGlyphs[code - 72])));
  }
}

void DrawPoint(Canvas& c, const PointStyle& st, int cx, int cy, int code) {
  if (code == kBlack) {
    c.SetPenAndBrush(st.black);
    Disc(c, cx, cy, 27);
  } else if (code == kWhite) {
    if (st.whiteRim) {
      c.SetPenAndBrush(st.black);
      Disc(c, cx, cy, 27);
      c.SetPenAndBrush(st.white);
      Disc(c, cx, cy, 22);
    } else {
      c.SetPenAndBrush(st.white);
      Disc(c, cx, cy, 27);
    }
  } else if (code == kStar) {
    c.SetPenAndBrush(st.star);
    PolygonAt(c, kStarPolygon, 10, cx, cy);
  } else if (code >= kNumberedFirst && code <= kNumberedLast) {
    DrawNumberedStone(c, st, cx, cy, code - 100);
  } else if (code >= kAnswerFirst && code <= kAnswerLast) {
    DrawAnswerMark(c, cx, cy, code);
  }
}

// Whether a cell's box (x - 10, y - 13)-(x + 9, y + 19) reaches into the
// picture. One that does not paints nothing, and a cell far off (from a
// hand-edited file) would overflow the box sums.
bool BoxOnPicture(const BrailleCell& cell) {
  return cell.x > -9 && cell.x < kPictureSize + 10 && cell.y > -19 && cell.y < kPictureSize + 13;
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

  const PointStyle st{ToQColor(s.Colors.Board),  ToQColor(s.Colors.Line),
                      ToQColor(s.Colors.Star),   ToQColor(s.Colors.Black),
                      ToQColor(s.Colors.White),  ToQColor(s.Colors.Number),
                      PaleNumberColor(s.Colors.Number), look.whiteRim,
                      look.display == kDisplayDots, Clamp(s.InkFontSize, 1, 72)};
  const int n = SafeLines(d);
  const int m = (n - 1) * kGridStep;
  const int boards = HasSecondBoard(d.BoardKind) ? 2 : 1;
  for (int b = 0; b < boards && n > 0; ++b) {
    const int x = d.BoardX[b], y = d.BoardY[b];
    c.SetBrush(st.board);
    c.FillRect(x - 30, y - 30, x + m + 30, y + m + 30);
    c.SetBrush(st.line);
    ForEachGridBar(n, x, y, [&](int l, int t, int r, int bt) { c.FillRect(l, t, r, bt); });
    ForEachPoint(d, b, n, x, y, [&](int cx, int cy, int code) { DrawPoint(c, st, cx, cy, code); });
  }

  const int count = Clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k) {
    const BrailleCell& cell = d.BrailleCells[k];
    if (!BoxOnPicture(cell)) continue;
    c.SetBrush(background);
    c.FillRect(cell.x - 10, cell.y - 13, cell.x + 9, cell.y + 19);
    c.SetPenAndBrush(Qt::black);
    if (look.display == kDisplayDots) DrawBrailleCell(c, cell.x - 4, cell.y - 5, cell.pattern);
  }
  if (look.display != kDisplayDots) DrawInkText(c, d, s, look.display);
}

}  // namespace

QImage UnpaintedSheetPicture() { return QImage(kPictureSize, kPictureSize, QImage::Format_RGB32); }

QImage NewSheetPicture() {
  QImage image = UnpaintedSheetPicture();
  image.fill(Qt::white);
  return image;
}

QColor PaleNumberColor(const Rgb& number) {
  return QColor(234 + (number.r & 255) * 20 / 256, 234 + (number.g & 255) * 20 / 256,
                234 + (number.b & 255) * 20 / 256);
}

void DrawBrailleCell(Canvas& c, int x, int y, int pattern) {
  int rest = pattern & 63;
  for (int k = 0; k < 6; ++k) {
    const int value = 32 >> k;
    if (rest >= value) {
      rest -= value;
      const QPoint o = kDotOffsets[k];
      c.Ellipse(x + o.x() - 2, y + o.y() - 2, x + o.x() + 2, y + o.y() + 2);
    }
  }
}

void FillWriteBar(Canvas& c, int x, int y, const QColor& color) {
  // A bar wholly off the picture paints nothing; far off, its sums overflow.
  if (x <= -13 || x > kPictureSize || y <= -29 || y >= kPictureSize - 26) return;
  c.SetBrush(color);
  c.FillRect(x - 1, y + 26, x + 13, y + 29);
}

void DrawSheet(QImage& image1, QImage& image0, const Diagram& d, const Settings& s,
               const SheetLook& look) {
  {
    Canvas c0(&image0);
    PaintSheet(c0, d, s, look, true);
  }
  if (look.target == 0) {
    // In the on-screen look the visible picture holds what its twin holds
    // until the bar is drawn, so it is copied rather than painted again.
    if (image1.size() == image0.size() && image1.format() == image0.format())
      std::memcpy(image1.bits(), image0.constBits(), static_cast<size_t>(image0.sizeInBytes()));
    else
      image1 = image0.copy();
  }
  Canvas c1(&image1);
  if (look.target != 0) PaintSheet(c1, d, s, look, false);
  if (look.writeBar.shown) FillWriteBar(c1, look.writeBar.x, look.writeBar.y, Red());
}

void DrawSheet(QImage& image1, const Diagram& d, const Settings& s, const SheetLook& look) {
  Canvas c1(&image1);
  PaintSheet(c1, d, s, look, look.target == 0);
  if (look.writeBar.shown) FillWriteBar(c1, look.writeBar.x, look.writeBar.y, Red());
}

}  // namespace kelmo
