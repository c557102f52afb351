// The registration solver: readings in, 倍率 / 左右 / 上下 out, and what is
// left at the corners.
#include "model/registration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/page_transform.h"

namespace kelmo {
namespace {

double Mm(int pixels, int dpi) { return pixels * 25.4 / dpi; }

Settings ColourSettings(int whole, int fraction, int x, int y) {
  Settings s;
  s.PrintScaleWhole = whole;
  s.PrintScaleFraction = fraction;
  s.PrintOffsetXIndex = x;
  s.PrintOffsetYIndex = y;
  return s;
}

// What a user reads at a corner when the raised cross sits at the tactile
// page's point and the colour cross at the colour page's.
CornerReading Reading(const PrintTransform& raised, const PrintTransform& colour, BoardPoint p,
                      int dpi) {
  return {Mm(raised.X(p.x), dpi) - Mm(colour.X(p.x), dpi),
          Mm(raised.Y(p.y), dpi) - Mm(colour.Y(p.y), dpi)};
}

struct ExactCase {
  const char* name;
  Settings current;
  CornerReading topLeft, bottomRight;
  int whole, fraction, x, y;
  double left = 0.2;  // the most any corner may keep, mm
};

TEST(RegistrationSolver, ReadingsToValues) {
  // One 左右 step is one board unit (0.3053 mm at 100 %), one 上下 step
  // 2/150 inch (0.3387 mm); the corners lie 480 units (146.5 mm) apart.
  const ExactCase cases[] = {
      {"nothing to mend", Settings{}, {0, 0}, {0, 0}, 100, 0, 20, 20},
      {"shift only: 3 right, 2 up", Settings{}, {0.92, -0.68}, {0.92, -0.68}, 100, 0, 23, 18},
      {"shift only, from other indexes", ColourSettings(100, 0, 5, 35), {-0.61, 0.34},
       {-0.61, 0.34}, 100, 0, 3, 36},
      // Scaling grows the page from its corner: the centre (310, 400) moves
      // 3.1 units right and 4 units down, which the shifts take back.
      {"1 % larger, centred", Settings{}, {-0.73, -0.73}, {0.73, 0.73}, 101, 0, 17, 16},
      // One scale for both axes: the mean of the two ratios, the rest left
      // half on each axis.
      {"0.5 % smaller horizontally only", Settings{}, {0, 0}, {-0.733, 0}, 99, 75, 20, 21, 0.4},
      // 146.5 mm x 0.000045 rounds to 100.00 %, x 0.000055 to 100.01 %.
      {"rounds down to the step", Settings{}, {0, 0}, {0.0066, 0.0066}, 100, 0, 20, 20},
      {"rounds up to the step", Settings{}, {0, 0}, {0.0147, 0.0147}, 100, 1, 20, 20},
      {"from 120.50 %", ColourSettings(120, 50, 20, 20), {0, 0}, {0, 0}, 120, 50, 20, 20},
  };
  for (const ExactCase& c : cases) {
    const RegistrationResult r = SolveRegistration(c.current, 600, c.topLeft, c.bottomRight);
    EXPECT_EQ(r.refusal, RegistrationRefusal::None) << c.name;
    EXPECT_EQ(r.scaleWhole, c.whole) << c.name;
    EXPECT_EQ(r.scaleFraction, c.fraction) << c.name;
    EXPECT_EQ(r.offsetXIndex, c.x) << c.name;
    EXPECT_EQ(r.offsetYIndex, c.y) << c.name;
    for (const CornerReading& left : r.residual) {
      EXPECT_LT(std::abs(left.dx), c.left) << c.name;
      EXPECT_LT(std::abs(left.dy), c.left) << c.name;
    }
  }
}

TEST(RegistrationSolver, RefusesWhatTheDialogCannotHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    Settings current;
    CornerReading topLeft, bottomRight;
    RegistrationRefusal refusal;
  } cases[] = {
      {"twice the distance", Settings{}, {0, 0}, {300, 300}, RegistrationRefusal::ScaleOutOfRange},
      {"below 50 % from 51 %", ColourSettings(51, 0, 20, 20), {0, 0}, {-10, -10},
       RegistrationRefusal::ScaleOutOfRange},
      {"10 mm right is 33 steps", Settings{}, {10, 0}, {10, 0}, RegistrationRefusal::ShiftOutOfRange},
      {"8 mm up is 24 steps", Settings{}, {0, -8}, {0, -8}, RegistrationRefusal::ShiftOutOfRange},
      {"at the end of the range already", ColourSettings(100, 0, 40, 20), {0.4, 0}, {0.4, 0},
       RegistrationRefusal::ShiftOutOfRange},
      {"not a number", Settings{}, {nan, 0}, {0, 0}, RegistrationRefusal::NotANumber},
      {"infinite", Settings{}, {0, 0}, {0, std::numeric_limits<double>::infinity()},
       RegistrationRefusal::NotANumber},
  };
  for (const auto& c : cases) {
    const RegistrationResult r = SolveRegistration(c.current, 600, c.topLeft, c.bottomRight);
    EXPECT_EQ(r.refusal, c.refusal) << c.name;
    EXPECT_FALSE(RegistrationRefusalMessage(r.refusal).empty()) << c.name;
  }
}

// The road the user takes: the colour sheet printed at the current values
// lands off the raised one; one reading and the solver bring both corners
// within 0.2 mm, at any resolution.
TEST(RegistrationSolver, BringsTheColourCrossesOntoTheRaisedOnes) {
  const Settings starts[] = {Settings{}, ColourSettings(97, 30, 12, 31),
                             ColourSettings(104, 0, 28, 6)};
  for (int dpi : {300, 360, 600, 720, 1200}) {
    for (const Settings& current : starts) {
      const PrintTransform raised = TactileTransform(dpi);
      const PrintTransform colour = ColourTransform(dpi, current);
      const RegistrationResult r = SolveRegistration(
          current, dpi, Reading(raised, colour, kRegistrationTopLeft, dpi),
          Reading(raised, colour, kRegistrationBottomRight, dpi));
      ASSERT_EQ(r.refusal, RegistrationRefusal::None) << dpi;
      const PrintTransform fitted = ColourTransform(
          dpi, ColourSettings(r.scaleWhole, r.scaleFraction, r.offsetXIndex, r.offsetYIndex));
      for (int k = 0; k < 2; ++k) {
        const BoardPoint p = k == 0 ? kRegistrationTopLeft : kRegistrationBottomRight;
        const CornerReading left = Reading(raised, fitted, p, dpi);
        EXPECT_LT(std::abs(left.dx), 0.2) << dpi << " corner " << k;
        EXPECT_LT(std::abs(left.dy), 0.2) << dpi << " corner " << k;
        EXPECT_NEAR(r.residual[k].dx, left.dx, 1e-9) << "the residual shown is the real one";
        EXPECT_NEAR(r.residual[k].dy, left.dy, 1e-9);
      }
    }
  }
}

TEST(PageTransform, ColourTransformHoldsHandEditedValuesToTheDialogsRanges) {
  const PrintTransform far = ColourTransform(600, ColourSettings(1000, -5, -3, 99));
  const PrintTransform held = ColourTransform(600, ColourSettings(300, 0, 0, 40));
  EXPECT_EQ(far.Scale, held.Scale);
  EXPECT_EQ(far.OffsetX, held.OffsetX);
  EXPECT_EQ(far.OffsetY, held.OffsetY);
  EXPECT_EQ(ColourTransformAt(600, 30000, -3, 99).OffsetY, (40 + 2 * 99) * 600 / 150)
      << "the solver's transform takes any index";
}

}  // namespace
}  // namespace kelmo
