// The registration sheets drawn at a printer's resolution: the crosses where
// the transforms put them, the scales in true millimetres, and the whole
// road a user takes: print both, read the offsets, solve, print again.
#include "draw/registration_sheets.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <cmath>
#include <functional>

#include "support/page_probe.h"

namespace kelmo {
namespace {

int Px(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

TEST(RegistrationSheets, RaisedCrossesAtTheTactileTransform) {
  const int dpi = 600;
  const QImage page = DrawA4Page(dpi, [&](Canvas& c) { DrawTactileRegistrationSheet(c, dpi); });
  const QRgb black = qRgb(0, 0, 0);
  for (BoardPoint p : kRegistrationPoints) {
    const QPoint at = TactileCrossAt(dpi, p);
    const PrintTransform t = TactileTransform(dpi);
    EXPECT_EQ(at, QPoint(t.X(p.x), t.Y(p.y)));
    SCOPED_TRACE(testing::Message() << "cross at " << p.x << "," << p.y);
    EXPECT_EQ(page.pixel(at), black) << "centre";
    const int arm = Px(3, dpi), half = Px(0.5, dpi);
    for (QPoint end : {QPoint(arm, 0), QPoint(-arm, 0), QPoint(0, arm), QPoint(0, -arm),
                       QPoint(arm, half), QPoint(-arm, -half)})
      EXPECT_EQ(page.pixel(at + end), black) << "arm reaches 3 mm, 1 mm wide";
    for (QPoint past : {QPoint(arm + 1, 0), QPoint(0, -arm - 1), QPoint(arm, half + 1),
                        QPoint(half + 1, half + 1)})
      EXPECT_EQ(page.pixel(at + past), qRgb(255, 255, 255)) << "nothing past the arms";
  }
}

TEST(RegistrationSheets, RedCrossesAndMillimetreScalesAtTheColourTransform) {
  Settings s;
  s.PrintScaleWhole = 112;
  s.PrintScaleFraction = 50;
  s.PrintOffsetXIndex = 7;
  s.PrintOffsetYIndex = 33;
  for (int dpi : {300, 600}) {
    const QImage page = DrawA4Page(dpi, [&](Canvas& c) { DrawColourRegistrationSheet(c, dpi, s); });
    SCOPED_TRACE(dpi);
    for (BoardPoint p : kRegistrationPoints) {
      const QPoint at = ColourCrossAt(dpi, s, p);
      const PrintTransform t = ColourTransform(dpi, s);
      EXPECT_EQ(at, QPoint(t.X(p.x), t.Y(p.y)));
      EXPECT_EQ(page.pixel(at), qRgb(255, 0, 0)) << p.x << "," << p.y;
      EXPECT_EQ(page.pixel(at + QPoint(Px(3, dpi), 0)), qRgb(255, 0, 0)) << "3 mm arm";
      EXPECT_EQ(page.pixel(at + QPoint(1, 1)), qRgb(255, 255, 255)) << "thin";
    }
    // Scales only at the corners, unscaled by 倍率: a tick every 0.5 mm of
    // paper on both rulers, the zero tick in line with the cross's centre.
    for (BoardPoint p : {kRegistrationTopLeft, kRegistrationBottomRight}) {
      const QPoint at = ColourCrossAt(dpi, s, p);
      const int base = Px(4, dpi) + Px(0.4, dpi);  // inside the shortest tick
      for (int k = -16; k <= 16; ++k) {
        const int along = Px(k * 0.5, dpi);
        EXPECT_EQ(page.pixel(at + QPoint(along, base)), qRgb(0, 0, 0)) << "horizontal tick " << k;
        EXPECT_EQ(page.pixel(at + QPoint(base, along)), qRgb(0, 0, 0)) << "vertical tick " << k;
      }
      EXPECT_EQ(page.pixel(at + QPoint(Px(0.25, dpi), base)), qRgb(255, 255, 255))
          << "between ticks";
      for (QPoint arm : {QPoint(0, Px(3, dpi)), QPoint(Px(3, dpi), 0)})
        EXPECT_EQ(page.pixel(at + arm + (arm / Px(3, dpi)) * Px(0.5, dpi)), qRgb(255, 255, 255))
            << "the scale keeps clear of the arm's end";
    }
    const QPoint centre = ColourCrossAt(dpi, s, kRegistrationCentre);
    EXPECT_EQ(page.pixel(centre + QPoint(Px(4.4, dpi), 0)), qRgb(255, 255, 255))
        << "no scale at the centre cross";
  }
}

// Both sheets printed at the same resolution and laid one on the other: the
// crosses found in the pictures give the readings, the solver the values,
// and the colour sheet printed again lands within 0.2 mm at both corners.
TEST(RegistrationSheets, OneReadingRegistersTheColourSheet) {
  for (int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    Settings s;  // the defaults land about 2.5 mm left and 3.3 mm high at 600 DPI
    const QImage raised = DrawA4Page(dpi, [&](Canvas& c) { DrawTactileRegistrationSheet(c, dpi); });
    const QImage colour = DrawA4Page(dpi, [&](Canvas& c) { DrawColourRegistrationSheet(c, dpi, s); });
    const auto reading = [&](const QImage& colourPage, const Settings& with, BoardPoint p) {
      const QPointF r = FindCross(raised, TactileCrossAt(dpi, p), qRgb(0, 0, 0), dpi);
      const QPointF c = FindCross(colourPage, ColourCrossAt(dpi, with, p), qRgb(255, 0, 0), dpi);
      return CornerReading{(r.x() - c.x()) * 25.4 / dpi, (r.y() - c.y()) * 25.4 / dpi};
    };
    const CornerReading before = reading(colour, s, kRegistrationTopLeft);
    if (dpi == 600) {
      EXPECT_NEAR(before.dx, 2.5, 0.2) << "the raised cross lies right of the colour one";
      EXPECT_NEAR(before.dy, 3.3, 0.2) << "and below it";
    }
    const RegistrationResult r = SolveRegistration(s, dpi, before,
                                                   reading(colour, s, kRegistrationBottomRight));
    ASSERT_EQ(r.refusal, RegistrationRefusal::None);
    Settings fitted = s;
    fitted.PrintScaleWhole = r.scaleWhole;
    fitted.PrintScaleFraction = r.scaleFraction;
    fitted.PrintOffsetXIndex = r.offsetXIndex;
    fitted.PrintOffsetYIndex = r.offsetYIndex;
    const QImage again =
        DrawA4Page(dpi, [&](Canvas& c) { DrawColourRegistrationSheet(c, dpi, fitted); });
    for (BoardPoint p : {kRegistrationTopLeft, kRegistrationBottomRight}) {
      const CornerReading left = reading(again, fitted, p);
      EXPECT_LT(std::abs(left.dx), 0.2) << p.x;
      EXPECT_LT(std::abs(left.dy), 0.2) << p.y;
    }
  }
}

}  // namespace
}  // namespace kelmo
