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
  EXPECT_EQ(ReadWholeFile(folder.Path("b"), got), ReadStatus::Ok);
  EXPECT_EQ(got, bytes);

  // Each refusal comes at once, in bounded memory, with its reason; a FIFO
  // without a writer would block a plain open forever and /dev/zero never ends.
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
  const std::string big = folder.Path("big");
  PutFile(big, "");
  ASSERT_EQ(::truncate(big.c_str(), 1 << 30), 0);  // sparse: costs no disk
  const struct {
    std::string path;
    ReadStatus status;
    int error;
  } refusals[] = {
      {folder.path(), ReadStatus::NotAFile, EISDIR},
      {folder.Path("missing"), ReadStatus::CannotOpen, ENOENT},
      {folder.Path("fifo"), ReadStatus::NotAFile, EINVAL},
      {"/dev/zero", ReadStatus::NotAFile, EINVAL},
      {big, ReadStatus::TooLarge, EFBIG},
  };
  for (const auto& r : refusals) {
    got = "unchanged";
    int error = 0;
    EXPECT_EQ(ReadWholeFile(r.path, got, kTextFileLimit, &error), r.status) << r.path;
    EXPECT_EQ(error, r.error) << r.path;
    EXPECT_EQ(got, "unchanged") << r.path;
  }
  PutFile(folder.Path("limit"), std::string(kTextFileLimit, 'x'));
  EXPECT_EQ(ReadWholeFile(folder.Path("limit"), got), ReadStatus::Ok) << "a file at the limit is read";
}

}  // namespace
}  // namespace kelmo
