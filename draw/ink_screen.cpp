#include "draw/ink_screen.h"

#include "draw/mark_painter.h"

namespace kelmo {

void DrawInkText(Canvas& c, const Diagram& d, const Settings& s, int display) {
  // Sheet pixels are board units; a cell without a reading shows its dots
  // two pixels left of the dots display.
  PaintInkReadings(c, PrintTransform{}, d, display, Clamp(s.InkFontSize, 1, 72), CellDots::kSheet,
                   -6);
}

}  // namespace kelmo
