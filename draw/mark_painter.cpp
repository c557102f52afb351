#include "draw/mark_painter.h"

#include <QString>

#include "braille/ink.h"
#include "draw/board_walk.h"
#include "draw/mark_shapes.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

void PaintNumeral(Canvas& c, const PrintTransform& t, int x, int y, TextPlace place, int points,
                  const QColor& colour, const QString& text) {
  c.SetFontFace(RoundFace());
  c.SetFontSize(points);
  c.SetFontColor(colour);
  PrintText(c, t, x + place.dx, y + place.dy, text);
}

void PaintNumberedStone(Canvas& c, const PrintTransform& t, const MarkStyle& st, int x, int y,
                        const PointMark& mark) {
  const int m = mark.number;
  c.SetPenAndBrush(st.number);
  PrintDisc(c, t, x, y, kStoneRadius);
  c.SetPenAndBrush(st.numberInside);
  if (mark.squareInside) {
    // Single precision: the square's edge pixels on every page (and the
    // mark sums of tests/draw) depend on it; the corners themselves are
    // mapped in extended precision.
    const long double h = 27.0f * (m >= 10 ? 0.7f : 0.55f);
    PrintRectangle(c, t, x - h, y - h, x + h, y + h);
  } else {
    PrintDisc(c, t, x, y, 24);
  }
  if (st.brailleAsDots) {
    c.SetPenAndBrush(st.dots);
    if (m >= 10) {
      DrawCellAt(c, t, st.cellDots, x - 12, y - 7, DigitPatterns[1]);
      DrawCellAt(c, t, st.cellDots, x + 6, y - 7, DigitPatterns[m - 10]);
    } else {
      DrawCellAt(c, t, st.cellDots, x - 5, y - 7, DigitPatterns[m]);
    }
    return;
  }
  // The ink face always: whatever an answer mark left on the canvas would
  // make the digits depend on the marks drawn before them.
  c.SetBrush(st.numberInside);
  c.SetPen(Qt::black);
  c.SetFontFace(InkFace());
  c.SetFontSize(st.digitPoints);
  c.SetFontColor(Qt::black);
  if (m >= 10) {
    PrintText(c, t, x - 13, y - 13, QStringLiteral("1"));
    PrintText(c, t, x + 1, y - 13, QString::number(m - 10));
  } else {
    PrintText(c, t, x - 7, y - 13, QString::number(m));
  }
}

// A part of an answer mark filled with colour, outlined in the look's
// outline if it has one.
void Fill(Canvas& c, const AnswerMarkLook& look, const QColor& colour) {
  c.SetPenAndBrush(colour);
  if (look.outline) c.SetPen(*look.outline);
}

void PaintGlyph(Canvas& c, const PrintTransform& t, const AnswerMarkLook& look, int x, int y,
                const PointMark& mark, bool kana) {
  const GlyphText& text = kana ? look.kana : look.letter;
  c.SetBrush(Qt::white);
  c.SetFontFace(look.roundGlyphs ? RoundFace() : InkFace());
  c.SetFontSize(text.points);
  c.SetFontColor(Qt::black);
  PrintText(c, t, x + text.place.dx, y + text.place.dy,
            QString::fromUtf8(look.narrowGlyphs ? mark.narrowGlyph : mark.glyph));
}

void PaintAnswerMark(Canvas& c, const PrintTransform& t, const MarkStyle& st, int x, int y,
                     const PointMark& mark, int code) {
  const AnswerMarkLook& look = st.answerLook;
  if (mark.shape == MarkShape::kGlyph) {
    PaintGlyph(c, t, look, x, y, mark, code >= kKanaMarkFirst);
    return;
  }
  Fill(c, look, Qt::black);
  PrintDisc(c, t, x, y, look.stoneRadius);
  if (!mark.black) {
    Fill(c, look, Qt::white);
    PrintDisc(c, t, x, y, look.rimInside);
  }
  if (mark.shape == MarkShape::kTriangle) {
    if (mark.black) {
      Fill(c, look, Qt::white);
      PrintPolygon(c, t, kBigTriangle, 3, x, y);
      c.SetBrush(Qt::black);  // the pen stays: a white outline, or the look's
      PrintPolygon(c, t, kSmallTriangle, 3, x, y);
    } else {
      Fill(c, look, Qt::black);
      PrintPolygon(c, t, kBigTriangleInRim, 3, x, y);
      Fill(c, look, Qt::white);
      PrintPolygon(c, t, kSmallTriangleInRim, 3, x, y);
    }
    return;
  }
  const bool ten = mark.number == kAnswerNumbers;
  const NumeralPoints& points = st.numerals;
  const TextPlace place = mark.black ? (ten ? look.tenOnBlack : look.onBlack) : (ten ? look.tenOnWhite : look.onWhite);
  const int size = mark.black ? (ten ? points.tenOnBlack : points.onBlack) : (ten ? points.tenOnWhite : points.onWhite);
  PaintNumeral(c, t, x, y, place, size, mark.black ? QColor(Qt::white) : QColor(Qt::black),
               QString::number(mark.number));
}

// The readings in the ink face, the cells without one as dots.
class CellInkSink : public InkSink {
 public:
  CellInkSink(Canvas& c, const PrintTransform& t, CellDots dots, int dotsDx)
      : c_(c), t_(t), dots_(dots), dotsDx_(dotsDx) {}
  void InkText(std::u16string_view text, int x, int y) override {
    c_.SetBrush(Qt::white);
    PrintText(c_, t_, x, y, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }
  void InkDots(const BrailleCell& cell) override {
    c_.SetPenAndBrush(Qt::black);
    DrawCellAt(c_, t_, dots_, cell.x + dotsDx_, cell.y - 5, cell.pattern);
  }

 private:
  Canvas& c_;
  const PrintTransform& t_;
  CellDots dots_;
  int dotsDx_;
};

}  // namespace

QColor PaleNumberColor(const Rgb& number) {
  return QColor(234 + (number.r & 255) * 20 / 256, 234 + (number.g & 255) * 20 / 256,
                234 + (number.b & 255) * 20 / 256);
}

MarkStyle SchemeStyle(const ColorScheme& colours) {
  MarkStyle st;
  st.board = ToQColor(colours.Board);
  st.line = ToQColor(colours.Line);
  st.star = ToQColor(colours.Star);
  st.black = ToQColor(colours.Black);
  st.white = ToQColor(colours.White);
  st.number = ToQColor(colours.Number);
  st.numberInside = PaleNumberColor(colours.Number);
  return st;
}

void PaintMark(Canvas& c, const PrintTransform& t, const MarkStyle& st, int x, int y, int code) {
  const PointMark& mark = MarkOf(code);
  switch (mark.shape) {
    case MarkShape::kNone:
      break;
    case MarkShape::kStone:
      if (mark.black) {
        c.SetPenAndBrush(st.black);
        PrintDisc(c, t, x, y, kStoneRadius);
        if (st.raisedStones) {
          c.SetPenAndBrush(Qt::white);
          PrintDisc(c, t, x, y, 13);
          c.SetPenAndBrush(Qt::black);
          PrintDisc(c, t, x, y, 6);
        }
      } else if (st.whiteRim) {
        c.SetPenAndBrush(st.black);
        PrintDisc(c, t, x, y, kStoneRadius);
        c.SetPenAndBrush(st.white);
        PrintDisc(c, t, x, y, 22);
      } else {
        c.SetPenAndBrush(st.white);
        PrintDisc(c, t, x, y, kStoneRadius);
      }
      break;
    case MarkShape::kStar:
      if (st.raisedStones) {
        c.SetPenAndBrush(Qt::white);
        PrintDisc(c, t, x, y, 30);
      }
      c.SetPenAndBrush(st.star);
      PrintPolygon(c, t, kStarPolygon, 10, x, y);
      break;
    case MarkShape::kNumberedStone:
      PaintNumberedStone(c, t, st, x, y, mark);
      break;
    case MarkShape::kNumeral:
    case MarkShape::kTriangle:
    case MarkShape::kGlyph:
      if (st.answerMarks) PaintAnswerMark(c, t, st, x, y, mark, code);
      break;
  }
}

void PaintBoards(Canvas& c, const PrintTransform& t, const Diagram& d, const BoardPlacement& p,
                 const MarkStyle& st) {
  const int n = p.lines;
  const int m = (n - 1) * kGridStep;
  for (int b = 0; b < p.boards; ++b) {
    const int x0 = p.x[b], y0 = p.y[b];
    if (st.boardSquare) {
      c.SetBrush(st.board);
      PrintFill(c, t, x0 - 30, y0 - 30, x0 + m + 30, y0 + m + 30);
    }
    c.SetBrush(st.line);
    ForEachGridBar(n, x0, y0, [&](int l, int tp, int r, int bt) { PrintFill(c, t, l, tp, r, bt); });
    ForEachPoint(d, b, n, x0, y0, [&](int x, int y, int code) { PaintMark(c, t, st, x, y, code); });
  }
}

void PaintCell(Canvas& c, const PrintTransform& t, const MarkStyle& st, const BrailleCell& cell) {
  c.SetBrush(st.cellBackground);
  PrintFill(c, t, cell.x - 10, cell.y - 13, cell.x + 9, cell.y + 19);
  c.SetPenAndBrush(st.dots);
  if (st.brailleAsDots) DrawCellAt(c, t, st.cellDots, cell.x - 4, cell.y - 5, cell.pattern);
}

void PaintCells(Canvas& c, const PrintTransform& t, const Diagram& d, const MarkStyle& st) {
  const int count = Clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k)
    if (st.cellReaches(d.BrailleCells[k])) PaintCell(c, t, st, d.BrailleCells[k]);
}

void PaintInkReadings(Canvas& c, const PrintTransform& t, const Diagram& d, int display,
                      int points, CellDots dots, int dotsDx) {
  // A fixed face: the readings must not change with what was drawn before.
  c.SetFontFace(InkFace());
  c.SetFontSize(points);
  c.SetFontColor(Qt::black);
  if (display != kDisplayKana && display != kDisplayLetters) return;
  CellInkSink sink(c, t, dots, dotsDx);
  TranslateInk(d, display, sink);
}

}  // namespace kelmo
