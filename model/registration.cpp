#include "model/registration.h"

#include <cmath>
#include <limits>

#include "model/page_transform.h"

namespace kelmo {
namespace {

constexpr int kScaleMin = 5000;   // 50.00 %
constexpr int kScaleMax = 30099;  // 300.99 %
constexpr int kShiftIndexMin = 0;
constexpr int kShiftIndexMax = 40;
constexpr int kShiftIndexCentre = 20;  // 左右 and 上下 "0"
// Indexes tried beyond the dialog's range, so a reading far off is refused
// as such instead of being held to the nearest end.
constexpr int kSearchMin = -200;
constexpr int kSearchMax = 240;

double ToMillimetres(int pixels, int dpi) { return pixels * 25.4 / dpi; }

// The colour cross of a board point along one axis, in mm on the paper.
double ColourAt(const PrintTransform& t, int axis, BoardPoint p, int dpi) {
  return ToMillimetres(axis == 0 ? t.X(p.x) : t.Y(p.y), dpi);
}

PrintTransform TransformWithShift(int dpi, int scale, int axis, int index) {
  return axis == 0 ? ColourTransformAt(dpi, scale, index, kShiftIndexCentre)
                   : ColourTransformAt(dpi, scale, kShiftIndexCentre, index);
}

}  // namespace

RegistrationResult SolveRegistration(const Settings& current, int dpi, CornerReading topLeft,
                                     CornerReading bottomRight) {
  RegistrationResult result;
  for (double v : {topLeft.dx, topLeft.dy, bottomRight.dx, bottomRight.dy}) {
    if (!std::isfinite(v)) {
      result.refusal = RegistrationRefusal::NotANumber;
      return result;
    }
  }
  const int currentScale = Clamp(current.PrintScaleWhole, kScaleMin / 100, kScaleMax / 100) * 100 +
                           Clamp(current.PrintScaleFraction, 0, 99);
  const int index[2] = {Clamp(current.PrintOffsetXIndex, kShiftIndexMin, kShiftIndexMax),
                        Clamp(current.PrintOffsetYIndex, kShiftIndexMin, kShiftIndexMax)};
  const PrintTransform printed = ColourTransformAt(dpi, currentScale, index[0], index[1]);
  const CornerReading readings[2] = {topLeft, bottomRight};
  const BoardPoint corners[2] = {kRegistrationTopLeft, kRegistrationBottomRight};

  // Where the raised crosses are, in mm on the paper: the colour cross as
  // printed plus the reading.
  double raised[2][2];
  double ratio = 0;
  for (int axis = 0; axis < 2; ++axis) {
    for (int k = 0; k < 2; ++k) {
      const double reading = axis == 0 ? readings[k].dx : readings[k].dy;
      raised[k][axis] = ColourAt(printed, axis, corners[k], dpi) + reading;
    }
    const double colourSpan = ColourAt(printed, axis, corners[1], dpi) -
                              ColourAt(printed, axis, corners[0], dpi);
    ratio += (raised[1][axis] - raised[0][axis]) / colourSpan / 2;
  }
  const double scale = std::round(currentScale * ratio);
  if (!(scale >= kScaleMin && scale <= kScaleMax)) {
    result.refusal = RegistrationRefusal::ScaleOutOfRange;
    return result;
  }
  const int newScale = static_cast<int>(scale);
  result.scaleWhole = newScale / 100;
  result.scaleFraction = newScale % 100;

  int best[2] = {0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    double bestSum = std::numeric_limits<double>::infinity();
    for (int i = kSearchMin; i <= kSearchMax; ++i) {
      const PrintTransform t = TransformWithShift(dpi, newScale, axis, i);
      double sum = 0;
      for (int k = 0; k < 2; ++k) {
        const double e = raised[k][axis] - ColourAt(t, axis, corners[k], dpi);
        sum += e * e;
      }
      if (sum < bestSum) {
        bestSum = sum;
        best[axis] = i;
      }
    }
    if (best[axis] < kShiftIndexMin || best[axis] > kShiftIndexMax) {
      result.refusal = RegistrationRefusal::ShiftOutOfRange;
      return result;
    }
  }
  result.offsetXIndex = best[0];
  result.offsetYIndex = best[1];
  const PrintTransform fitted = ColourTransformAt(dpi, newScale, best[0], best[1]);
  for (int k = 0; k < 2; ++k) {
    result.residual[k].dx = raised[k][0] - ColourAt(fitted, 0, corners[k], dpi);
    result.residual[k].dy = raised[k][1] - ColourAt(fitted, 1, corners[k], dpi);
  }
  return result;
}

Message RegistrationRefusalMessage(RegistrationRefusal r) {
  // By RegistrationRefusal, None first.
  static constexpr Phrase kRefusals[] = {
      {"", ""},
      {"a reading is not a number", "読み取った値を数で入力してください。"},
      {"the scale would leave 50.00 to 300.99 %; check the readings",
       "倍率が 50.00～300.99％ の範囲を外れます。読み取った値を確かめてください。"},
      {"the shift would exceed 20 steps; check the readings",
       "位置のずれが ±20 を超えます。読み取った値を確かめてください。"},
  };
  if (r == RegistrationRefusal::None) return Message();
  return Message(kRefusals[static_cast<int>(r)]);
}

}  // namespace kelmo
