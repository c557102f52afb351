/*
 * Writes a relief mesh as binary STL into one string, with a 50-byte record per triangle whose
 * normal is worked out from its corners. Every number goes through PutUint32, whose shifts make
 * the byte order independent of the machine.
 */
#include "io/stl_file.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kelmo {

namespace {

void PutUint32(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

void PutFloat(std::string& out, float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  PutUint32(out, bits);
}

}  // namespace

std::string StlBytes(const ReliefMesh& mesh) {
  std::string out;
  out.reserve(84 + 50 * mesh.triangles.size());
  std::string header = "Kelmo Ruvo relief, millimetres";
  // Exactly 80 bytes, since readers find the triangle count by its position.
  header.resize(80, ' ');
  out += header;
  PutUint32(out, static_cast<std::uint32_t>(mesh.triangles.size()));
  for (const auto& t : mesh.triangles) {
    const auto& a = mesh.vertices[t[0]];
    const auto& b = mesh.vertices[t[1]];
    const auto& c = mesh.vertices[t[2]];
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double v[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
    // The cross product of two edges: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A triangle without area gets a zero normal instead of a division by zero.
    for (double& x : n) x = length > 0 ? x / length : 0;
    for (double x : n) PutFloat(out, static_cast<float>(x));
    for (const auto* corner : {&a, &b, &c})
      for (float x : *corner) PutFloat(out, x);
    out.push_back(0);
    out.push_back(0);
  }
  return out;
}

}  // namespace kelmo
