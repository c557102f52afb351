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
