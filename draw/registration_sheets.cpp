#include "draw/registration_sheets.h"

#include <cmath>

#include "draw/tactile_page.h"

namespace kelmo {
namespace {

// Paper millimetres to printer pixels, to the nearest pixel.
int Pixels(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

constexpr double kArmMm = 3.0;        // each arm from the centre
constexpr double kRaisedWidthMm = 1.0;
constexpr double kScaleHalfMm = 8.0;  // each scale runs ±8 mm
constexpr double kScaleGapMm = 4.0;   // from the centre to the scale, past the arm's end
constexpr int kScaleFontPoints = 4;

// A cross centred on a pixel, each bar 2 * half + 1 pixels wide.
void Cross(Canvas& c, QPoint at, int arm, int half) {
  c.FillRect(at.x() - arm, at.y() - half, at.x() + arm + 1, at.y() + half + 1);
  c.FillRect(at.x() - half, at.y() - arm, at.x() + half + 1, at.y() + arm + 1);
}

void WhiteSheet(Canvas& c, const PrintTransform& t) {
  c.SetPenAndBrush(Qt::white);
  PrintFill(c, t, 0, 0, 620, 875);
}

// A ruler along one axis through the cross's centre, set off by the gap on
// the other axis; ticks and numbers point away from the cross. The two
// rulers of a corner meet past its arms, so every number is written before
// any line: no number covers a tick.
struct Ruler {
  QPoint centre;
  int axis;  // 0 horizontal, 1 vertical
  int dpi;

  // The box (along0..along1) x (across0..across1), in pixels from the
  // centre along and across the ruler.
  void Box(Canvas& c, int along0, int along1, int across0, int across1) const {
    if (axis == 0)
      c.FillRect(centre.x() + along0, centre.y() + across0, centre.x() + along1,
                 centre.y() + across1);
    else
      c.FillRect(centre.x() + across0, centre.y() + along0, centre.x() + across1,
                 centre.y() + along1);
  }

  void Numbers(Canvas& c) const {
    c.SetBrush(Qt::white);
    c.SetFontColor(Qt::black);
    c.SetFontSize(kScaleFontPoints);
    const int beyond = Pixels(kScaleGapMm + 2.3, dpi);
    for (int mm = -8; mm <= 8; mm += 2) {
      const QString text = QString::number(mm);
      const int at = Pixels(mm, dpi);
      if (axis == 0)
        c.TextOut(centre.x() + at - Pixels(0.6 * text.size(), dpi), centre.y() + beyond, text);
      else
        c.TextOut(centre.x() + beyond, centre.y() + at - Pixels(1.0, dpi), text);
    }
  }

  void Lines(Canvas& c) const {
    const int gap = Pixels(kScaleGapMm, dpi);
    const int half = Pixels(kScaleHalfMm, dpi);
    const int line = dpi >= 300 ? dpi / 300 : 1;  // about 0.08 mm
    c.SetPenAndBrush(Qt::black);
    Box(c, -half, half + line, gap, gap + line);  // the base line
    for (int k = -16; k <= 16; ++k) {             // every 0.5 mm
      const int at = Pixels(k * 0.5, dpi);
      const double lengthMm = k % 4 == 0 ? 2.0 : (k % 2 == 0 ? 1.4 : 0.8);
      Box(c, at, at + line, gap, gap + Pixels(lengthMm, dpi));
    }
  }
};

}  // namespace

QPoint TactileCrossAt(int dpi, BoardPoint p) {
  const PrintTransform t = TactileTransform(dpi);
  return {t.X(p.x), t.Y(p.y)};
}

QPoint ColourCrossAt(int dpi, const Settings& s, BoardPoint p) {
  const PrintTransform t = ColourTransform(dpi, s);
  return {t.X(p.x), t.Y(p.y)};
}

void DrawTactileRegistrationSheet(Canvas& c, int dpi) {
  WhiteSheet(c, TactileTransform(dpi));
  c.SetPenAndBrush(StrengthGrey(9));
  const int half = Pixels(kRaisedWidthMm / 2, dpi);
  for (BoardPoint p : kRegistrationPoints) Cross(c, TactileCrossAt(dpi, p), Pixels(kArmMm, dpi), half);
}

void DrawColourRegistrationSheet(Canvas& c, int dpi, const Settings& s) {
  WhiteSheet(c, ColourTransform(dpi, s));
  c.SetPenAndBrush(QColor(255, 0, 0));
  for (BoardPoint p : kRegistrationPoints) Cross(c, ColourCrossAt(dpi, s, p), Pixels(kArmMm, dpi), 0);
  for (BoardPoint p : {kRegistrationTopLeft, kRegistrationBottomRight}) {
    const QPoint centre = ColourCrossAt(dpi, s, p);
    const Ruler rulers[2] = {{centre, 0, dpi}, {centre, 1, dpi}};
    for (const Ruler& r : rulers) r.Numbers(c);
    for (const Ruler& r : rulers) r.Lines(c);
  }
}

}  // namespace kelmo
