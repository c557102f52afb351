// The tactile page as a solid for a 3D printer: a base plate with every
// raised part of the page standing on it at the height the relief printer
// would give it (its strength level times the height of a level). Braille
// dots are rounded domes, stones and the other parts flat-topped, lines
// ridges. The parts stand apart on the plate, so the solid's surface is
// one closed mesh without crossings.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/diagram.h"
#include "model/settings.h"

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

// A triangle mesh in millimetres, z up, the plate's underside at z = 0;
// each triangle's corners counter-clockwise seen from outside.
struct ReliefMesh {
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::array<std::uint32_t, 3>> triangles;
  double widthMm = 0;
  double depthMm = 0;
};

// The solid of d's tactile page. False (the mesh empty) when it could not
// be built.
bool BuildReliefMesh(const Diagram& d, const Settings& s, const ReliefOptions& options, ReliefMesh& mesh);

// The braille dots' domes: 1.5 mm across, 0.6 mm high at the braille
// strength's default level and default level height, in proportion to
// both otherwise.
constexpr double kDomeBaseMm = 1.5;
constexpr double kDomeHeightMm = 0.6;

}  // namespace kelmo
