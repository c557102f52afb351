// Registration of the colour print on the tactile print: the board points
// the registration sheets mark, and the solver that turns the user's four
// readings into 倍率, 左右 and 上下.
#pragma once

#include <array>

#include "model/phrase.h"
#include "model/settings.h"

namespace kelmo {

struct BoardPoint {
  int x = 0;
  int y = 0;
};

// The first and the last intersection of a 九路盤 at the default top
// margin, and the centre between them.
constexpr BoardPoint kRegistrationTopLeft{70, 160};
constexpr BoardPoint kRegistrationBottomRight{550, 640};
constexpr BoardPoint kRegistrationCentre{310, 400};
constexpr std::array<BoardPoint, 3> kRegistrationPoints = {
    kRegistrationTopLeft, kRegistrationBottomRight, kRegistrationCentre};

// Where the raised cross's centre lies on the colour scales at one corner,
// in millimetres on the paper: plus is right and down.
struct CornerReading {
  double dx = 0;
  double dy = 0;
};

enum class RegistrationRefusal {
  None,
  NotANumber,     // a reading that is no finite number
  ScaleOutOfRange,  // outside 50.00 to 300.99 %
  ShiftOutOfRange,  // beyond 20 steps either way
};

struct RegistrationResult {
  RegistrationRefusal refusal = RegistrationRefusal::None;
  int scaleWhole = 100;
  int scaleFraction = 0;
  int offsetXIndex = 20;
  int offsetYIndex = 20;
  // What is left at each corner with the new values, raised minus colour,
  // in millimetres: [0] top left, [1] bottom right.
  std::array<CornerReading, 2> residual{};
};

// The new 倍率 is the current one times the mean of the horizontal and the
// vertical ratio of the raised crosses' distance to the colour crosses'
// distance, to the nearest hundredth of a percent; at that scale each axis
// takes the 左右 or 上下 index whose errors at the two corners have the least
// sum of squares. current gives the 倍率, 左右 and 上下 the colour sheet was
// printed with; dpi is the colour printer's resolution.
RegistrationResult SolveRegistration(const Settings& current, int dpi, CornerReading topLeft,
                                     CornerReading bottomRight);

// Why the readings were refused; nothing for None.
Message RegistrationRefusalMessage(RegistrationRefusal r);

}  // namespace kelmo
