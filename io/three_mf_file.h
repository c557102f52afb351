// The 3MF file of a relief solid: an OPC package (a ZIP archive) holding
// the content types, the package's relationship to its model, and the
// model itself: one mesh object in millimetres, built once. Corners at the
// same place are one vertex, so the mesh is closed as 3MF readers count it
// (by vertex, where STL readers match coordinates).
#pragma once

#include <string>

#include "model/relief_solid.h"

namespace kelmo {

// The model part's XML.
std::string ThreeMfModel(const ReliefMesh& mesh);

// The whole file; empty when it cannot be packed.
std::string ThreeMfBytes(const ReliefMesh& mesh);

}  // namespace kelmo
