// Whether a file still holds what this program last read or wrote there.
#include "io/file_snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "io/file_access.h"
#include "temp_folder.h"

namespace kelmo {
namespace {

TEST(FileSnapshot, ChangedOnDiskWhenTheBytesDifferOrCannotBeRead) {
  const std::string held = "51\r\n1 0 0 \r\n0\r\n\r\n160";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> meanwhile;
    bool changed;
  } cases[] = {
      {"untouched", [](const std::string&) {}, false},
      {"written again with the same bytes",
       [&](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, held)); }, false},
      {"removed: nothing to lose", [](const std::string& p) { ::unlink(p.c_str()); }, false},
      {"one byte other", [](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, "51\r\n2 0 0 \r\n0\r\n\r\n160")); }, true},
      {"one byte more", [&](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, held + "0")); }, true},
      {"emptied", [](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, "")); }, true},
      {"a folder now",
       [](const std::string& p) {
         ::unlink(p.c_str());
         ::mkdir(p.c_str(), 0755);
       },
       true},
      {"larger than any diagram",
       [](const std::string& p) { ASSERT_TRUE(WriteFileAtomically(p, std::string(kTextFileLimit + 1, '0'))); },
       true},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.Path("a.kel");
    ASSERT_TRUE(WriteFileAtomically(path, held));
    const FileSnapshot snapshot(held);
    c.meanwhile(path);
    EXPECT_EQ(snapshot.ChangedOnDisk(path), c.changed) << c.what;
  }
}

}  // namespace
}  // namespace kelmo
