// What the relief solid is made with: the plate's thickness, the height of a
// strength level and the area; read by the plan and by the solid alike.
#pragma once

namespace kelmo {

enum class ReliefArea {
  kContent,  // the boards and the braille with a 5 mm border
  kPage,     // the whole paper
};

struct ReliefOptions {
  double baseMm = 1.2;        // the plate's thickness
  double mmPerLevel = 0.15;   // strength 10 would stand 1.5 mm
  ReliefArea area = ReliefArea::kContent;
  double paperWidthMm = 210;  // the paper of the page area (A4 upright)
  double paperHeightMm = 297;
};

// The ranges the command line and the dialog take.
constexpr double kReliefBaseMin = 0.4, kReliefBaseMax = 10;
constexpr double kReliefLevelMin = 0.01, kReliefLevelMax = 1;

// The braille dots' domes: 1.5 mm across, 0.6 mm high at the braille
// strength's default level and default level height, in proportion to
// both otherwise.
constexpr double kDomeBaseMm = 1.5;
constexpr double kDomeHeightMm = 0.6;

}  // namespace kelmo
