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

// A name free at Add is created without replacing anything; one that
// another program took before the commit is replaced as any other file, its
// mode kept from what is there at the commit, and no temporary stays.
TEST(AtomicFileBatch, ANameTakenBeforeTheCommitIsReplacedAsAnyFile) {
  TempFolder dir;
  ASSERT_TRUE(dir.ok());
  AtomicFileBatch batch;
  ASSERT_TRUE(batch.Add(dir.Path("free.kel"), "ours"));
  ASSERT_TRUE(batch.Add(dir.Path("taken.kel"), "ours too"));
  PutFile(dir.Path("taken.kel"), "theirs");
  EXPECT_EQ(batch.Commit(), (std::vector<int>{0, 0}));
  EXPECT_EQ(FileText(dir.Path("free.kel")), "ours");
  EXPECT_EQ(FileText(dir.Path("taken.kel")), "ours too");
  EXPECT_EQ(TempFolder::ListingOf(dir.path()), "free.kel taken.kel");
}

TEST(AtomicFileBatch, RefusalsAndAbandonedBatchesLeaveNothingBehind) {
  TempFolder dir;
  ASSERT_TRUE(dir.ok());
  PutFile(dir.Path("kept.kel"), "kept");
  ::chmod(dir.Path("kept.kel").c_str(), 0444);  // the user keeps it
  {
    AtomicFileBatch batch;
    int error = 0;
    EXPECT_FALSE(batch.Add(dir.Path("kept.kel"), "lost", &error));
    EXPECT_EQ(error, EACCES);
    EXPECT_FALSE(batch.Add(dir.Path("no/such/folder/x.kel"), "x", &error));
    EXPECT_EQ(error, ENOENT);
    ASSERT_EQ(::mkdir(dir.Path("folder.kel").c_str(), 0755), 0);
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
