#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/file_access.h"
#include "io/temp_folder.h"

namespace kelmo {
namespace {

using test::FileText;
using test::PutFile;
using test::TempFolder;

TEST(AtomicFileBatch, PutsEveryFileInPlaceOnCommitAndNothingBefore) {
  TempFolder dir;
  ASSERT_TRUE(dir.ok());
  PutFile(dir.Path("old.kel"), "old");
  ::chmod(dir.Path("old.kel").c_str(), 0640);
  AtomicFileBatch batch;
  ASSERT_TRUE(batch.Add(dir.Path("a.kel"), "first"));
  ASSERT_TRUE(batch.Add(dir.Path("old.kel"), "replaced"));
  // Before the commit the targets are as they were.
  EXPECT_EQ(FileText(dir.Path("old.kel")), "old");
  EXPECT_FALSE(std::filesystem::exists(dir.Path("a.kel")));
  const std::vector<int> results = batch.Commit();
  EXPECT_EQ(results, (std::vector<int>{0, 0}));
  EXPECT_EQ(FileText(dir.Path("a.kel")), "first");
  EXPECT_EQ(FileText(dir.Path("old.kel")), "replaced");
  struct stat st;
  ASSERT_EQ(::stat(dir.Path("old.kel").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(TempFolder::ListingOf(dir.path()), "a.kel old.kel");
}

// A name free when the batch looked is created without replacing anything;
// whatever another program put there before the commit is looked at as any
// target: a file replaced with its mode kept, one the user keeps, a folder
// or a FIFO left as it is. No temporary stays.
TEST(AtomicFileBatch, ANameTakenBeforeTheCommitIsLookedAtAsAnyTarget) {
  struct Case {
    const char* what;
    void (*take)(const std::string& path);
    int result;
    bool replaced;
  };
  const Case cases[] = {
      {"a file", [](const std::string& p) { PutFile(p, "theirs"), ::chmod(p.c_str(), 0640); }, 0, true},
      {"a file kept", [](const std::string& p) { PutFile(p, "theirs"), ::chmod(p.c_str(), 0444); }, EACCES, false},
      {"a folder", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, EISDIR, false},
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, EEXIST, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    AtomicFileBatch batch;
    ASSERT_TRUE(batch.Add(dir.Path("free.kel"), "ours"));
    c.take(dir.Path("later.kel"));  // after the batch looked, before its Add
    ASSERT_TRUE(batch.Add(dir.Path("later.kel"), "ours too"));
    EXPECT_EQ(batch.Commit(), (std::vector<int>{0, c.result}));
    EXPECT_EQ(FileText(dir.Path("free.kel")), "ours");
    struct stat st;
    ASSERT_EQ(::stat(dir.Path("later.kel").c_str(), &st), 0);
    if (c.replaced) {
      EXPECT_EQ(FileText(dir.Path("later.kel")), "ours too");
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    } else if (S_ISREG(st.st_mode)) {
      EXPECT_EQ(FileText(dir.Path("later.kel")), "theirs");
    }
    EXPECT_EQ(TempFolder::ListingOf(dir.path()), "free.kel later.kel");
  }
}

TEST(AtomicFileBatch, RefusalsAndAbandonedBatchesLeaveNothingBehind) {
  TempFolder dir;
  ASSERT_TRUE(dir.ok());
  PutFile(dir.Path("kept.kel"), "kept");
  ::chmod(dir.Path("kept.kel").c_str(), 0444);  // the user keeps it
  ASSERT_EQ(::mkdir(dir.Path("folder.kel").c_str(), 0755), 0);
  {
    AtomicFileBatch batch;
    int error = 0;
    EXPECT_FALSE(batch.Add(dir.Path("kept.kel"), "lost", &error));
    EXPECT_EQ(error, EACCES);
    EXPECT_FALSE(batch.Add(dir.Path("no/such/folder/x.kel"), "x", &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(batch.Add(dir.Path("folder.kel"), "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(batch.Add(dir.Path("never.kel"), "never"));
    EXPECT_EQ(batch.size(), 1u);
  }  // not committed
  EXPECT_EQ(FileText(dir.Path("kept.kel")), "kept");
  EXPECT_EQ(TempFolder::ListingOf(dir.path()), "folder.kel kept.kel");
}

}  // namespace
}  // namespace kelmo
