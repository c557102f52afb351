#include "draw/mark_painter.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "braille/ink.h"
#include "draw/board_walk.h"
#include "draw/mark_shapes.h"
#include "model/tactile_shapes.h"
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
    const long double h = NumberHollowHalf(m);
    PrintRectangle(c, t, x - h, y - h, x + h, y + h);
  } else {
    PrintDisc(c, t, x, y, kNumberHollowDisc);
  }
  if (st.brailleAsDots) {
    c.SetPenAndBrush(st.dots);
    ForEachDigitCell(m, [&](int dx, int dy, int pattern) { DrawCellAt(c, t, st.cellDots, x + dx, y + dy, pattern); });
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

// Swell paper: every printed part black, the rest white, each part kept
// apart from the next by white, as tactile-graphics practice asks: fingers
// tell two things apart only across a gap.
constexpr long double kUnitsPerMm = 1 / static_cast<long double>(kTactileUnitMm);
constexpr long double kSwellGap = 1.5L * kUnitsPerMm;
constexpr long double kThinRing = 0.6L * kUnitsPerMm;     // a white stone's ring
constexpr long double kStarSquareHalf = 1.5L * kUnitsPerMm;  // a 3 mm square

bool Printed(const QColor& part) { return part.alpha() != 0; }

// The white a part stands in, then the part in black.
void ClearDisc(Canvas& c, const PrintTransform& t, int x, int y, long double r) {
  c.SetPenAndBrush(Qt::white);
  PrintDisc(c, t, x, y, r + kSwellGap);
}

void PaintRing(Canvas& c, const PrintTransform& t, int x, int y, long double inner) {
  c.SetPenAndBrush(Qt::black);
  PrintDisc(c, t, x, y, kStoneRadius);
  c.SetPenAndBrush(Qt::white);
  PrintDisc(c, t, x, y, inner);
}

// The inner radius of a numbered stone's ring that leaves the gap round
// the dots of its number; a black stone's ring is as thick as that allows,
// a white stone's thin.
long double NumberRingInside(int m, bool black) {
  if (!black) return kStoneRadius - kThinRing;
  long double reach = 0;
  ForEachDigitCell(m, [&](int dx, int dy, int pattern) {
    for (int dot = 1; dot <= 6; ++dot) {
      if ((pattern & (1 << (dot - 1))) == 0) continue;
      const long double cx = dx + kPrintDotColumns[(dot - 1) / 3];
      const long double cy = dy + kPrintDotRows[(dot - 1) % 3];
      reach = std::max(reach, std::sqrt(cx * cx + cy * cy));
    }
  });
  // One unit more for the printer pixel the dot centres are rounded to.
  return std::min(reach + kSwellDotRadius + kSwellGap + 1, kStoneRadius - kThinRing);
}

void PaintOneHeightMark(Canvas& c, const PrintTransform& t, const MarkStyle& st, int x, int y, int code) {
  const PointMark& mark = MarkOf(code);
  const bool stone = mark.shape == MarkShape::kStone;
  if (stone && mark.black && Printed(st.black)) {
    ClearDisc(c, t, x, y, kStoneRadius);
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, kStoneRadius);
  } else if (stone && !mark.black && Printed(st.white)) {
    ClearDisc(c, t, x, y, kStoneRadius);
    PaintRing(c, t, x, y, kStoneRadius - kThinRing);
  } else if (mark.shape == MarkShape::kStar && Printed(st.star)) {
    ClearDisc(c, t, x, y, kStarSquareHalf * std::sqrt(2.0L));
    c.SetBrush(Qt::black);
    PrintFill(c, t, x - kStarSquareHalf, y - kStarSquareHalf, x + kStarSquareHalf, y + kStarSquareHalf);
  } else if (mark.shape == MarkShape::kNumberedStone && Printed(st.number)) {
    const int m = mark.number;
    ClearDisc(c, t, x, y, kStoneRadius);
    PaintRing(c, t, x, y, NumberRingInside(m, mark.black));
    if (!Printed(st.dots)) return;
    c.SetPenAndBrush(Qt::black);
    ForEachDigitCell(m, [&](int dx, int dy, int pattern) { DrawCellAt(c, t, CellDots::kSwell, x + dx, y + dy, pattern); });
  }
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
  if (st.oneHeight) {
    PaintOneHeightMark(c, t, st, x, y, code);
    return;
  }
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
          PrintDisc(c, t, x, y, kRaisedStoneHollow);
          c.SetPenAndBrush(Qt::black);
          PrintDisc(c, t, x, y, kRaisedStoneCentre);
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
        PrintDisc(c, t, x, y, kStarClearing);
      }
      c.SetPenAndBrush(st.star);
      PrintPolygon(c, t, kStarPolygon.data(), 10, x, y);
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
    if (!st.oneHeight || Printed(st.line)) {
      c.SetBrush(st.line);
      ForEachGridBar(
          n, x0, y0, [&](long double l, long double tp, long double r, long double bt) { PrintFill(c, t, l, tp, r, bt); },
          st.lineHalfWidth);
    }
    ForEachPoint(d, b, n, x0, y0, [&](int x, int y, int code) { PaintMark(c, t, st, x, y, code); });
  }
}

void PaintCell(Canvas& c, const PrintTransform& t, const MarkStyle& st, const BrailleCell& cell) {
  c.SetBrush(st.cellBackground);
  if (st.oneHeight) {
    if (!Printed(st.dots)) return;
    // The white round all six places of the cell, a gap wide.
    constexpr long double kReach = kSwellDotRadius + kSwellGap;
    const int x = cell.x + kCellDotOneX, y = cell.y + kCellDotOneY;
    PrintFill(c, t, x - kReach, y - kReach, x + kPrintDotColumns[1] + kReach, y + kPrintDotRows[2] + kReach);
  } else {
    PrintFill(c, t, cell.x + kCellClearing.left, cell.y + kCellClearing.top, cell.x + kCellClearing.right,
              cell.y + kCellClearing.bottom);
  }
  c.SetPenAndBrush(st.dots);
  if (st.brailleAsDots)
    DrawCellAt(c, t, st.cellDots, cell.x + kCellDotOneX, cell.y + kCellDotOneY, cell.pattern);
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
