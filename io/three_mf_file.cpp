/*
 * Builds the 3MF package for a mesh. ThreeMfModel merges vertices with the same coordinates, then
 * writes the kept ones and the triangles with their corners renumbered; ThreeMfBytes zips that XML
 * with two fixed parts. Triangles refer to vertices by position in the written list, so the vertex
 * order and the renumbering must stay in step.
 */
#include "io/three_mf_file.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "io/zip_archive.h"

namespace kelmo {

namespace {

constexpr std::string_view kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/>"
    "</Types>\n";

// Target must match the name ThreeMfBytes gives the model's entry, or a reader cannot find the
// model.
constexpr std::string_view kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
    "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>"
    "</Relationships>\n";

// A vertex's coordinates as raw float bits, the key for merging: only exactly equal places meet,
// with no tolerance.
struct Corner {
  std::uint32_t bits[3];
  bool operator==(const Corner& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
};

// Hashes the same bits that operator== compares, so equal corners have equal hashes, as
// unordered_map requires.
struct CornerHash {
  std::size_t operator()(const Corner& c) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t b : c.bits) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

Corner CornerOf(const std::array<float, 3>& v) {
  Corner c{};
  for (int k = 0; k < 3; ++k) {
    const float x = v[k] == 0.0f ? 0.0f : v[k];  // -0 and 0 are one place
    std::memcpy(&c.bits[k], &x, sizeof x);
  }
  return c;
}

// to_chars ignores the locale and writes a float in the shortest form that reads back as the same
// value, so different coordinates stay different. On an error nothing is appended.
template <typename Number>
void Append(std::string& out, Number n) {
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

std::string ThreeMfModel(const ReliefMesh& mesh) {
  // Each place once, in the order it is first met.
  std::unordered_map<Corner, std::uint32_t, CornerHash> index;
  index.reserve(mesh.vertices.size());
  std::vector<std::uint32_t> merged(mesh.vertices.size());
  std::vector<std::uint32_t> kept;
  for (std::size_t k = 0; k < mesh.vertices.size(); ++k) {
    // emplace leaves an existing entry alone, so a repeated place gets its first number: vertices
    // A, B, A give kept {0, 1} and merged {0, 1, 0}.
    const auto [at, added] = index.emplace(CornerOf(mesh.vertices[k]), static_cast<std::uint32_t>(kept.size()));
    if (added) kept.push_back(static_cast<std::uint32_t>(k));
    merged[k] = at->second;
  }
  std::string out;
  out.reserve(64 * kept.size() + 48 * mesh.triangles.size() + 512);
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<model unit=\"millimeter\" xml:lang=\"en-US\" "
      "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">\n"
      "<metadata name=\"Application\">Kelmo Ruvo</metadata>\n"
      "<resources>\n<object id=\"1\" type=\"model\">\n<mesh>\n<vertices>\n";
  for (std::uint32_t k : kept) {
    const auto& v = mesh.vertices[k];
    out += "<vertex x=\"";
    Append(out, v[0]);
    out += "\" y=\"";
    Append(out, v[1]);
    out += "\" z=\"";
    Append(out, v[2]);
    out += "\"/>\n";
  }
  out += "</vertices>\n<triangles>\n";
  for (const auto& t : mesh.triangles) {
    out += "<triangle v1=\"";
    Append(out, merged[t[0]]);
    out += "\" v2=\"";
    Append(out, merged[t[1]]);
    out += "\" v3=\"";
    Append(out, merged[t[2]]);
    out += "\"/>\n";
  }
  out += "</triangles>\n</mesh>\n</object>\n</resources>\n<build>\n<item objectid=\"1\"/>\n</build>\n</model>\n";
  return out;
}

std::string ThreeMfBytes(const ReliefMesh& mesh) {
  // Held in a variable because the zip entry only views its contents, which must live until
  // ZipArchive returns.
  const std::string model = ThreeMfModel(mesh);
  return ZipArchive({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", kRelationships}, {"3D/3dmodel.model", model}});
}

}  // namespace kelmo
