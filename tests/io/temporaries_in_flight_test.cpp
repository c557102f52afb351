#include "io/temporaries_in_flight.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/temp_folder.h"

namespace kelmo {
namespace {

using test::PutFile;
using test::TempFolder;

// A folder import stages tens of thousands of temporaries at once: a signal
// takes every one still remembered, and none that was forgotten, also where
// a forgotten slot was taken again.
TEST(TemporaryFileTable, RemovesEveryRememberedFileAndNoForgottenOne) {
  TempFolder dir;
  ASSERT_TRUE(dir.ok());
  constexpr int kStaged = 30000;  // more than one batch of a folder import
  TemporaryFileTable table;
  std::vector<std::size_t> slots;
  for (int k = 0; k < kStaged; ++k) {
    const std::string path = dir.Path(".t" + std::to_string(k));
    slots.push_back(table.Remember(path));
    ASSERT_NE(slots.back(), TemporaryFileTable::kNotHeld) << k;
    PutFile(path, "x");
  }
  // Renamed away: forgotten, and a file of that name is someone else's.
  for (int k = 0; k < kStaged; k += 3) table.Forget(slots[static_cast<std::size_t>(k)]);
  const std::string again = dir.Path(".again");
  ASSERT_EQ(table.Remember(again), slots[0]) << "a forgotten slot is taken again";
  PutFile(again, "x");
  table.Forget(TemporaryFileTable::kNotHeld);  // nothing
  table.RemoveAll();
  for (int k = 0; k < kStaged; ++k)
    ASSERT_EQ(std::filesystem::exists(dir.Path(".t" + std::to_string(k))), k % 3 == 0) << k;
  EXPECT_FALSE(std::filesystem::exists(again));
}

}  // namespace
}  // namespace kelmo
