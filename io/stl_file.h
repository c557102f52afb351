// The binary STL file of a relief solid: an 80-byte header, the triangle
// count, then each triangle's normal and corners as little-endian floats in
// millimetres.
#pragma once

#include <string>

#include "model/relief_solid.h"

namespace kelmo {

std::string StlBytes(const ReliefMesh& mesh);

}  // namespace kelmo
