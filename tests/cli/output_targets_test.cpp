// What every writing verb does with an output that is already there and is
// not an ordinary file: a device or a FIFO is written in place and stays
// what it was, a link that leads nowhere is refused, and in a sticky folder
// anyone may write a link of another user is not followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "cli/kelmo_process.h"
#include "io/kel_file.h"

namespace kelmo {
namespace {

// sheet.kel in folder: a 五路盤, empty or with one stone in its corner.
bool WriteSheet(const std::string& folder, int corner = kEmpty) {
  Diagram d;
  d.BoardKind = 51;
  d.TopMargin = 160;
  d.Grid[0][0][0] = corner;
  return WriteDiagramFile(folder + "/sheet.kel", d) == FileStatus::Ok;
}

constexpr char kSgf[] = "(;GM[1]FF[4]SZ[19]AB[aa][ba]AW[ab][bb])";

struct Verb {
  const char* name;
  const char* out;      // where the output is, relative to the folder
  const char* command;  // OUT stands for the output argument
  const char* arg;      // what is given as OUT
  bool readsOutput;     // register reads the settings it writes: only a file will do
};

constexpr Verb kVerbs[] = {
    {"export png", "out.png", "$KELMO export sheet.kel OUT", "out.png", false},
    {"export sgf", "out.sgf", "$KELMO export sheet.kel OUT", "out.sgf", false},
    {"print tactile pdf", "out.pdf", "$KELMO print tactile sheet.kel OUT --dpi 10", "out.pdf", false},
    {"print overlay png", "out.png", "$KELMO print overlay sheet.kel OUT --dpi 10", "out.png", false},
    {"calibrate colour", "out.png", "$KELMO calibrate colour OUT --dpi 10", "out.png", false},
    {"book", "out.pdf", "$KELMO book colour OUT sheet.kel --dpi 10", "out.pdf", false},
    {"import into a file", "out.kel", "$KELMO import p.sgf OUT", "out.kel", false},
    {"import into a folder", "outdir/p-01.kel", "$KELMO import p.sgf OUT", "outdir/", false},
    {"register --write", "out.ini",
     "$KELMO register --top-left 0,0 --bottom-right 0,0 --write --settings OUT", "out.ini", true},
};

enum class Expect { WrittenInPlace, Refused, Followed };

struct Target {
  const char* name;
  // Shell lines that make the node at $NODE (and anything else it needs).
  const char* make;
  Expect expect;
  bool needsRoot;  // mknod and giving a link away
};

constexpr Target kTargets[] = {
    {"device node made with mknod", "mknod \"$NODE\" c 1 3", Expect::WrittenInPlace, true},
    {"FIFO", "mkfifo \"$NODE\"", Expect::WrittenInPlace, false},
    {"link to /dev/null", "ln -s /dev/null \"$NODE\"", Expect::WrittenInPlace, false},
    {"dangling link", "ln -s \"$PWD/nowhere/x\" \"$NODE\"", Expect::Refused, false},
    {"link of another user in a sticky folder",
     "ln -s \"$PWD/victim\" \"$NODE\" && chown -h nobody \"$NODE\"", Expect::Refused, true},
    {"the folder owner's own link in a sticky folder", "ln -s \"$PWD/victim\" \"$NODE\"",
     Expect::Followed, false},
};

bool IsSticky(const Target& t) { return std::string(t.name).find("sticky") != std::string::npos; }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(OutputTargets, NodesAreWrittenInPlaceAndForeignOrDanglingLinksRefused) {
  const bool root = ::geteuid() == 0;
  for (const Verb& verb : kVerbs) {
    for (const Target& target : kTargets) {
      if (target.needsRoot && !root) {
        std::printf("skipped (needs root): %s / %s\n", verb.name, target.name);
        continue;
      }
      const std::string what = std::string(verb.name) + " / " + target.name;
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const std::string folder = QFile::encodeName(dir.path()).toStdString();
      ASSERT_TRUE(WriteSheet(folder, kBlack));
      {
        QFile sgf(dir.filePath(QStringLiteral("p.sgf")));
        ASSERT_TRUE(sgf.open(QIODevice::WriteOnly));
        sgf.write(kSgf);
      }
      // In the sticky folder the node itself lies in shared/.
      std::string node = verb.out, arg = verb.arg;
      if (IsSticky(target)) {
        node = "shared/" + node.substr(node.rfind('/') + 1);
        arg = arg.back() == '/' ? "shared/" : "shared/" + arg;
      }
      const std::string nodeFolder = node.substr(0, node.rfind('/') + 1);
      std::string script = "echo 1 2 3 > victim && ";
      if (!nodeFolder.empty()) script += "mkdir -p " + nodeFolder + " && ";
      if (IsSticky(target)) script += "chmod 1777 shared && ";
      script += "NODE=" + node + " && " + target.make + " || exit 99\n";
      // A FIFO's reader, ended by a writer of our own when kelmo opens none.
      script +=
          "if [ -p \"$NODE\" ]; then cat \"$NODE\" > fifo.got & reader=$!; fi\n" +
          Replace(verb.command, "OUT", arg) +
          "\nstatus=$?\n"
          // Our writer stays open until the reader holds the FIFO: closed
          // before cat has opened it, cat would wait for a writer forever.
          "if [ -n \"$reader\" ]; then exec 3<>\"$NODE\"; i=0\n"
          "  while ! readlink /proc/$reader/fd/* 2>/dev/null | grep -qF \"/${NODE##*/}\" &&\n"
          "        kill -0 $reader 2>/dev/null && [ $i -lt 1000 ]; do\n"
          "    sleep 0.01; i=$((i + 1)); done\n"
          "  exec 3>&-; wait $reader; fi\n"
          "exit $status";
      const Result r = Shell(script, dir.path());
      ASSERT_NE(r.exitCode, 99) << what << ": could not make the node";

      const std::string nodePath = folder + "/" + node;
      struct stat st {};
      ASSERT_EQ(::lstat(nodePath.c_str(), &st), 0) << what << ": the output is gone";
      QFile victim(dir.filePath(QStringLiteral("victim")));
      ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
      const QByteArray victimText = victim.readAll();
      const Expect expect =
          verb.readsOutput && target.expect == Expect::WrittenInPlace ? Expect::Refused : target.expect;
      switch (expect) {
        case Expect::WrittenInPlace:
          EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.err.toStdString();
          break;
        case Expect::Refused:
          EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.err.toStdString();
          EXPECT_TRUE(r.err.contains(QByteArray::fromStdString(node))) << what << ": " << r.err.toStdString();
          break;
        case Expect::Followed:
          EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.err.toStdString();
          EXPECT_NE(victimText, "1 2 3\n") << what << ": the link's file was not written";
          break;
      }
      if (expect != Expect::Followed) {
        EXPECT_EQ(victimText, "1 2 3\n") << what;
      }
      // The node is what it was: nothing renamed over it.
      const std::string made = target.make;
      if (made.rfind("mknod", 0) == 0) {
        EXPECT_TRUE(S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 3) << what;
      } else if (made.rfind("mkfifo", 0) == 0) {
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << what;
        QFile got(dir.filePath(QStringLiteral("fifo.got")));
        ASSERT_TRUE(got.open(QIODevice::ReadOnly)) << what;
        EXPECT_EQ(got.size() > 0, expect == Expect::WrittenInPlace) << what << ": what the reader got";
      } else {
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << what << ": the link was replaced";
      }
      struct stat null {};
      ASSERT_EQ(::stat("/dev/null", &null), 0);
      EXPECT_TRUE(S_ISCHR(null.st_mode)) << what << ": /dev/null";
      EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere")))) << what;
    }
  }
}

// What every Unix tool writes to: the descriptors themselves, for every user.
TEST(OutputTargets, DevNullAndDevStdoutTakeTheOutput) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  ASSERT_TRUE(WriteSheet(folder));
  const char* const commands[] = {
      "$KELMO export sheet.kel /dev/null --format png",
      "$KELMO export sheet.kel /dev/stdout --format sgf | cat > piped.sgf && test -s piped.sgf",
      "$KELMO print tactile sheet.kel /dev/stdout --format pdf --dpi 10 > redirected.pdf && "
      "test -s redirected.pdf",
      // A link of one's own to the descriptor: written through, the link kept.
      "ln -sf /proc/self/fd/1 stdout.png && $KELMO export sheet.kel stdout.png | cat > piped.png && "
      "test -s piped.png && test -L stdout.png",
  };
  for (const char* command : commands) {
    // As an ordinary user too, where one is to be had: /dev/null's folder is
    // not theirs to rename in.
    for (const bool asNobody : {false, true}) {
      if (asNobody && (::geteuid() != 0 || ::access("/usr/sbin/runuser", X_OK) != 0 ||
                       Shell("chmod 777 . && runuser -u nobody -- sh -c 'test -x \"$KELMO\" && test -r sheet.kel'",
                             dir.path())
                               .exitCode != 0)) {
        std::printf("skipped as nobody (no runuser, or the build is not theirs to run): %s\n", command);
        continue;
      }
      const std::string run = "rm -f piped.sgf redirected.pdf piped.png stdout.png && " + std::string(command);
      const std::string script = asNobody ? "chmod 777 . && runuser -u nobody -- sh -c '" + run + "'" : run;
      const Result r = Shell(script, dir.path());
      EXPECT_EQ(r.exitCode, 0) << command << (asNobody ? " (as nobody)" : "") << "\n" << r.err.toStdString();
    }
  }
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

// kelmo's writers take the lock the editor's 上書き保存 holds over its last
// check and rename: another holder of it (flock(1) here) makes them wait.
TEST(OutputTargets, WritersWaitForTheLockOnTheFileTheyReplace) {
  if (::access("/usr/bin/flock", X_OK) != 0) GTEST_SKIP() << "flock(1) is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  ASSERT_TRUE(WriteSheet(folder));
  const Result r = Shell(
      "echo old > out.sgf && : > held\n"
      "flock -x out.sgf sh -c 'rm held; sleep 1' &\n"
      "while [ -e held ]; do sleep 0.01; done\n"
      "start=$(date +%s%N); $KELMO export sheet.kel out.sgf || exit 1\n"
      "echo $(( ($(date +%s%N) - start) / 1000000 ))",
      dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_GE(r.out.trimmed().toInt(), 700) << "kelmo did not wait for the lock";
  QFile out(dir.filePath(QStringLiteral("out.sgf")));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.readAll().startsWith("(;")) << "written once the lock was free";
}

// A rename is on the disk once its folder is: strace shows each save's
// rename followed by a sync of the folder it renamed in, for one file and
// for a folder import's batch.
TEST(OutputTargets, EveryRenameIsFollowedByASyncOfItsFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  if (Shell("strace -f -o probe.txt true", dir.path()).exitCode != 0)
    GTEST_SKIP() << "strace cannot trace here (not installed, or ptrace not allowed)";
  ASSERT_TRUE(WriteSheet(folder));
  {
    QFile sgf(dir.filePath(QStringLiteral("p.sgf")));
    ASSERT_TRUE(sgf.open(QIODevice::WriteOnly));
    sgf.write("(;SZ[9]AB[aa])(;SZ[9]AB[bb])");
  }
  const struct {
    const char* what;
    const char* command;
    const char* renamedTo;  // the name the last rename puts in place
    const char* syncedFolder;
  } cases[] = {
      {"one file", "$KELMO export sheet.kel \"$PWD/out.png\"", "/out.png\"", "/\""},
      {"a folder import", "$KELMO import p.sgf \"$PWD/many/\"", "/many/p-02.kel\"", "/many/\""},
  };
  for (const auto& c : cases) {
    const Result r = Shell(std::string("strace -f -e trace=rename,renameat,renameat2,openat,fsync -o trace.txt ") +
                               c.command,
                           dir.path());
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err.toStdString();
    QFile trace(dir.filePath(QStringLiteral("trace.txt")));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = trace.readAll().split('\n');
    // The target is the last argument, or the one before renameat2's flags.
    const QByteArray target = QByteArray::fromStdString(folder) + c.renamedTo;
    qsizetype renamed = -1;
    for (qsizetype k = 0; k < lines.size(); ++k)
      if (lines[k].contains("rename") &&
          (lines[k].contains(target + ")") || lines[k].contains(target + ", RENAME_NOREPLACE)")) &&
          lines[k].endsWith("= 0"))
        renamed = k;
    ASSERT_GE(renamed, 0) << c.what << ": no rename in the trace";
    QByteArray folderFd;
    bool synced = false;
    for (qsizetype k = renamed + 1; k < lines.size() && !synced; ++k) {
      const QByteArray& line = lines[k];
      if (line.contains("O_DIRECTORY") && line.contains("\"" + QByteArray::fromStdString(folder) + c.syncedFolder + ", ") &&
          line.contains(") = "))
        folderFd = line.mid(line.lastIndexOf("= ") + 2).trimmed();
      else if (!folderFd.isEmpty() && line.contains("fsync(" + folderFd + ")") && line.endsWith("= 0"))
        synced = true;
    }
    EXPECT_TRUE(synced) << c.what << ": the folder was not synced after the rename";
  }
}

}  // namespace
}  // namespace kelmo
