#include "draw/colour_page.h"

#include "draw/mark_painter.h"
#include "draw/problem_number.h"
#include "draw/sheet_drawing.h"

namespace kelmo {

namespace {

MarkStyle ColourStyle(const Settings& s, bool whiteRim) {
  MarkStyle st = SchemeStyle(s.Colors);
  st.whiteRim = whiteRim;
  st.brailleAsDots = PrintDisplay(s) == kDisplayDots;
  st.digitPoints = PrintFontPoints(s);
  st.numerals = {26, 25, 26, 24};
  return st;
}

}  // namespace

int PrintDisplay(const Settings& s) { return Clamp(s.PrintInkDisplay, kDisplayKana, kDisplayDots); }

int PrintFontPoints(const Settings& s) { return Clamp(s.PrintFontSizeIndex, 0, 12) + 8; }

void PrintInkText(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t) {
  // A cell without a reading prints its dots where the dots display does.
  PaintInkReadings(c, t, d, PrintDisplay(s), PrintFontPoints(s), CellDots::kInk, -4);
}

void DrawColourPage(Canvas& c, const Diagram& d, const Settings& s, const PrintTransform& t,
                    bool whiteRim) {
  const MarkStyle st = ColourStyle(s, whiteRim);
  c.SetFontBold(s.InkBold == 1);
  const BoardPlacement p = PlaceBoards(d);
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, p.sheetWidth, p.sheetHeight);
  PaintBoards(c, t, d, p, st);
  PaintCells(c, t, d, st);
  if (!st.brailleAsDots) PrintInkText(c, d, s, t);
}

void DrawColourNumber(Canvas& c, const Diagram& d, const PrintTransform& t, int number) {
  // Black dots on white whatever the display: the style's defaults.
  const MarkStyle st;
  for (const BrailleCell& cell : ProblemNumberCells(number, PlaceBoards(d).sheetWidth))
    PaintCell(c, t, st, cell);
}

}  // namespace kelmo
