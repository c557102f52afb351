#include "draw/colour_page.h"

#include "braille/ink.h"
#include "draw/board_walk.h"
#include "draw/mark_shapes.h"
#include "draw/problem_number.h"
#include "draw/sheet_drawing.h"
#include "platform/fonts.h"

namespace kelmo {

namespace {

// A numeral of an answer mark: its size and where it starts from the point.
struct Numeral {
  int points;
  int dx, dy;
};
constexpr Numeral kOnBlack{26, -10, -16}, kTenOnBlack{25, -18, -15};
constexpr Numeral kOnWhite{26, -9, -15}, kTenOnWhite{24, -17, -14};

struct Style {
  QColor board, line, star, black, white, number, pale;
  bool whiteRim;
  bool brailleAsDots;
  int fontPoints;
};

class PrintInkSink : public InkSink {
 public:
  PrintInkSink(Canvas& c, const PrintTransform& t) : c_(c), t_(t) {}
  void InkText(std::u16string_view text, int x, int y) override {
    c_.SetBrush(Qt::white);
    PrintText(c_, t_, x, y, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }
  void InkDots(const BrailleCell& cell) override {
    c_.SetPen(Qt::black);
    DrawInkCell(c_, t_, cell.x - 4, cell.y - 5, cell.pattern);
  }

 private:
  Canvas& c_;
  const PrintTransform& t_;
};

void DrawNumeral(Canvas& c, const PrintTransform& t, int x, int y, const Numeral& n,
                 const QColor& colour, const QString& text) {
  c.SetFontFace(RoundFace());
  c.SetFontSize(n.points);
  c.SetFontColor(colour);
  PrintText(c, t, x + n.dx, y + n.dy, text);
}

void DrawNumberedStone(Canvas& c, const PrintTransform& t, const Style& st, int x, int y, int m) {
  c.SetPenAndBrush(st.number);
  PrintDisc(c, t, x, y, kStoneRadius);
  c.SetPenAndBrush(st.pale);
  if (m % 2 == 1) {
    const long double h = 27.0f * (m >= 10 ? 0.7f : 0.55f);
    PrintRectangle(c, t, x - h, y - h, x + h, y + h);
  } else {
    PrintDisc(c, t, x, y, 24);
  }
  if (st.brailleAsDots) {
    c.SetPenAndBrush(Qt::black);
    if (m >= 10) {
      DrawInkCell(c, t, x - 12, y - 7, DigitPatterns[1]);
      DrawInkCell(c, t, x + 6, y - 7, DigitPatterns[m - 10]);
    } else {
      DrawInkCell(c, t, x - 5, y - 7, DigitPatterns[m]);
    }
    return;
  }
  // The ink face always: whatever an answer mark left on the canvas would
  // make the digits depend on the marks printed before them.
  c.SetBrush(st.pale);
  c.SetPen(Qt::black);
  c.SetFontFace(InkFace());
  c.SetFontSize(st.fontPoints);
  c.SetFontColor(Qt::black);
  if (m >= 10) {
    PrintText(c, t, x - 13, y - 13, QStringLiteral("1"));
    PrintText(c, t, x + 1, y - 13, QString::number(m - 10));
  } else {
    PrintText(c, t, x - 7, y - 13, QString::number(m));
  }
}

void DrawAnswerMark(Canvas& c, const PrintTransform& t, int x, int y, int code) {
  if (code <= 59) {
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, kStoneRadius);
    if (code == 59)
      DrawNumeral(c, t, x, y, kTenOnBlack, Qt::white, QStringLiteral("10"));
    else
      DrawNumeral(c, t, x, y, kOnBlack, Qt::white, QString::number(code - 49));
  } else if (code <= 69) {
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, kStoneRadius);
    c.SetPenAndBrush(Qt::white);
    PrintDisc(c, t, x, y, 22);
    if (code == 69)
      DrawNumeral(c, t, x, y, kTenOnWhite, Qt::black, QStringLiteral("10"));
    else
      DrawNumeral(c, t, x, y, kOnWhite, Qt::black, QString::number(code - 59));
  } else if (code == 70) {
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, kStoneRadius);
    c.SetPenAndBrush(Qt::white);
    PrintPolygon(c, t, kBigTriangle, 3, x, y);
    c.SetBrush(Qt::black);  // the white pen stays: a white outline
    PrintPolygon(c, t, kSmallTriangle, 3, x, y);
  } else if (code == 71) {
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, kStoneRadius);
    c.SetPenAndBrush(Qt::white);
    PrintDisc(c, t, x, y, 22);
    c.SetPenAndBrush(Qt::black);
    PrintPolygon(c, t, kBigTriangleInRim, 3, x, y);
    c.SetPenAndBrush(Qt::white);
    PrintPolygon(c, t, kSmallTriangleInRim, 3, x, y);
  } else {
    c.SetBrush(Qt::white);
    c.SetFontFace(InkFace());
    c.SetFontSize(30);
    c.SetFontColor(Qt::black);
    PrintText(c, t, x - 18, y - 22, QString(QChar(kMarkGlyphs[code - 72])));
  }
}

void DrawMark(Canvas& c, const PrintTransform& t, const Style& st, int x, int y, int code) {
  if (code == kBlack) {
    c.SetPenAndBrush(st.black);
    PrintDisc(c, t, x, y, kStoneRadius);
  } else if (code == kWhite) {
    if (st.whiteRim) {
      c.SetPenAndBrush(st.black);
      PrintDisc(c, t, x, y, kStoneRadius);
      c.SetPenAndBrush(st.white);
      PrintDisc(c, t, x, y, 22);
    } else {
      c.SetPenAndBrush(st.white);
      PrintDisc(c, t, x, y, kStoneRadius);
    }
  } else if (code == kStar) {
    c.SetPenAndBrush(st.star);
    PrintPolygon(c, t, kStarPolygon, 10, x, y);
  } else if (code >= kNumberedFirst && code <= kNumberedLast) {
    DrawNumberedStone(c, t, st, x, y, code - 100);
  } else if (code >= kAnswerFirst && code <= kAnswerLast) {
    DrawAnswerMark(c, t, x, y, code);
  }
}

// A cell of the list: its box cleared, then its dots when the braille
// shows as dots (the ink text is drawn for all cells at once).
void DrawListCell(Canvas& c, const PrintTransform& t, bool asDots, const BrailleCell& cell) {
  c.SetBrush(Qt::white);
  PrintFill(c, t, cell.x - 10, cell.y - 13, cell.x + 9, cell.y + 19);
  c.SetPenAndBrush(Qt::black);
  if (asDots) DrawInkCell(c, t, cell.x - 4, cell.y - 5, cell.pattern);
}

}  // namespace

int PrintDisplay(const Settings& s) { return Clamp(s.PrintInkDisplay, kDisplayKana, kDisplayDots); }

int PrintFontPoints(const Settings& s) { return Clamp(s.PrintFontSizeIndex, 0, 12) + 8; }

void DrawInkCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  c.SetBrush(Qt::black);
  DrawCellDots(c, pattern, [&](int axis, long double offset) {
    return axis == 0 ? t.X(x + offset) : t.Y(y + offset);
  });
}

void PrintInkText(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t) {
  // A fixed face: the readings must not change with what printed before.
  c.SetFontFace(InkFace());
  c.SetFontSize(PrintFontPoints(s));
  c.SetFontColor(Qt::black);
  const int display = PrintDisplay(s);
  if (display != kDisplayKana && display != kDisplayLetters) return;
  PrintInkSink sink(c, t);
  TranslateInk(d, display, sink);
}

void DrawColourPage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                    bool whiteRim) {
  const int display = PrintDisplay(s);
  const Style st{ToQColor(s.Colors.Board),  ToQColor(s.Colors.Line),
                 ToQColor(s.Colors.Star),   ToQColor(s.Colors.Black),
                 ToQColor(s.Colors.White),  ToQColor(s.Colors.Number),
                 PaleNumberColor(s.Colors.Number), whiteRim,
                 display == kDisplayDots,   PrintFontPoints(s)};
  c.SetFontBold(s.InkBold == 1);
  const BoardPlacement p = PlaceBoards(d);
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, p.sheetWidth, p.sheetHeight);

  const int n = p.lines;
  const int m = (n - 1) * kGridStep;
  for (int b = 0; b < p.boards; ++b) {
    const int x0 = p.x[b], y0 = p.y[b];
    c.SetBrush(st.board);
    PrintFill(c, t, x0 - 30, y0 - 30, x0 + m + 30, y0 + m + 30);
    c.SetBrush(st.line);
    ForEachGridBar(n, x0, y0, [&](int l, int tp, int r, int bt) { PrintFill(c, t, l, tp, r, bt); });
    ForEachPoint(d, b, n, x0, y0, [&](int x, int y, int code) { DrawMark(c, t, st, x, y, code); });
  }

  const int count = Clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k) {
    const BrailleCell& cell = d.BrailleCells[k];
    if (CellWithinReach(cell)) DrawListCell(c, t, st.brailleAsDots, cell);
  }
  if (!st.brailleAsDots) PrintInkText(c, d, s, t);
}

void DrawColourNumber(Canvas& c, const Diagram& d, const PrintTransform& t, int number) {
  for (const BrailleCell& cell : ProblemNumberCells(number, PlaceBoards(d).sheetWidth))
    DrawListCell(c, t, true, cell);
}

}  // namespace kelmo
