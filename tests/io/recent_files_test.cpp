// The list behind 最近使ったファイル: newest first, each file once, eight at
// most, one path a line in its file; what cannot be a line is not kept and
// a list that cannot be read is an empty one.
#include "io/recent_files.h"

#include <gtest/gtest.h>

#include "io/temp_folder.h"

namespace kelmo {
namespace {

using List = std::vector<std::string>;

TEST(RecentFilesTest, NewestFirstOnceAndEightAtMost) {
  const List eight{"/a/1.kel", "/a/2.kel", "/a/3.kel", "/a/4.kel", "/a/5.sgf", "/a/6.kel", "/a/7.kel", "/a/8.kel"};
  const struct {
    const char* what;
    List before;
    std::string added;
    List expected;
  } cases[] = {
      {"into an empty list", {}, "/a/x.kel", {"/a/x.kel"}},
      {"again: moved to the top, not twice", {"/a/1.kel", "/a/x.kel", "/a/2.kel"}, "/a/x.kel",
       {"/a/x.kel", "/a/1.kel", "/a/2.kel"}},
      {"a ninth: the oldest goes", eight, "/a/9.kel",
       {"/a/9.kel", "/a/1.kel", "/a/2.kel", "/a/3.kel", "/a/4.kel", "/a/5.sgf", "/a/6.kel", "/a/7.kel"}},
      {"a name with a line end cannot be a line", {"/a/1.kel"}, "/a/two\nlines.kel", {"/a/1.kel"}},
      {"nothing", {"/a/1.kel"}, "", {"/a/1.kel"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WithRecentFile(c.before, c.added), c.expected) << c.what;
  EXPECT_EQ(WithoutRecentFile({"/a/1.kel", "/a/2.kel"}, "/a/1.kel"), List{"/a/2.kel"});
}

TEST(RecentFilesTest, KeptOneALineInAFolderMadeForIt) {
  test::TempFolder dir;
  const std::string list = dir.Path("config/kelmo-ruvo/recent-files");
  EXPECT_TRUE(ReadRecentFiles(list).empty()) << "none yet";
  // Bytes as the system gave them, not necessarily UTF-8.
  const List kept{"/home/u/\xe7\x9b\xa4.kel", "/home/u/\xff-latin1.sgf"};
  ASSERT_TRUE(WriteRecentFiles(list, kept));
  EXPECT_EQ(test::FileText(list), "/home/u/\xe7\x9b\xa4.kel\n/home/u/\xff-latin1.sgf\n");
  EXPECT_EQ(ReadRecentFiles(list), kept);

  // A list edited by hand: empty lines, a repeat and too many lines.
  test::PutFile(list, "/1\n\n/2\n/1\n/3\n/4\n/5\n/6\n/7\n/8\n/9\n");
  EXPECT_EQ(ReadRecentFiles(list), (List{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}));
  EXPECT_TRUE(ReadRecentFiles(dir.path()).empty()) << "a folder is no list";
}

}  // namespace
}  // namespace kelmo
