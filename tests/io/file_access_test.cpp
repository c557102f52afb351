#include "io/file_access.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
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

// Root rewriting a user's file (an administrator's batch, a tool run with
// sudo) hands it back as it was: the user's owner, group and bits.
TEST(AtomicWrite, ARewrittenFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string path = folder.Path("users.kel");
  PutFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(FileText(path), "new");
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A FIFO is written in place once its reader comes, also when the reader
// opens it only after the write began; it stays a FIFO.
TEST(AtomicWrite, AFifoTakesTheBytesWhenItsReaderComes) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string fifo = folder.Path("pipe.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int toParent[2];
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t reader = fork();
  if (reader == 0) {
    ::usleep(200 * 1000);  // the write is waiting by now
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    char buffer[64];
    const ssize_t n = fd < 0 ? -1 : ::read(fd, buffer, sizeof buffer);
    if (n > 0 && ::write(toParent[1], buffer, static_cast<std::size_t>(n)) != n) _exit(1);
    _exit(0);
  }
  ASSERT_GT(reader, 0);
  ::close(toParent[1]);
  int error = 0;
  EXPECT_TRUE(WriteFileAtomically(fifo, "bytes", &error)) << SystemReason(error);
  ::waitpid(reader, nullptr, 0);
  char got[16] = {};
  EXPECT_EQ(::read(toParent[0], got, sizeof got), 5);
  EXPECT_STREQ(got, "bytes");
  ::close(toParent[0]);
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(TempFolder::ListingOf(folder.path()), "pipe.png");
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

TEST(AtomicWrite, RefusesFilesWithoutWritePermission) {
  // Renaming over a file needs only the folder's permission, and root passes
  // every access check; the file's own bits must still protect it.
  const struct {
    mode_t mode;
    bool replaced;
  } cases[] = {
      {0444, false}, {0400, false}, {0555, false}, {0000, false},
      {0644, true},  {0200, true},  {0640, true},
  };
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  for (const auto& c : cases) {
    const std::string path = folder.Path("kept.kel");
    unlink(path.c_str());
    PutFile(path, "old");
    chmod(path.c_str(), c.mode);
    int error = 0;
    EXPECT_EQ(WriteFileAtomically(path, "new", &error), c.replaced) << std::oct << c.mode;
    chmod(path.c_str(), 0600);
    EXPECT_EQ(FileText(path), c.replaced ? "new" : "old") << std::oct << c.mode;
    EXPECT_EQ(error, c.replaced ? 0 : EACCES) << std::oct << c.mode;
    EXPECT_EQ(TempFolder::ListingOf(folder.path()), "kept.kel") << std::oct << c.mode;
  }
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicWrite, RemovesStaleTemporariesOfEndedProcessesOnly) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {".kelmo-" + ended + "-0123abcd", true},
      {".kelmo-" + running + "-0123abcd", false},  // its save may be under way
      {".kelmo-" + own + "-0123abcd", false},
      {".kelmo-" + ended + "-0123abcd.kel", false},  // not a name we make
      {".kelmo-" + ended + "-0123ABCD", false},
      {".kelmo-" + ended + "-0123abc", false},
      {".kelmo--0123abcd", false},
      {"kelmo-" + ended + "-0123abcd", false},
      {".kelmo-notes", false},
  };
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  for (const auto& c : cases) PutFile(folder.Path(c.name), "x");
  ASSERT_TRUE(WriteFileAtomically(folder.Path("a.kel"), "new"));
  for (const auto& c : cases)
    EXPECT_EQ(access(folder.Path(c.name).c_str(), F_OK) != 0, c.removed) << c.name;
}

TEST(AtomicWrite, SavesKilledMidwayLeaveNeitherHalfFilesNorLeftovers) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string path = folder.Path("a.kel");
  const std::string versions[] = {std::string(1 << 20, 'A'), std::string(1 << 20, 'B')};
  PutFile(path, versions[0]);
  std::mt19937 random(7);
  constexpr int kKills = 60;
  int leftovers = 0;
  for (int k = 0; k < kKills; ++k) {
    const pid_t child = fork();
    if (child == 0) {
      for (int n = 0;; ++n) WriteFileAtomically(path, versions[n % 2]);
    }
    ASSERT_GT(child, 0);
    usleep(1000 + random() % 20000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string text = FileText(path);
    ASSERT_TRUE(text == versions[0] || text == versions[1])
        << "kill " << k << " left " << text.size() << " bytes under the file's name";
    const std::string listing = TempFolder::ListingOf(folder.path());
    leftovers += static_cast<int>(std::count(listing.begin(), listing.end(), ' '));
  }
  // Only a kill between naming the finished file and the rename leaves one
  // (a plain temporary file left one after most kills); on a loaded machine
  // that window is wider, so the bound leaves room.
  EXPECT_LE(leftovers, kKills / 4) << "temporary files left by " << kKills << " kills";
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(TempFolder::ListingOf(folder.path()), "a.kel") << "stale ones removed";
}

// Contents made while they are written: the target changes only once the
// producer has made them all and every piece is on disk; a producer that
// gives up or a piece the file system refuses leaves the old file and no
// temporary file.
TEST(AtomicWrite, StreamedContentsReplaceTheFileOnlyWhenWhole) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string path = folder.Path("book.pdf");
  const std::string piece(300000, 'p');
  const struct {
    const char* what;
    int pieces;        // the producer hands on this many
    bool finishes;     // then says it made them all
    long sizeLimit;    // RLIMIT_FSIZE of the writing process, 0 for none
    int error;         // 0 when the file is replaced
  } cases[] = {
      {"every piece made", 5, true, 0, 0},
      {"the producer gives up", 2, false, 0, ECANCELED},
      {"a piece beyond the file-size limit", 5, true, 1000000, EFBIG},
  };
  for (const auto& c : cases) {
    PutFile(path, "old");
    // In a process of its own: the limit is the process's.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(c.sizeLimit), static_cast<rlim_t>(c.sizeLimit)};
      if (c.sizeLimit > 0 && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
      int error = 0;
      bool refused = false;
      const bool ok = WriteStreamAtomically(path, [&](const ContentWriter& write) {
        for (int k = 0; k < c.pieces; ++k) refused = refused || !write(piece);
        return c.finishes && !refused;
      }, &error);
      _exit(ok ? 0 : error == 0 ? 101 : error);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), c.error) << c.what;
    const std::string text = FileText(path);
    if (c.error == 0) {
      EXPECT_EQ(text.size(), piece.size() * static_cast<size_t>(c.pieces)) << c.what;
      EXPECT_EQ(text.find_first_not_of('p'), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(text, "old") << c.what << ": the old file stays";
    }
    EXPECT_EQ(TempFolder::ListingOf(folder.path()), "book.pdf") << c.what << ": no temporary left";
  }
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
