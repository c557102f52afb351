#include "io/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/temp_folder.h"

namespace kelmo {
namespace {

using test::FileText;
using test::PutFile;
using test::TempFolder;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(AtomicWrite, PermissionBits) {
  const struct {
    const char* name;
    mode_t umask;
    int oldMode;  // -1: no old file
    mode_t expected;
  } cases[] = {
      {"new file, umask 022", 022, -1, 0644},
      {"new file, umask 077", 077, -1, 0600},
      {"replaced file keeps 0640", 022, 0640, 0640},
      {"replaced file keeps 0604 under umask 077", 077, 0604, 0604},
  };
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  for (const auto& c : cases) {
    const std::string path = folder.Path("f.kel");
    unlink(path.c_str());
    if (c.oldMode >= 0) {
      PutFile(path, "old");
      chmod(path.c_str(), static_cast<mode_t>(c.oldMode));
    }
    const mode_t saved = umask(c.umask);
    const bool ok = WriteFileAtomically(path, "new");
    umask(saved);
    ASSERT_TRUE(ok) << c.name;
    EXPECT_EQ(FileText(path), "new") << c.name;
    EXPECT_EQ(ModeOf(path), c.expected) << c.name;
  }
}

TEST(AtomicWrite, SymbolicLinkStays) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  mkdir(folder.Path("real").c_str(), 0755);
  PutFile(folder.Path("real/a.kel"), "old");
  ASSERT_EQ(symlink("real/a.kel", folder.Path("link.kel").c_str()), 0);

  ASSERT_TRUE(WriteFileAtomically(folder.Path("link.kel"), "new"));
  struct stat st {};
  ASSERT_EQ(lstat(folder.Path("link.kel").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
  EXPECT_EQ(FileText(folder.Path("real/a.kel")), "new");
  EXPECT_EQ(TempFolder::ListingOf(folder.Path("real")), "a.kel") << "leftover temporary";
}

TEST(WholeFileRead, KeepsEveryByteAndRefusesFolders) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string bytes("51\r\n\0\xff end", 10);
  PutFile(folder.Path("b"), bytes);
  std::string got = "unchanged";
  EXPECT_TRUE(ReadWholeFile(folder.Path("b"), got));
  EXPECT_EQ(got, bytes);

  for (const std::string& bad : {folder.path(), folder.Path("missing")}) {
    got = "unchanged";
    EXPECT_FALSE(ReadWholeFile(bad, got)) << bad;
    EXPECT_EQ(got, "unchanged") << bad;
  }
}

}  // namespace
}  // namespace kelmo
