// The 3MF model of a relief solid as a 3MF reader counts it: by vertex
// index, not by the corners' places. Each place is one vertex, and every
// edge is shared by exactly two triangles running it opposite ways, so the
// mesh is closed without a reader's own repair.
#include "io/three_mf_file.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace kelmo {
namespace {

struct ReadModel {
  std::vector<std::tuple<std::string, std::string, std::string>> vertices;
  std::vector<std::array<long, 3>> triangles;
};

ReadModel Read(const std::string& xml) {
  ReadModel m;
  static const std::regex vertex(R"re(<vertex x="([^"]+)" y="([^"]+)" z="([^"]+)"/>)re");
  static const std::regex triangle(R"re(<triangle v1="(\d+)" v2="(\d+)" v3="(\d+)"/>)re");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), vertex); it != std::sregex_iterator(); ++it)
    m.vertices.emplace_back((*it)[1], (*it)[2], (*it)[3]);
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), triangle); it != std::sregex_iterator(); ++it)
    m.triangles.push_back({std::stol((*it)[1]), std::stol((*it)[2]), std::stol((*it)[3])});
  return m;
}

Diagram Sampler() {
  Diagram d;
  d.BoardKind = 51;
  d.TopMargin = 160;
  const int codes[] = {kBlack, kWhite, kStar, 101, 110};
  for (int k = 0; k < 5; ++k) d.Grid[0][k][k % 3] = codes[k];
  d.BrailleCells[0] = {60, 60, 63};
  d.BrailleCellCount = 1;
  return d;
}

// Edges that are not run once each way by the triangles, by vertex index.
int UnmatchedEdges(const ReadModel& m) {
  std::map<std::pair<long, long>, int> edges;  // each directed edge, counted
  for (const auto& t : m.triangles)
    for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
  int unmatched = 0;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    unmatched += count != 1 || back == edges.end() || back->second != 1;
  }
  return unmatched;
}

// A tetrahedron whose four faces each have corners of their own, as a mesh
// closed by places only: twelve corners, four places.
ReliefMesh LooseTetrahedron() {
  const std::array<float, 3> p[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
  const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
  ReliefMesh mesh;
  for (const auto& f : faces) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int k : f) mesh.vertices.push_back(p[k]);
    mesh.triangles.push_back({first, first + 1, first + 2});
  }
  return mesh;
}

TEST(ThreeMfModel, EachPlaceIsOneVertexAndEveryEdgeIsSharedOppositeWays) {
  ReliefMesh sheet;
  ASSERT_TRUE(BuildReliefMesh(Sampler(), Settings(), ReliefOptions(), sheet));
  const struct {
    const char* what;
    ReliefMesh mesh;
    std::size_t places;
  } cases[] = {{"a sheet's solid", sheet, 0}, {"corners of their own", LooseTetrahedron(), 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string xml = ThreeMfModel(c.mesh);
    EXPECT_NE(xml.find("<model unit=\"millimeter\""), std::string::npos);
    const ReadModel m = Read(xml);
    ASSERT_EQ(m.triangles.size(), c.mesh.triangles.size());
    const std::set<std::tuple<std::string, std::string, std::string>> places(m.vertices.begin(), m.vertices.end());
    EXPECT_EQ(places.size(), m.vertices.size()) << "a place written twice";
    if (c.places != 0) {
      EXPECT_EQ(m.vertices.size(), c.places);
    }
    for (const auto& t : m.triangles) {
      for (long v : t) ASSERT_LT(v, static_cast<long>(m.vertices.size()));
      EXPECT_TRUE(t[0] != t[1] && t[1] != t[2] && t[0] != t[2]) << "a triangle without area";
    }
    EXPECT_EQ(UnmatchedEdges(m), 0) << "edges not run once each way";
  }
}

}  // namespace
}  // namespace kelmo
