#include "draw/tactile_page.h"

#include "draw/board_walk.h"
#include "draw/mark_shapes.h"
#include "draw/problem_number.h"

namespace kelmo {

namespace {

struct Greys {
  QColor braille, black, white, star, number, grid;
};

// The cell at dot 1 = board point (x, y): the position is rounded to a
// printer pixel first, as the relief dots have always been placed.
void ReliefCellAt(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  DrawReliefCell(c, t, static_cast<int>(std::trunc(x * static_cast<long double>(t.Scale))),
                 static_cast<int>(std::trunc(y * static_cast<long double>(t.Scale))), pattern);
}

void DrawNumberedStone(Canvas& c, const PrintTransform& t, const Greys& g, int x, int y, int m) {
  c.SetPenAndBrush(g.number);
  PrintDisc(c, t, x, y, kStoneRadius);
  c.SetPenAndBrush(Qt::white);
  if (m % 2 == 1) {
    // Single precision, as the square has always been measured; the
    // corners themselves are mapped in extended precision.
    const long double h = 27.0f * (m >= 10 ? 0.7f : 0.55f);
    PrintRectangle(c, t, x - h, y - h, x + h, y + h);
  } else {
    PrintDisc(c, t, x, y, 24);
  }
  c.SetPenAndBrush(g.braille);
  if (m >= 10) {
    ReliefCellAt(c, t, x - 12, y - 7, DigitPatterns[1]);
    ReliefCellAt(c, t, x + 6, y - 7, DigitPatterns[m - 10]);
  } else {
    ReliefCellAt(c, t, x - 5, y - 7, DigitPatterns[m]);
  }
}

void DrawMark(Canvas& c, const PrintTransform& t, const Greys& g, int x, int y, int code) {
  if (code == kBlack) {
    // A raised ring with a full-height centre, at every strength.
    c.SetPenAndBrush(g.black);
    PrintDisc(c, t, x, y, kStoneRadius);
    c.SetPenAndBrush(Qt::white);
    PrintDisc(c, t, x, y, 13);
    c.SetPenAndBrush(Qt::black);
    PrintDisc(c, t, x, y, 6);
  } else if (code == kWhite) {
    c.SetPenAndBrush(g.white);
    PrintDisc(c, t, x, y, kStoneRadius);
  } else if (code == kStar) {
    // Cleared first, so the fingers find the star without the grid under it.
    c.SetPenAndBrush(Qt::white);
    PrintDisc(c, t, x, y, 30);
    c.SetPenAndBrush(g.star);
    PrintPolygon(c, t, kStarPolygon, 10, x, y);
  } else if (code >= kNumberedFirst && code <= kNumberedLast) {
    DrawNumberedStone(c, t, g, x, y, code - 100);
  }
  // Answer marks are for sighted readers: never raised.
}

// A cell of the list: its box cleared, then its dots.
void DrawListCell(Canvas& c, const PrintTransform& t, const QColor& grey, const BrailleCell& cell) {
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, cell.x - 10, cell.y - 13, cell.x + 9, cell.y + 19);
  c.SetPenAndBrush(grey);
  ReliefCellAt(c, t, cell.x - 4, cell.y - 5, cell.pattern);
}

}  // namespace

QColor StrengthGrey(int level) {
  const int v = StrengthGreys[Clamp(level, 0, 9)];
  return QColor(v, v, v);
}

void DrawReliefCell(Canvas& c, const PrintTransform& t, int x, int y, int pattern) {
  const long double originX = static_cast<long double>(x) + t.OffsetX;
  const long double originY = static_cast<long double>(y) + t.OffsetY;
  const long double scale = t.Scale;
  DrawCellDots(c, pattern, [&](int axis, long double offset) {
    return static_cast<int>(std::trunc((axis == 0 ? originX : originY) + offset * scale));
  });
}

void DrawTactilePage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t) {
  const Greys g{StrengthGrey(s.PrintStrength[kStrengthBraille]),
                StrengthGrey(s.PrintStrength[kStrengthBlack]),
                StrengthGrey(s.PrintStrength[kStrengthWhite]),
                StrengthGrey(s.PrintStrength[kStrengthStar]),
                StrengthGrey(s.PrintStrength[kStrengthNumber]),
                StrengthGrey(s.PrintStrength[kStrengthGrid])};
  const BoardPlacement p = PlaceBoards(d);
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, p.sheetWidth, p.sheetHeight);

  const int n = p.lines;
  for (int b = 0; b < p.boards; ++b) {
    const int x0 = p.x[b], y0 = p.y[b];
    c.SetPenAndBrush(g.grid);
    ForEachGridBar(n, x0, y0, [&](int l, int tp, int r, int bt) { PrintFill(c, t, l, tp, r, bt); });
    ForEachPoint(d, b, n, x0, y0, [&](int x, int y, int code) { DrawMark(c, t, g, x, y, code); });
  }

  const int count = Clamp(d.BrailleCellCount, 0, kCellCapacity);
  for (int k = 0; k < count; ++k) {
    const BrailleCell& cell = d.BrailleCells[k];
    if (CellWithinReach(cell)) DrawListCell(c, t, g.braille, cell);
  }
}

void DrawTactileNumber(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                       int number) {
  const QColor grey = StrengthGrey(s.PrintStrength[kStrengthBraille]);
  for (const BrailleCell& cell : ProblemNumberCells(number, PlaceBoards(d).sheetWidth))
    DrawListCell(c, t, grey, cell);
}

}  // namespace kelmo
