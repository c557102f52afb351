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
#include "model/relief_options.h"
#include "model/settings.h"

namespace kelmo {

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

}  // namespace kelmo
