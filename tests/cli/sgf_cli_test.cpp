// kelmo import and kelmo export with SGF: the files written, the lines on
// stdout, refusals that still let the other problems through, and bad input
// that writes nothing.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <string>

#include "braille/dot_notation.h"
#include "cli/kelmo_process.h"
#include "io/kel_file.h"
#include "io/sgf_import.h"

namespace kelmo {
namespace {

class KelmoSgf : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  void Write(const QString& name, const std::string& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }
  bool ReadKel(const QString& name, Diagram& d) const {
    return ReadDiagramFile(QFile::encodeName(Path(name)).toStdString(), d) == FileStatus::Ok;
  }
  QStringList Entries(const QString& folder) const {
    return QDir(Path(folder)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir;
};

TEST_F(KelmoSgf, ImportsOneProblemIntoAFile) {
  Write("set.sgf", "(;SZ[19]AB[pd][qc]AW[qd]PL[B];B[rd])(;SZ[9]AB[ee]PL[W])");
  struct Case {
    QStringList options;
    const char* line;  // stdout after the path
    int point;         // Grid[0][1][3], pd's column and row in the window
  } cases[] = {
      {{}, " BoardKind 51 from 14,0\n", kBlack},
      {{"--problem", "1", "--answer"}, " BoardKind 51 from 14,0\n", kBlack},
      {{"--swap"}, " BoardKind 51 from 14,0\n", kWhite},
      {{"--problem", "2"}, " BoardKind 91 from 0,0\n", kEmpty},
  };
  for (const Case& c : cases) {
    const QString out = Path("one.kel");
    QFile::remove(out);
    const Result r = Kelmo(QStringList{"import", Path("set.sgf"), out} + c.options);
    const std::string what = c.options.join(' ').toStdString();
    EXPECT_EQ(r.exitCode, 0) << what << r.err.toStdString();
    EXPECT_EQ(r.out, QFile::encodeName(out) + c.line) << what;
    Diagram d;
    ASSERT_TRUE(ReadKel("one.kel", d)) << what;
    EXPECT_EQ(d.Grid[0][1][3], c.point) << what;
  }
  // --answer puts the first move on the board; the caption is there unless refused.
  Kelmo({"import", Path("set.sgf"), Path("a.kel"), "--answer"});
  Diagram a;
  ASSERT_TRUE(ReadKel("a.kel", a));
  EXPECT_EQ(a.Grid[0][17 - 14][3], 101);
  EXPECT_EQ(a.BrailleCellCount, 4);
  Kelmo({"import", Path("set.sgf"), Path("b.kel"), "--no-caption"});
  Diagram b;
  ASSERT_TRUE(ReadKel("b.kel", b));
  EXPECT_EQ(b.BrailleCellCount, 0);
  Kelmo({"import", Path("set.sgf"), Path("c.kel"), "--caption", "Go"});
  Diagram c;
  ASSERT_TRUE(ReadKel("c.kel", c));
  EXPECT_EQ(c.BrailleCellCount, 3);  // the foreign-letter sign, G, o
  // A problem that is not there, and both caption options at once.
  EXPECT_EQ(Kelmo({"import", Path("set.sgf"), Path("x.kel"), "--problem", "3"}).exitCode, 1);
  EXPECT_EQ(Kelmo({"import", Path("set.sgf"), Path("x.kel"), "--caption", "a", "--no-caption"}).exitCode, 2);
  EXPECT_FALSE(QFile::exists(Path("x.kel")));
}

// The caption cells of a written diagram, "146 245 0 1256".
std::string CaptionCells(const Diagram& d) {
  std::string out;
  for (int k = 0; k < d.BrailleCellCount; ++k) out += (k ? " " : "") + DotNotation(d.BrailleCells[k].pattern);
  return out;
}

TEST_F(KelmoSgf, CaptionsAreReadAsBrailleIsWritten) {
  Write("named.sgf",
        "(;SZ[19]GN[黒先白死]C[二手目]AB[pd]PL[B])"
        "(;SZ[19]C[白先、生き\n二手目]AW[pd])"
        "(;SZ[19]AB[pd]PL[W])"
        "(;SZ[19]GN[黒★]AB[pd]PL[B])"
        "(;SZ[19]GN[temp]AB[pd]PL[W])");
  const char* kKurosenShiroshi = "146 245 12456 356 0 1256 245 1256";  // クロセン シロシ
  const char* kKurosen = "146 245 12456 356";                           // クロセン, who plays first
  const char* kShirosen = "1256 245 12456 356";                         // シロセン
  struct Case {
    QStringList options;
    const char* cells[5];  // of the five problems
    int notRead;           // warnings that 黒★ was not read
  } cases[] = {
      {{"--caption", "黒先白死"},
       {kKurosenShiroshi, kKurosenShiroshi, kKurosenShiroshi, kKurosenShiroshi, kKurosenShiroshi}, 0},
      // ★ has no braille: that caption is not written, who plays first is;
      // a file-like name is no caption
      {{"--caption-from-sgf"}, {kKurosenShiroshi, "1256 245 12456 356 56 0 12 126", kShirosen, kKurosen, kShirosen}, 1},
  };
  for (const Case& c : cases) {
    const QString folder = "out" + c.options.front();
    const Result r = Kelmo(QStringList{"import", Path("named.sgf"), Path(folder + "/")} + c.options, {}, kJapanese);
    const std::string what = c.options.join(' ').toStdString();
    EXPECT_EQ(r.exitCode, 0) << what << r.err.toStdString();
    for (int k = 0; k < 5; ++k) {
      Diagram d;
      ASSERT_TRUE(ReadKel(folder + "/named-0" + QString::number(k + 1) + ".kel", d)) << what;
      EXPECT_EQ(CaptionCells(d), c.cells[k]) << what << " problem " << k + 1;
    }
    EXPECT_EQ(r.err.count("named-04.kel: 説明「黒★」は点字に読めません（★）。代わりに手番を書きました"), c.notRead)
        << r.err.toStdString();
  }
  // A Chinese file without CA: read as GB18030, 黑先 read as 黒先.
  Write("chinese.sgf", "(;GM[1]SZ[19]GN[\xBA\xDA\xCF\xC8]AB[pd]C[\xBE\xAB\xC3\xEE];B[qc])");
  const Result chinese = Kelmo({"import", Path("chinese.sgf"), Path("zh.kel"), "--caption-from-sgf"}, {}, kJapanese);
  EXPECT_EQ(chinese.exitCode, 0) << chinese.err.toStdString();
  Diagram zh;
  ASSERT_TRUE(ReadKel("zh.kel", zh));
  EXPECT_EQ(CaptionCells(zh), kKurosen);
  const Result dropped = Kelmo({"import", Path("named.sgf"), Path("d.kel"), "--caption", "黒★"}, {}, kJapanese);
  EXPECT_EQ(dropped.exitCode, 0);
  EXPECT_TRUE(dropped.err.contains("点字にできない文字を除きました: ★")) << dropped.err.toStdString();

  // A caption that needs the dictionary it cannot open writes nothing; one
  // that does not need it goes on without.
  for (const char* option : {"--caption-from-sgf", "--caption"}) {
    QStringList args{"import", Path("named.sgf"), Path("x.kel"), "--dictionary", "/nonexistent", option};
    if (QString(option) == "--caption") args << "黒";
    const Result missing = Kelmo(args, {}, kJapanese);
    EXPECT_EQ(missing.exitCode, 1) << option;
    EXPECT_EQ(missing.err.count("読みの辞書（/nonexistent）を開けませんでした。"), 1) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("x.kel"))) << option;
  }
  EXPECT_EQ(Kelmo({"import", Path("named.sgf"), Path("side.kel"), "--dictionary", "/nonexistent"}).exitCode, 0);
  EXPECT_EQ(Kelmo({"import", Path("named.sgf"), Path("x.kel"), "--caption-from-sgf", "--no-caption"}).exitCode, 2);
  EXPECT_EQ(Kelmo({"import", Path("named.sgf"), Path("x.kel"), "--caption-from-sgf", "--caption", "a"}).exitCode, 2);
}

// OUT "-": the one problem's .kel on stdout, byte for byte the file import
// writes, its line on stderr and no file named "-"; a collection needs
// --problem, else nothing is written and the exit is 2.
TEST_F(KelmoSgf, ImportsOneProblemToStandardOutput) {
  Write("set.sgf", "(;SZ[19]AB[pd]PL[B])(;SZ[9]AB[ee]PL[W])(;SZ[13]AW[ka][lb]PL[B])");
  Write("one.sgf", "(;SZ[19]AB[pd]PL[B])");
  const auto fileImport = [&](const QString& in, const QStringList& options) {
    QFile::remove(Path("file.kel"));
    EXPECT_EQ(Kelmo(QStringList{"import", Path(in), Path("file.kel")} + options).exitCode, 0);
    QFile f(Path("file.kel"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const struct {
    const char* script;
    const char* in;
    QStringList options;
    const char* line;
  } cases[] = {
      {"\"$KELMO\" import one.sgf -", "one.sgf", {}, "- BoardKind 51 from 14,0\n"},
      {"\"$KELMO\" import set.sgf - --problem 2", "set.sgf", {"--problem", "2"}, "- BoardKind 91 from 0,0\n"},
      {"\"$KELMO\" import - - --problem=3 <set.sgf", "set.sgf", {"--problem", "3"}, "- BoardKind 51 from 8,0\n"},
  };
  for (const auto& c : cases) {
    const Result r = Shell(c.script, dir.path());
    EXPECT_EQ(r.exitCode, 0) << c.script << ": " << r.err.toStdString();
    const QByteArray expected = fileImport(QString::fromLatin1(c.in), c.options);
    ASSERT_FALSE(expected.isEmpty()) << c.script;
    EXPECT_EQ(r.out, expected) << c.script;
    EXPECT_EQ(r.err, c.line) << c.script;
    EXPECT_FALSE(QFile::exists(Path("-"))) << c.script;
  }
  const Result collection = Shell("\"$KELMO\" import set.sgf -", dir.path());
  EXPECT_EQ(collection.exitCode, 2) << collection.err.toStdString();
  EXPECT_TRUE(collection.out.isEmpty());
  EXPECT_TRUE(collection.err.contains("holds 3 problems: --problem N chooses the one for standard output"))
      << collection.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("-")));
}

TEST_F(KelmoSgf, ImportsEveryProblemIntoAFolderAndReportsTheRefusedOne) {
  Write("set.sgf",
        "(;SZ[19]AB[pd])(;SZ[19]AB[ac][mc])(;SZ[13]AW[ka][lb])");
  const Result r = Kelmo({"import", Path("set.sgf"), Path("new/folder/")}, {}, kJapanese);
  EXPECT_EQ(r.exitCode, 1);
  const QByteArray folder = QFile::encodeName(Path("new/folder/"));
  EXPECT_EQ(r.out, folder + "set-01.kel BoardKind 51 from 14,0\n" + folder + "set-03.kel BoardKind 51 from 8,0\n");
  EXPECT_TRUE(r.err.contains("九路盤に収まりません（石が 13×1 路に広がっています）")) << r.err.toStdString();
  EXPECT_EQ(Entries("new/folder"), (QStringList{"set-01.kel", "set-03.kel"}));
}

// One small problem per way real collections fail, with the window or the
// refusal each gets and what the user is told.
TEST_F(KelmoSgf, ChoosesThePartAndThePositionAsTold) {
  const std::string wide = "(;SZ[19]PL[B]AB[ac][bc][cc][dc][kc]AW[bd][cd])";  // 11 lines across
  const std::string byMoves = "(;SZ[19];B[ab];W[aa];B[ba];W[dd];B[cc])";
  struct Case {
    std::string sgf;
    QStringList options;
    int exitCode;
    const char* out;  // stdout after the path; "" for none
    const char* err;  // part of stderr
  } cases[] = {
      {wide, {}, 1, "", "九路盤に収まりません（石が 11×2 路に広がっています）"},
      {wide, {"--fit"}, 0, " BoardKind 91 from 0,0\n", "窓の外の石を 1 個省きました"},
      {wide, {"--window", "8,0,5"}, 0, " BoardKind 51 from 8,0\n", "窓の外の石を 6 個省きました"},
      {wide, {"--window=14,0,5"}, 0, " BoardKind 51 from 14,0\n", "窓の外の石を 7 個省きました"},
      {wide, {"--window", "16,0,5"}, 1, "", "窓 16,0,5 が盤（19×19 路）に収まりません"},
      {byMoves, {}, 1, "", "配置の石がありません"},
      {byMoves, {"--at-move", "4", "--answer"}, 0, " BoardKind 51 from 0,0\n", ""},
      {byMoves, {"--at-move", "6"}, 1, "", "本線は 5 手までです"},
      {"(;GM[2]SZ[8]AB[aa])", {}, 1, "", "囲碁の棋譜ではありません（GM[2]）"},
      {"(;SZ[19]PL[B]AB[aj][dq])", {}, 0, " BoardKind 91 from 0,9\n", "下の辺（石から 2 路）は入りませんでした"},
      {"(;SZ[19]PL[B]AB[aj][dq])", {"--window", "0,10,9"}, 0, " BoardKind 91 from 0,10\n", "窓の外の石を 1 個省きました"},
      // usage errors
      {wide, {"--window", "1,2"}, 2, "", "--window"},
      {wide, {"--window", "0,0,10"}, 2, "", "--window"},
      {wide, {"--window", "0,0,7", "--fit"}, 2, "", "--window"},
      {wide, {"--at-move", "0"}, 2, "", "--at-move"},
  };
  for (const Case& c : cases) {
    Write("case.sgf", c.sgf);
    const QString out = Path("case.kel");
    QFile::remove(out);
    const Result r = Kelmo(QStringList{"import", Path("case.sgf"), out} + c.options, {}, kJapanese);
    const std::string what = c.sgf + " " + c.options.join(' ').toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, *c.out ? QFile::encodeName(out) + c.out : QByteArray()) << what;
    EXPECT_TRUE(r.err.contains(c.err)) << what << ": " << r.err.toStdString();
    EXPECT_EQ(QFile::exists(out), *c.out != '\0') << what;
  }
  // The position played out: the white corner stone taken, the rest of the
  // line numbered from 1.
  ASSERT_EQ(Kelmo({"import", Path("moves.sgf"), Path("m.kel")}).exitCode, 1);
  Write("moves.sgf", byMoves);
  ASSERT_EQ(Kelmo({"import", Path("moves.sgf"), Path("m.kel"), "--at-move", "4", "--answer"}).exitCode, 0);
  Diagram m;
  ASSERT_TRUE(ReadKel("m.kel", m));
  EXPECT_EQ(m.Grid[0][0][0], kEmpty);
  EXPECT_EQ(m.Grid[0][1][0], kBlack);
  EXPECT_EQ(m.Grid[0][2][2], 101);
}

TEST_F(KelmoSgf, SplitsAFourCornerBoardIntoFourFiles) {
  Write("corners.sgf", "(;SZ[19]PL[B]AB[cc][qc][cq][qq]AW[dd][pd][dp][pp])");
  QDir().mkpath(Path("out"));  // an existing folder without the slash
  const Result r = Kelmo({"import", Path("corners.sgf"), Path("out"), "--split"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.count('\n'), 4);
  EXPECT_TRUE(r.out.contains("corners-04.kel BoardKind 51 from 14,14\n")) << r.out.toStdString();
  EXPECT_EQ(Entries("out").size(), 4);
}

TEST_F(KelmoSgf, BadInputNamesThePlaceAndWritesNothing) {
  struct Case {
    std::string text;
    const char* place;
  } cases[] = {
      {"not a game record", "1 行 1 列"},
      {"(;SZ[9]\n;B[aa]", "1 行 1 列"},
      {"(;SZ[9]\nAB[aj])", "2 行 4 列"},
      {"(;SZ[9]AB[a9])", "1 行 11 列"},
  };
  for (const Case& c : cases) {
    Write("bad.sgf", c.text);
    const Result file = Kelmo({"import", Path("bad.sgf"), Path("bad.kel")}, {}, kJapanese);
    const Result folder = Kelmo({"import", Path("bad.sgf"), Path("badout/")});
    EXPECT_EQ(file.exitCode, 1) << c.text;
    EXPECT_EQ(folder.exitCode, 1) << c.text;
    EXPECT_TRUE(file.err.contains(c.place)) << c.text << ": " << file.err.toStdString();
    EXPECT_TRUE(file.out.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("bad.kel")));
    EXPECT_FALSE(QFile::exists(Path("badout")));
  }
}

// What an SGF file or its name holds never reaches the terminal raw: ESC in
// a point or a size, a huge CA value, a name with a line end or a space.
TEST_F(KelmoSgf, InputTextIsEscapedOnStderrAndNamesQuotedOnStdout) {
  const struct {
    const char* what;
    std::string sgf;
    const char* shown;  // what stderr shows of it
  } refusals[] = {
      {"ESC in a point", "(;GM[1]SZ[9]AB[a\x1b[2J])", "[a\\x1B[2J]"},
      {"ESC in the size", "(;GM[1]SZ[\x1b[31m]AB[aa])", "[\\x1B[31m]"},
  };
  for (const auto& c : refusals) {
    Write("bad.sgf", c.sgf);
    const Result r = Kelmo({"import", Path("bad.sgf"), Path("bad.kel")});
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_FALSE(r.err.contains('\x1b')) << c.what << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.shown)) << c.what << ": " << r.err.toStdString();
  }
  Write("ca.sgf", "(;GM[1]CA[" + std::string(100000, 'x') + "\x1b]SZ[9]AB[aa])");
  const Result ca = Kelmo({"import", Path("ca.sgf"), Path("ca.kel")});
  EXPECT_EQ(ca.exitCode, 0) << ca.err.toStdString();
  EXPECT_LT(ca.err.size(), 1000) << "the CA value echoed whole";
  EXPECT_TRUE(ca.err.contains(QByteArray(60, 'x') + "…")) << ca.err.toStdString();

  const std::string problem = "(;GM[1]SZ[9]AB[aa])";
  const struct {
    QString name;
    QByteArray line;  // of stdout, after the folder
  } names[] = {
      {QStringLiteral("two\nlines.sgf"), "\"two\\x0Alines-01.kel\" BoardKind 91 from 0,0\n"},
      {QStringLiteral("my set.sgf"), "\"my set-01.kel\" BoardKind 91 from 0,0\n"},
      {QStringLiteral("plain.sgf"), "plain-01.kel BoardKind 91 from 0,0\n"},
  };
  for (const auto& n : names) {
    Write(n.name, problem);
    const QString folder = Path(QStringLiteral("out")) + "/";
    const Result r = Kelmo({"import", Path(n.name), folder});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray prefix = QFile::encodeName(folder);
    const QByteArray expected = n.line.startsWith('"') ? "\"" + prefix + n.line.mid(1) : prefix + n.line;
    EXPECT_EQ(r.out.toStdString(), expected.toStdString()) << n.name.toStdString();
  }
}

TEST_F(KelmoSgf, ExportWritesWhatImportReadsBack) {
  Diagram d;
  d.BoardKind = 71;
  d.TopMargin = DefaultTopMargin(71);
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][1][0] = 62;
  d.Grid[0][2][2] = 101;
  d.Grid[0][3][3] = 84;
  ASSERT_EQ(WriteDiagramFile(QFile::encodeName(Path("sheet.kel")).toStdString(), d), FileStatus::Ok);
  const Result r = Kelmo({"export", Path("sheet.kel"), Path("sheet.sgf")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_EQ(Kelmo({"import", Path("sheet.sgf"), Path("back.kel"), "--answer"}).exitCode, 0);
  Diagram back;
  ASSERT_TRUE(ReadKel("back.kel", back));
  EXPECT_EQ(back.BoardKind, 71);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) EXPECT_EQ(back.Grid[0][i][j], d.Grid[0][i][j]) << i << "," << j;
}

// Enough problems for three batches, the last of one file: every file is
// there and its line comes in the problems' order. The time is printed, not
// checked: on a loaded machine the disk decides it.
TEST_F(KelmoSgf, ImportsTwentyThousandProblemsIntoAFolderInOrder) {
  constexpr int kProblems = 20001;
  std::string text, lines;
  for (int k = 1; k <= kProblems; ++k) {
    text += "(;SZ[19]GN[" + std::to_string(k) + "]PL[B]AB[pd][qc][rd][oc]AW[qd][pe][qe][nc]C[黒先]"
            "(;B[rc];W[rb];B[sb])(;B[qb]))\n";
    lines += Path("big/").toStdString() + QStringLiteral("big-%1.kel").arg(k, 5, 10, QLatin1Char('0')).toStdString() +
             " BoardKind 71 from 12,0\n";
  }
  Write("big.sgf", text);
  QElapsedTimer clock;
  clock.start();
  const Result r = Kelmo({"import", Path("big.sgf"), Path("big/"), "--answer"});
  const qint64 ms = clock.elapsed();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.toStdString() == lines) << "the lines differ from the problems' files in order";
  EXPECT_EQ(Entries("big").size(), kProblems);
  std::printf("kelmo import of %d problems: %lld ms\n", kProblems, static_cast<long long>(ms));
}

// A folder import stopped by ^C or a kill while a batch of files is
// staged, just begun or thousands of files into it: the process ends by
// that signal and leaves none of its hidden temporaries behind; the files
// already in place stay whole.
TEST_F(KelmoSgf, AnInterruptedFolderImportTakesItsTemporariesWithIt) {
  std::string text;
  for (int k = 0; k < 20000; ++k) text += "(;SZ[19]AB[pd][qc]AW[qd][pe])\n";
  Write("many.sgf", text);
  const struct {
    int signal;
    qsizetype staged;  // temporaries seen before the signal
  } cases[] = {{SIGINT, 1}, {SIGTERM, 1}, {SIGTERM, 3000}};
  for (const auto& c : cases) {
    const int signal = c.signal;
    const QString folder = QStringLiteral("many-%1-%2").arg(signal).arg(c.staged);
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    QProcess p;
    p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), {"import", Path("many.sgf"), Path(folder) + "/"});
    ASSERT_TRUE(p.waitForStarted());
    // Stopped once that many temporaries are there.
    QElapsedTimer clock;
    clock.start();
    bool staged = false;
    while (!staged && clock.elapsed() < 20000 && p.state() == QProcess::Running) {
      const QStringList names = QDir(Path(folder)).entryList({QStringLiteral(".kelmo-*")}, QDir::Hidden | QDir::Files);
      staged = names.size() >= c.staged;
      if (!staged) QThread::usleep(200);
    }
    ASSERT_TRUE(staged) << "fewer than " << c.staged << " temporaries seen while the import ran";
    ::kill(static_cast<pid_t>(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "ended by the signal " << signal;
    const QStringList left = QDir(Path(folder)).entryList(QDir::Hidden | QDir::Files);
    EXPECT_TRUE(left.filter(QStringLiteral(".kelmo-")).isEmpty())
        << signal << ": " << left.filter(QStringLiteral(".kelmo-")).join(' ').toStdString();
    for (const QString& name : left) {
      Diagram d;
      EXPECT_TRUE(ReadKel(folder + "/" + name, d)) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace kelmo
