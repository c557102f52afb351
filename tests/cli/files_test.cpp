// kelmo as a Unix tool: "-" for stdin and stdout, refusals that name the
// file and the reason, failed writes that are never reported as success,
// the input never overwritten, file names kept as the system's bytes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "cli/kelmo_process.h"
#include "draw/picture_export.h"
#include "io/kel_file.h"
#include "support/small_kana_cases.h"

namespace kelmo {
namespace {

// Tries kelmo against real files, pipes and devices. SetUp writes one diagram, sheet.kel, into a
// fresh temporary folder and keeps its bytes in diagramText, so a test can show afterwards that
// the input is untouched. There are three ways to start the program: Kelmo for plain arguments and
// stdin, Run for scripts that need the shell's redirections or limits, and IntoFullPipe for a
// stdout that accepts nothing. Path gives names as Qt strings, while Bytes gives them as raw bytes
// for system calls and for names Qt cannot hold. The KelmoBraille tests at the end need no diagram
// and do without the fixture.
class KelmoFiles : public ::testing::Test {
 protected:
  // A fatal failure in here makes gtest skip the test body, so the tests can count on the folder
  // and the file being there.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.BoardKind = 51;
    d.TopMargin = 160;
    d.Grid[0][0][0] = kBlack;
    // A cell is x, y and its dots, with dot n in bit n - 1: 8 is dot 4, and 33 is 32 + 1, dots 6
    // and 1. The ink test depends on the pair: it expects dot 4 as "D 100 700 4" and the two
    // together as きゃ.
    d.BrailleCells[0] = {100, 700, 8};
    d.BrailleCells[1] = {118, 700, 33};
    d.BrailleCellCount = 2;
    // Has to come before the read below, which takes the bytes as they are on disk.
    ASSERT_EQ(WriteDiagramFile(Bytes("sheet.kel"), d), FileStatus::Ok);
    kel = Path("sheet.kel");
    ASSERT_TRUE(Read("sheet.kel", diagramText));
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The path as the bytes the system uses; name may hold any bytes.
  std::string Bytes(const std::string& name) const {
    // Just the folder goes through Qt's encoding; name is appended as it is, so "caf\xE9" stays
    // four bytes.
    return QFile::encodeName(dir.path()).toStdString() + "/" + name;
  }
  // Returns false and leaves out as it was if the file cannot be opened. The name passes through
  // decodeName, so this suits names that Qt can hold.
  bool Read(const std::string& name, QByteArray& out) const {
    QFile f(QFile::decodeName(QByteArray::fromStdString(Bytes(name))));
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    return true;
  }
  // Replaces the old contents, as WriteOnly truncates. It returns void because the ASSERT macros
  // need that; a failure leaves this function but doesn't stop the calling test.
  void Write(const char* name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // Names in the folder, hidden ones too, for leftovers; not the shell's
  // captured output.
  QStringList Names() const {
    // QDir::System adds what is neither a plain file nor a folder, such as a FIFO. The list comes
    // sorted by name, so two of them can be compared with ==.
    QStringList names =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".stdout"));
    names.removeAll(QStringLiteral(".stderr"));
    return names;
  }
  // The script runs inside the folder, so it can name files simply as sheet.kel or out.png.
  Result Run(const std::string& script) const { return Shell(script, dir.path()); }

  // Deletes the folder with its contents when the fixture goes, which is after each test.
  QTemporaryDir dir;
  Diagram d;
  QString kel;
  QByteArray diagramText;
};

TEST_F(KelmoFiles, DashReadsStandardInputAndWritesStandardOutput) {
  // Drawn straight from d in this process, so what kelmo reads and writes through its pipes is
  // held against a picture that never passed through either.
  const QImage sheetDots = ExportPicture(d, Settings{}, 2, false);
  const struct {
    const char* what;
    QStringList args;
    // Rows that name the file instead are given an empty stdin.
    bool diagramOnStdin;
    // What stdout holds, checked by decoding it where it is a picture.
    const char* format;  // QImage's format name, or nullptr for text
    // With format this sorts the rows: a format means a picture, no format but a text means exact
    // text, and neither means the PDF.
    QByteArray text;
    // 826 x 1169 is upright A4 at 100 dpi, rounded down: 210 / 25.4 x 100 = 826.77 and 297 / 25.4
    // x 100 = 1169.29.
    QSize size;
  } cases[] = {
      {"check", {"check", "-"}, true, nullptr, "BoardKind 51 cells 2\n", {}},
      {"ink", {"ink", "--kana", "-"}, true, nullptr, "D 100 700 4\nT 95 695 きゃ\n", {}},
      {"export png both ways", {"export", "-", "-", "--format", "png"}, true, "PNG", {}, {875, 875}},
      {"export jpg", {"export", kel, "-", "--format=jpg"}, false, "JPG", {}, {875, 875}},
      {"print png", {"print", "colour", "-", "-", "--format", "png", "--dpi", "100"}, true, "PNG", {},
       {826, 1169}},
      {"print pdf", {"print", "tactile", kel, "-", "--format", "pdf", "--copies", "2"}, false, nullptr,
       {}, {}},
  };
  for (const auto& c : cases) {
    const Result r = Kelmo(c.args, c.diagramOnStdin ? diagramText : QByteArray());
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << c.what << ": " << r.err.toStdString();
    if (!c.format && !c.text.isEmpty()) {
      EXPECT_EQ(r.out.toStdString(), c.text.toStdString()) << c.what;
    }
    if (c.format) {
      const QImage picture = QImage::fromData(r.out, c.format);
      // Data that does not decode gives a null image of size 0 x 0, so this check catches that
      // too.
      EXPECT_EQ(picture.size(), c.size) << c.what;
      // JPEG loses detail, so its pixels cannot be compared exactly and its size has to do.
      if (QByteArray(c.format) == "PNG" && c.size == QSize(875, 875)) {
        // QImage's == also compares the pixel format, and a PNG may be decoded into another one;
        // hence the conversion first.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), sheetDots) << c.what;
      }
    }
    if (!c.format && c.text.isEmpty()) {  // the PDF: both copies, complete
      EXPECT_TRUE(r.out.startsWith("%PDF-")) << c.what;
      EXPECT_TRUE(r.out.trimmed().endsWith("%%EOF")) << c.what;
      // The line end is part of the pattern so that the "/Type /Pages" node is not counted as a
      // page. Two copies of a one-page print make 2.
      EXPECT_EQ(r.out.count("/Type /Page\n") + r.out.count("/Type /Page\r"), 2) << c.what;
    }
  }
  // The settings from stdin: the board colour they name is on the picture.
  const Result coloured =
      Kelmo({"export", kel, "-", "--format", "png", "--settings", "-"}, "0 0 0 255 255 255 10 20 30 ");
  ASSERT_EQ(coloured.exitCode, 0) << coloured.err.toStdString();
  // PNG keeps colours exactly, so no tolerance is needed. The point has to lie on bare board: if
  // the layout moves and a line, a stone or the margin comes to lie there, choose another point.
  EXPECT_EQ(QColor(QImage::fromData(coloured.out, "PNG").pixel(165, 135)), QColor(10, 20, 30));
}

TEST_F(KelmoFiles, RefusalsNameTheFileAndTheReason) {
  // No one ever writes to this FIFO, so an ordinary open for reading would wait forever and hang
  // the test.
  ASSERT_EQ(::mkfifo(Bytes("fifo.kel").c_str(), 0600), 0);
  Write("huge.kel", {});
  // truncate lengthens the empty file without writing any data; 2 << 20 is 2097152 bytes, twice
  // the limit named in the message.
  ASSERT_EQ(::truncate(Bytes("huge.kel").c_str(), 2 << 20), 0);  // sparse, 2 MB
  Write("settings.ini", "0 0 0 ");
  const QString missing = Path("none.kel"), folder = dir.path(), fifo = Path("fifo.kel"),
                huge = Path("huge.kel"), lost = Path("no-folder/x.png");
  const struct {
    QStringList args;
    // Looked for in stderr as it was given, path and all.
    QString file;
    const char* reason;
  } cases[] = {
      {{"check", missing}, missing, "No such file or directory"},
      {{"ink", "--letters", folder}, folder, "Is a directory"},
      {{"check", fifo}, fifo, "not a regular file"},  // at once, not waiting for a writer
      {{"check", huge}, huge, "larger than 1 MB"},
      {{"export", missing, Path("x.png")}, missing, "No such file or directory"},
      {{"export", kel, Path("x.png"), "--settings", missing}, missing, "No such file or directory"},
      {{"print", "tactile", kel, Path("x.png"), "--settings", folder}, folder, "Is a directory"},
      {{"export", kel, lost}, lost, "No such file or directory"},
      {{"print", "colour", kel, Path("no-folder/x.pdf")}, Path("no-folder/x.pdf"), "No such file or directory"},
      {{"export", kel, folder + "/"}, folder + "/", "--format"},  // a usage error names it too
  };
  for (const auto& c : cases) {
    const std::string what = c.args.join(' ').toStdString();
    const Result r = Kelmo(c.args);
    // Not a fixed number, because the last row is refused as a usage error while the others fail
    // in the run.
    EXPECT_NE(r.exitCode, 0) << what;
    EXPECT_TRUE(r.err.contains(c.file.toUtf8())) << what << ":\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.reason)) << what << ":\n" << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << what;
  }
  // The settings refusal says which file it was.
  EXPECT_TRUE(Kelmo({"export", kel, Path("x.png"), "--settings", missing}).err.contains("settings file"));
  // Looked at after all the rows, several of which share x.png as their output; a single one that
  // wrote it would show here.
  EXPECT_FALSE(QFile::exists(Path("x.png"))) << "nothing written by a refused run";
}

TEST_F(KelmoFiles, FailedWritesToStandardOutputExitOne) {
  const struct {
    // /dev/full accepts being opened but fails each write with ENOSPC. ">&-" starts kelmo with
    // stdout closed, so writing gives EBADF. Short output such as that of --version can sit in a
    // buffer until the end, so the failure may not show before the last flush.
    const char* script;
    const char* reason;
  } cases[] = {
      {"\"$KELMO\" check sheet.kel >/dev/full", "No space left on device"},
      {"\"$KELMO\" --help >/dev/full", "No space left on device"},
      {"\"$KELMO\" --version >/dev/full", "No space left on device"},
      {"\"$KELMO\" check --help >/dev/full", "No space left on device"},
      {"\"$KELMO\" ink --kana sheet.kel >/dev/full", "No space left on device"},
      {"\"$KELMO\" braille abc >/dev/full", "No space left on device"},
      {"\"$KELMO\" export sheet.kel - --format png >/dev/full", "No space left on device"},
      {"\"$KELMO\" print tactile sheet.kel - --format pdf >/dev/full", "No space left on device"},
      {"printf '(;SZ[9]AB[ee])' >one.sgf && \"$KELMO\" import one.sgf - >/dev/full", "No space left on device"},
      {"\"$KELMO\" --version >&-", "Bad file descriptor"},
      {"\"$KELMO\" check - <sheet.kel >&-", "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    EXPECT_TRUE(r.err.contains("standard output")) << c.script << ":\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.reason)) << c.script << ":\n" << r.err.toStdString();
    // A single line end means a single message: a failed write followed by a failed flush must not
    // be reported twice.
    EXPECT_EQ(r.err.count('\n'), 1) << c.script << ": said once:\n" << r.err.toStdString();
  }
}

// kelmo with stdout a non-blocking pipe already full: every write fails
// with EAGAIN. Returns the exit status and stderr.
Result IntoFullPipe(std::vector<std::string> args) {
  Result r;
  // Index 0 is the reading end, 1 the writing end. out[0] is never read but stays open until the
  // child is done: with no reader left, a write would fail with EPIPE or raise SIGPIPE instead of
  // giving EAGAIN.
  int out[2], err[2];
  if (::pipe(out) != 0) return r;
  if (::pipe(err) != 0) return r;
  ::fcntl(out[1], F_SETFL, ::fcntl(out[1], F_GETFL) | O_NONBLOCK);
  // 4096 is PIPE_BUF on Linux, so a block goes into the pipe whole or not at all.
  const std::string block(4096, 'x');
  // Ends when write returns -1 because there is no room. That needs O_NONBLOCK, set just above;
  // without it the loop would block here for good.
  while (::write(out[1], block.data(), block.size()) > 0) {
  }
  std::string program = KELMO_BINARY_DIR "/kelmo";
  // argv points into program and args, so neither may be changed between here and the spawn. args
  // is taken by value because argv wants writable char pointers.
  std::vector<char*> argv{program.data()};
  for (std::string& a : args) argv.push_back(a.data());
  // The argument list has to end with a null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Done in the child, so the test's own stdout stays as it is. The non-blocking flag belongs to
  // the open pipe and not to the descriptor, so it holds for the child's stdout too.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  pid_t pid;
  // Returns an error number instead of setting errno; 0 is success. The child gets this process's
  // environment, so the English words looked for in its messages need a locale here that is not
  // Japanese.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned == 0) {
    char buf[4096];
    // The loop ends when the last writing end of err closes, which is at the child's exit. The
    // parent has closed its own copy above; were it still open, the read would never return 0.
    ssize_t n;
    while ((n = ::read(err[0], buf, sizeof buf)) > 0) r.err.append(buf, static_cast<int>(n));
    int status = 0;
    // Waits after stderr has been drained, so the child cannot get stuck on a full pipe. An end by
    // a signal sets no exit status.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  }
  ::close(out[0]);
  ::close(err[0]);
  return r;
}

TEST_F(KelmoFiles, AFullPipeIsAFailedWrite) {
  const std::vector<std::string> cases[] = {
      {"--help"}, {"--version"}, {"check", "--help"}, {"check", Bytes("sheet.kel")}};
  for (const auto& args : cases) {
    const Result r = IntoFullPipe(args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_TRUE(r.err.contains("standard output")) << args[0] << ": " << r.err.toStdString();
  }
}

TEST_F(KelmoFiles, FileSizeLimitKeepsTheOldFile) {
  // 1 KB: below every output here. kelmo ignores SIGXFSZ itself, so the
  // write fails with EFBIG instead of the signal ending it.
  const struct {
    const char* out;
    const char* command;
    // Expected right after the file's name, as in "out.png: cannot save the picture".
    const char* says;
  } cases[] = {
      {"out.png", "export sheet.kel out.png", "cannot save the picture"},
      {"out.jpg", "export sheet.kel out.jpg --display kana", "cannot save the picture"},
      {"out.png", "print tactile sheet.kel out.png", "cannot save the print file"},
      {"out.pdf", "print colour sheet.kel out.pdf", "cannot save the print file"},
  };
  for (const auto& c : cases) {
    // Written anew in each round: out.png comes twice, and the unlimited run of the first round
    // has left a picture in it.
    Write(c.out, "old contents");
    // Taken with the old output already there, so that any difference later is a file kelmo left
    // over from its failed write.
    const QStringList before = Names();
    // POSIX counts ulimit -f in blocks of 512 bytes, so 2 is 1024 bytes. The limit is set in this
    // one shell and does not touch the later runs.
    const std::string script = std::string("ulimit -f 2; \"$KELMO\" ") + c.command;
    const Result r = Run(script);
    EXPECT_EQ(r.exitCode, 1) << c.command;
    EXPECT_TRUE(r.err.contains(QByteArray(c.out) + ": " + c.says)) << c.command << ":\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("File too large")) << c.command << ":\n" << r.err.toStdString();
    QByteArray now;
    ASSERT_TRUE(Read(c.out, now));
    // The old file has to survive whole, neither emptied nor partly overwritten.
    EXPECT_EQ(now, "old contents") << c.command;
    EXPECT_EQ(Names(), before) << c.command << ": no file left behind";
    // Without the limit the same command writes the file.
    EXPECT_EQ(Run(std::string("\"$KELMO\" ") + c.command).exitCode, 0) << c.command;
    ASSERT_TRUE(Read(c.out, now));
    // Shows that the output is larger than the limit, so it was the limit that made the run above
    // fail.
    EXPECT_GT(now.size(), 1024) << c.command;
  }
}

TEST_F(KelmoFiles, TheInputIsNeverTheOutput) {
  // A hard link is the same file under an unrelated name, so comparing paths, even resolved ones,
  // cannot reveal it.
  ASSERT_EQ(::link(Bytes("sheet.kel").c_str(), Bytes("hard.png").c_str()), 0);
  ASSERT_EQ(::symlink("sheet.kel", Bytes("soft.pdf").c_str()), 0);
  // For the last row, where sheet.kel is the settings file and not the diagram. Its diagram,
  // ../none.kel, does not exist, yet the refusal expected is still the one about the output.
  ASSERT_EQ(::symlink("sheet.kel", Bytes("settings.png").c_str()), 0);
  // Where stdout goes to the input, the rows use ">>": with ">" the shell itself would empty
  // sheet.kel before kelmo started.
  const char* cases[] = {
      // Refused as the same file before the name's ending is asked about.
      "\"$KELMO\" export sheet.kel sheet.kel",
      "\"$KELMO\" print tactile sheet.kel sheet.kel",
      "\"$KELMO\" print overlay sheet.kel ./sheet.kel",
      "\"$KELMO\" export sheet.kel sheet.kel --format png",
      "\"$KELMO\" export sheet.kel ./sheet.kel --format jpg",
      "\"$KELMO\" print tactile sheet.kel sheet.kel --format pdf",
      "\"$KELMO\" print colour sheet.kel \"$PWD/sheet.kel\" --format png",
      "\"$KELMO\" export sheet.kel hard.png",
      "\"$KELMO\" print tactile sheet.kel soft.pdf",
      "\"$KELMO\" export - sheet.kel --format png <sheet.kel",
      "\"$KELMO\" export sheet.kel - --format png >>sheet.kel",
      "\"$KELMO\" print colour sheet.kel - --format pdf >>hard.png",
      "\"$KELMO\" export ../none.kel settings.png --settings sheet.kel",
  };
  for (const char* script : cases) {
    const Result r = Run(script);
    EXPECT_EQ(r.exitCode, 1) << script;
    EXPECT_TRUE(r.err.contains("the output is the input")) << script << ":\n" << r.err.toStdString();
    QByteArray now;
    ASSERT_TRUE(Read("sheet.kel", now));
    // Compared after each script, so a single byte appended or lost is blamed on the command that
    // did it.
    EXPECT_EQ(now, diagramText) << script;
  }
  // A pipe on both ends is no file to lose.
  const Result piped = Run("cat sheet.kel | \"$KELMO\" export - - --format png | wc -c");
  EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
}

TEST_F(KelmoFiles, FileNamesKeepTheSystemsBytes) {
  // Latin-1 é and Shift_JIS 碁 (0x8C 0xE9): neither is UTF-8.
  const std::string latin1 = "caf\xE9", sjis = "\x8C\xE9";
  // Qt's own file names cannot hold these bytes: the shell makes and
  // removes the files.
  ASSERT_EQ(Run("cp sheet.kel '" + latin1 + ".kel' && ln -s sheet.kel '" + sjis + ".kel'").exitCode, 0);
  const struct {
    // What follows "$KELMO" in the script. The single quotes keep the shell from touching the odd
    // bytes.
    std::string command;
    std::string written;  // "" for none
  } cases[] = {
      {"export '" + latin1 + ".kel' '" + latin1 + ".png'", latin1 + ".png"},
      {"export '" + sjis + ".kel' '" + sjis + ".jpg'", sjis + ".jpg"},
      {"print tactile '" + latin1 + ".kel' '" + sjis + ".pdf'", sjis + ".pdf"},
      {"check '" + sjis + ".kel'", ""},
  };
  for (const auto& c : cases) {
    const Result r = Run("\"$KELMO\" " + c.command);
    EXPECT_EQ(r.exitCode, 0) << c.command << ": " << r.err.toStdString();
    struct stat st;
    if (!c.written.empty()) {
      // Looked up with stat and not through Qt, so a name that was converted on the way would not
      // be found.
      EXPECT_EQ(::stat(Bytes(c.written).c_str(), &st), 0) << c.command << ": the very bytes";
    }
  }
  // Reading through the link has to reach the real diagram, whose kind and two cells come from
  // SetUp.
  EXPECT_EQ(Run("\"$KELMO\" check '" + sjis + ".kel'").out, "BoardKind 51 cells 2\n");
  // A refusal names the file by the same bytes.
  const Result missing = Run("\"$KELMO\" check 'none" + latin1 + ".kel'");
  EXPECT_EQ(missing.exitCode, 1);
  // The ": " closes the match, so the name has to end with the given bytes and nothing added.
  EXPECT_TRUE(missing.err.contains(QByteArray::fromStdString("none" + latin1 + ".kel: ")))
      << missing.err.toStdString();
  // Needed because the temporary folder is cleaned up through Qt, which could not name these
  // files. The ".*" stands outside the quotes so that the shell expands it to .kel, .png, .jpg and
  // .pdf.
  EXPECT_EQ(Run("rm -f '" + latin1 + "'.* '" + sjis + "'.*").exitCode, 0);
}

TEST(KelmoBraille, SmallKanaWithoutASoundAreWrittenFullSize) {
  // Each row gives one text with the cells expected for it, once as typed and once with
  // --japanese.
  for (const testing::SmallKanaCase& c : testing::kSmallKanaCases) {
    const QString text = QString::fromUtf8(c.text);
    const Result typed = Kelmo({"braille", text}, {}, kEnglish);
    EXPECT_EQ(typed.exitCode, 0) << c.text;
    EXPECT_EQ(typed.out.toStdString(), std::string(c.cells) + "\n") << c.text;
    // Silence matters here: a small kana written full size is not a character left out, so it gets
    // no message.
    EXPECT_EQ(typed.err.toStdString(), "") << c.text;
    const Result read = Kelmo({"braille", "--japanese", text}, {}, kEnglish);
    EXPECT_EQ(read.exitCode, 0) << c.text;
    EXPECT_EQ(read.out.toStdString(), std::string(c.japaneseCells) + "\n") << c.text << " --japanese";
    EXPECT_EQ(read.err.toStdString(), "") << c.text << " --japanese";
  }
}

TEST(KelmoBraille, DroppedCharactersAreNamedOnStderr) {
  const struct {
    QStringList args;
    // Bytes for stdin, used by the rows whose args hold just the verb. In the row with \xE9 the
    // literal is split before "b", since b is a hex digit and would be taken into the escape.
    QByteArray input;
    const char* locale;
    // One line for each text even if nothing is left of it: "漢漢" gives an empty line, and "a字漢"
    // gives "1" for the a.
    QByteArray out;
    // One message for the whole run, naming each character once, in order of first appearance: 漢
    // comes three times in "漢漢" and "a字漢" but is listed once, before 字. A tab is shown as U+0009
    // and a byte that is not UTF-8 as \xE9, so neither reaches the terminal raw.
    QByteArray err;  // "" for none
  } cases[] = {
      {{"braille", "漢字かな"}, {}, kEnglish, "16 13\n", "kelmo braille: left out, no braille for: 漢 字\n"},
      {{"braille", "かな"}, {}, kEnglish, "16 13\n", ""},
      {{"braille", "漢漢", "a字漢"}, {}, kEnglish, "\n1\n", "kelmo braille: left out, no braille for: 漢 字\n"},
      {{"braille"}, "日本\nご\n", kEnglish, "\n5 246\n", "kelmo braille: left out, no braille for: 日 本\n"},
      {{"braille", "a\tb"}, {}, kEnglish, "1 12\n", "kelmo braille: left out, no braille for: U+0009\n"},
      {{"braille"}, "a\xE9" "b\n", kEnglish, "1 12\n", "kelmo braille: left out, no braille for: \\xE9\n"},
      {{"braille", [] {
          QString kanji;  // 100 distinct ones from 一 on: the first 60 named
          for (char16_t c = 0x4E00; c < 0x4E00 + 100; ++c) kanji += QChar(c);
          return kanji;
        }()},
       {}, kEnglish, "\n", [] {
         QString line = QStringLiteral("kelmo braille: left out, no braille for:");
         // Sixty names, each after a space; the other 40 of the 100 are covered by the "…" added
         // below.
         for (char16_t c = 0x4E00; c < 0x4E00 + 60; ++c) line += QStringLiteral(" ") + QChar(c);
         return (line + QStringLiteral(" …\n")).toUtf8();
       }()},
      {{"braille", "碁"}, {}, kJapanese, "\n", "kelmo braille: 点字にできない文字を除きました: 碁\n"},
      // A voiced mark after no kana has no cell either.
      {{"braille", "a゛b"}, {}, kEnglish, "1 12\n", "kelmo braille: left out, no braille for: ﾞ\n"},
      {{"braille", "--japanese", "黒※"}, {}, kEnglish, "146 245\n", "kelmo braille: left out, no braille for: ※\n"},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.join(' ').toStdString() + " < " + c.input.toStdString();
    const Result r = Kelmo(c.args, c.input, c.locale);
    // Leaving characters out is reported but is no failure.
    EXPECT_EQ(r.exitCode, 0) << what;
    EXPECT_EQ(r.out.toStdString(), c.out.toStdString()) << what;
    EXPECT_EQ(r.err.toStdString(), c.err.toStdString()) << what;
  }
}

TEST(KelmoBraille, UnreadableInputIsAFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Result r = Shell("\"$KELMO\" braille <.", dir.path());  // a folder as stdin
  // Opening a folder for reading succeeds and it is the read that fails with EISDIR, so a failed
  // read must not pass for the end of the input.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("standard input: cannot read the file: Is a directory")) << r.err.toStdString();
}

TEST(KelmoBraille, EndlessLineIsRefusedInBoundedTime) {
  // No line end in 4 MB: refused as too long, without holding it all.
  const Result r = Kelmo({"braille"}, QByteArray(4 << 20, 'a'));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("does not fit")) << r.err.toStdString();
  // Nothing is written for a line that was refused, not even cells for its beginning.
  EXPECT_TRUE(r.out.isEmpty());
}

}  // namespace
}  // namespace kelmo
