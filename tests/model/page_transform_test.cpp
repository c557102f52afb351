// The print mapping lands on the very pixel the extended-precision formula
// gives: whole board units (in integers) and fractions through X and Y, the
// relief dots' edges through Truncated, for every printer resolution and
// colour scale the pages are drawn at, on both sides of zero and at the
// whole-number edges where a rounding would show.
#include "model/page_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo {
namespace {

// The formula the pages were always drawn with.
int Reference(long double u, float scale, int offset) {
  return static_cast<int>(std::trunc(u * static_cast<long double>(scale) + offset));
}

std::vector<std::pair<std::string, PrintTransform>> Transforms() {
  std::vector<std::pair<std::string, PrintTransform>> all;
  for (int dpi : {10, 72, 96, 97, 150, 203, 300, 360, 600, 720, 1200, 2400}) {
    all.emplace_back("tactile " + std::to_string(dpi), TactileTransform(dpi));
    for (int hundredths : {5000, 9999, 10000, 10037, 12345, 29999, 30000})
      all.emplace_back("colour " + std::to_string(dpi) + " at " + std::to_string(hundredths),
                       ColourTransformAt(dpi, hundredths, hundredths % 41, hundredths % 37));
  }
  // Scales no page has, where the integer route must step aside.
  all.emplace_back("tiny scale", PrintTransform{1e-12f, 3, -4});
  all.emplace_back("huge scale", PrintTransform{3e9f, 0, 0});
  all.emplace_back("negative scale", PrintTransform{-7.2f, 100, 100});
  return all;
}

TEST(PrintTransformTest, WholeUnitsLandWhereTheExtendedFormulaPutsThem) {
  std::vector<int> units;
  for (int u = -1500; u <= 1500; ++u) units.push_back(u);
  for (int u : {-1000000, -65537, 65537, 999983, 1 << 20}) units.push_back(u);
  for (const auto& [name, t] : Transforms()) {
    int wrong = 0;
    for (int u : units) {
      wrong += t.X(u) != Reference(u, t.Scale, t.OffsetX);
      wrong += t.Y(u) != Reference(u, t.Scale, t.OffsetY);
      wrong += t.Scaled(u) != Reference(u, t.Scale, 0);
      // The colour page's dot edges and a numbered stone's square.
      for (long double part : {-1.9L, 1.9L, 4.9L, 8.7L, 14.1L, 17.9L, 27.0L * 0.55f, 27.0L * 0.7f}) {
        wrong += t.X(u + part) != Reference(u + part, t.Scale, t.OffsetX);
        wrong += t.Y(u - part) != Reference(u - part, t.Scale, t.OffsetY);
      }
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST(PrintTransformTest, DotEdgesAndFractionsLandWhereTheExtendedSumPutsThem) {
  // The edges the relief dots are drawn at, then values at and a hair on
  // either side of whole numbers, where the double route must give way;
  // each added to printer pixels as the dots are placed.
  std::vector<long double> edges;
  for (long double offset : {-1.9L, 1.9L, 6.8L - 1.9L, 6.8L + 1.9L, 8.0L - 1.9L, 8.0L + 1.9L,
                             16.0L - 1.9L, 16.0L + 1.9L})
    for (const auto& entry : Transforms()) edges.push_back(offset * entry.second.Scale);
  for (long double whole : {-3.0L, -1.0L, 0.0L, 1.0L, 2.0L, 57.0L})
    for (long double hair : {0.0L, 1e-15L, -1e-15L, 1e-7L, -1e-7L, 5e-7L, -5e-7L, 0.5L})
      edges.push_back(whole + hair);
  edges.push_back(3e7L);
  edges.push_back(-3e7L + 0.25L);
  int wrong = 0;
  for (std::int64_t origin : {std::int64_t{-70000}, std::int64_t{-58}, std::int64_t{-3}, std::int64_t{-1},
                              std::int64_t{0}, std::int64_t{1}, std::int64_t{240}, std::int64_t{4960},
                              std::int64_t{1} << 30, -(std::int64_t{1} << 30) + 100}) {
    for (long double f : edges) {
      const long double sum = static_cast<long double>(origin) + f;
      if (Truncated(sum) != static_cast<int>(std::trunc(sum))) {
        ++wrong;
        ADD_FAILURE() << "origin " << origin << " edge " << static_cast<double>(f);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kelmo
