#include "draw/swell_page.h"

#include "draw/mark_painter.h"
#include "draw/problem_number.h"

namespace kelmo {

namespace {

// Black for every part that the tactile page raises, nothing for a part of
// strength 0.
MarkStyle SwellStyle(const Settings& s) {
  auto ink = [&](int part) { return s.PrintStrength[part] > 0 ? QColor(Qt::black) : QColor(Qt::transparent); };
  MarkStyle st;
  st.line = ink(kStrengthGrid);
  st.star = ink(kStrengthStar);
  st.black = ink(kStrengthBlack);
  st.white = ink(kStrengthWhite);
  st.number = ink(kStrengthNumber);
  st.numberInside = Qt::white;
  st.dots = ink(kStrengthBraille);
  st.boardSquare = false;
  st.answerMarks = false;
  st.oneHeight = true;
  st.lineHalfWidth = 0.3L / kTactileUnitMm;  // 0.6 mm lines
  st.cellDots = CellDots::kSwell;
  return st;
}

}  // namespace

void DrawSwellPage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t) {
  const MarkStyle st = SwellStyle(s);
  const BoardPlacement p = PlaceBoards(d);
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, p.sheetWidth, p.sheetHeight);
  PaintBoards(c, t, d, p, st);
  PaintCells(c, t, d, st);
}

void DrawSwellNumber(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t, int number) {
  const MarkStyle st = SwellStyle(s);
  for (const BrailleCell& cell : ProblemNumberCells(number, PlaceBoards(d).sheetWidth)) PaintCell(c, t, st, cell);
}

}  // namespace kelmo
