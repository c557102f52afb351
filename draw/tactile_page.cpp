#include "draw/tactile_page.h"

#include "draw/mark_painter.h"
#include "draw/problem_number.h"

namespace kelmo {

namespace {

// Every part in the grey of its strength; the insides of numbered stones
// and the cells' boxes stay white, flat.
MarkStyle TactileStyle(const Settings& s) {
  auto grey = [&](int part) { return StrengthGrey(s.PrintStrength[part]); };
  MarkStyle st;
  st.line = grey(kStrengthGrid);
  st.star = grey(kStrengthStar);
  st.black = grey(kStrengthBlack);
  st.white = grey(kStrengthWhite);
  st.number = grey(kStrengthNumber);
  st.numberInside = Qt::white;
  st.dots = grey(kStrengthBraille);
  st.boardSquare = false;
  st.answerMarks = false;
  st.raisedStones = true;
  st.cellDots = CellDots::kRelief;
  return st;
}

}  // namespace

QColor StrengthGrey(int level) {
  const int v = StrengthGreys[Clamp(level, 0, 9)];
  return QColor(v, v, v);
}

void DrawTactilePage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t) {
  const MarkStyle st = TactileStyle(s);
  const BoardPlacement p = PlaceBoards(d);
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, p.sheetWidth, p.sheetHeight);
  PaintBoards(c, t, d, p, st);
  PaintCells(c, t, d, st);
}

void DrawTactileNumber(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                       int number) {
  const MarkStyle st = TactileStyle(s);
  for (const BrailleCell& cell : ProblemNumberCells(number, PlaceBoards(d).sheetWidth))
    PaintCell(c, t, st, cell);
}

}  // namespace kelmo
