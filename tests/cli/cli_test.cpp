// The kelmo command line as scripts use it: output formats, exit codes and
// files, checked against the editor's own core on the same input.
#include <gtest/gtest.h>

#include <map>

#include <cstdio>
#include <string>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "cli/kelmo_process.h"
#include "draw/picture_export.h"
#include "io/kel_file.h"
#include "support/pdf_files.h"

namespace kelmo {
namespace {

QString Fixture(const char* name) { return QStringLiteral(KELMO_TEST_DATA "/") + QString::fromLatin1(name); }

TEST(Cli, UsageAndVersion) {
  struct Case {
    QStringList args;
    int exitCode;
    bool usageOnStdout;
  } cases[] = {
      {{}, 2, false},
      {{"--help"}, 0, true},
      {{"frobnicate"}, 2, false},
      {{"braille", "--bogus"}, 2, false},
      {{"check"}, 2, false},
      {{"export", "only-one-arg.kel"}, 2, false},
  };
  for (const Case& c : cases) {
    const Result r = Kelmo(c.args);
    const QString what = c.args.join(' ');
    EXPECT_EQ(r.exitCode, c.exitCode) << what.toStdString();
    if (c.usageOnStdout)
      EXPECT_TRUE(r.out.contains("usage")) << what.toStdString();
    else
      EXPECT_TRUE(r.err.contains("usage")) << what.toStdString();
  }
  const Result v = Kelmo({"--version"});
  EXPECT_EQ(v.exitCode, 0);
  EXPECT_EQ(v.out.count('\n'), 1) << "one line";
}

TEST(Cli, BrailleFormats) {
  struct Case {
    QStringList args;
    QByteArray input, out;
  } cases[] = {
      {{"braille", "123", "ｶﾞｯｺｳ", ""}, {}, "3456 1 12 14\n5 16 2 246 14\n\n"},
      {{"braille", "がっこう"}, {}, "5 16 2 246 14\n"},  // folded as the window folds
      {{"braille", "a b"}, {}, "1 0 12\n"},
      {{"braille", "--unicode", "ｶﾞｯｺｳ"}, {}, "⠐⠡⠂⠪⠉\n"},
      {{"braille"}, "abc\r\nア\n", "1 12 14\n1\n"},
  };
  for (const Case& c : cases) {
    const Result r = Kelmo(c.args, c.input);
    EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString();
    EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
  }
  const Result tooLong = Kelmo({"braille", QString(300, 'a')}, {}, kJapanese);
  EXPECT_EQ(tooLong.exitCode, 1);
  EXPECT_TRUE(tooLong.err.contains("これ以上点字を記入できません。"));
}

TEST(Cli, ReadAndJapaneseBraille) {
  struct Case {
    QStringList args;
    QByteArray input, out;
  } cases[] = {
      {{"read", "黒先白死", "白を取ってください"}, {}, "クロセン シロシ\nシロヲ トッテ クダサイ\n"},
      {{"read"}, "正解は１の点です\r\n第一問\n\n五路盤", "セイカイワ 1ノ テンデス\nダイ1モン\n\n5_ロバン\n"},
      {{"braille", "--japanese", "学校", "黒は"}, {}, "5 16 2 246 25\n146 245 3\n"},
      {{"braille", "--japanese", "--unicode"}, "黒は\n", "⠩⠚⠄\n"},
      {{"braille", "--japanese", "ｶﾞｯｺｳ"}, {}, "5 16 2 246 14\n"},  // katakana as typed
  };
  for (const Case& c : cases) {
    const Result r = Kelmo(c.args, c.input);
    EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), c.out.toStdString()) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  }
  const Result dropped = Kelmo({"read", "黒※白"}, {}, kJapanese);
  EXPECT_EQ(dropped.exitCode, 0);
  EXPECT_EQ(dropped.out, "クロシロ\n");
  EXPECT_TRUE(dropped.err.contains("点字にできない文字を除きました: ※")) << dropped.err.toStdString();

  for (const QStringList& args : {QStringList{"read", "--dictionary", "/nonexistent", "黒"},
                                  QStringList{"braille", "--japanese", "--dictionary", "/nonexistent", "黒"}}) {
    const Result missing = Kelmo(args, {}, kJapanese);
    EXPECT_EQ(missing.exitCode, 1) << args.join(' ').toStdString();
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_EQ(missing.err.count("読みの辞書（/nonexistent）を開けませんでした。"), 1) << missing.err.toStdString();
  }
  // Without --japanese no dictionary is opened at all.
  EXPECT_EQ(Kelmo({"braille", "--dictionary", "/nonexistent", "abc"}).out, "1 12 14\n");

  QString caption;
  for (int k = 0; k < 30; ++k) caption += QStringLiteral("黒先白死");
  const Result tooLong = Kelmo({"braille", "--japanese", caption}, {}, kJapanese);
  EXPECT_EQ(tooLong.exitCode, 1);
  EXPECT_TRUE(tooLong.err.contains("これ以上点字を記入できません。"));
  EXPECT_EQ(Kelmo({"read", caption}).exitCode, 0) << "a reading has no length limit";
}

// Captions and sentences whose readings were written by hand, never tuned
// against, all read by one kelmo read from stdin: the share read exactly
// right, in all and in each group of phrases.
TEST(Cli, ReadsTheHeldOutCaptionsAndSentences) {
  QFile file(Fixture("reading_heldout.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray texts;
  QList<QList<QByteArray>> written;  // reading, group
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split('\t');
    ASSERT_EQ(fields.size(), 3) << line.toStdString();
    texts += fields[0] + '\n';
    written.push_back({fields[1], fields[2]});
  }
  ASSERT_GE(written.size(), 150);
  const Result r = Kelmo({"read"}, texts);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QList<QByteArray> read = r.out.split('\n');
  ASSERT_EQ(read.takeLast(), "");
  ASSERT_EQ(read.size(), written.size());
  const QList<QByteArray> text = texts.split('\n');
  std::map<std::string, std::pair<int, int>> groups;  // right, all
  int right = 0;
  for (qsizetype k = 0; k < read.size(); ++k) {
    auto& group = groups[written[k][1].toStdString()];
    ++group.second;
    if (read[k] == written[k][0]) {
      ++right;
      ++group.first;
    } else {
      std::printf("  held-out miss: %s -> %s (written %s)\n", text[k].constData(), read[k].constData(),
                  written[k][0].constData());
    }
  }
  const double share = 100.0 * right / static_cast<double>(written.size());
  std::printf("  held-out: %d of %d read exactly right (%.1f %%)\n", right, static_cast<int>(written.size()), share);
  ::testing::Test::RecordProperty("exactly_right_percent", std::to_string(share));
  EXPECT_GE(share, 98.0);
  for (const auto& [name, counts] : groups) {
    const double groupShare = 100.0 * counts.first / counts.second;
    std::printf("  held-out %s: %d of %d (%.1f %%)\n", name.c_str(), counts.first, counts.second, groupShare);
    EXPECT_GE(groupShare, 90.0) << name;
  }
}

TEST(Cli, CheckReportsOrRefuses) {
  const Result good = Kelmo({"check", Fixture("five_black_corner.kel")});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "BoardKind 51 cells 0\n");
  const Result bad = Kelmo({"check", Fixture("bad_kind.kel")}, {}, kJapanese);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.contains("ＫＥＬファイルとして読み込めませんでした。"));
  EXPECT_TRUE(bad.out.isEmpty());
  // A file cut short is no smaller diagram: the reason says where it ends.
  const Result cut = Kelmo({"check", Fixture("cells_cut_short.kel")});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_TRUE(cut.err.contains("the file ends early: its cell count declares 9 numbers, it holds 5"))
      << cut.err.toStdString();
  EXPECT_TRUE(cut.out.isEmpty());
}

class CliFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    d.BoardKind = 51;
    d.TopMargin = 160;
    d.Grid[0][0][0] = kBlack;
    d.Grid[0][1][1] = 102;
    const int cells[] = {8, 33, 0, 60, 1};  // 4 16: きゃ, blank, 3456 1: number 1
    for (int k = 0; k < 5; ++k) d.BrailleCells[k] = {100 + 18 * k, 700, cells[k]};
    d.BrailleCellCount = 5;
    ASSERT_EQ(WriteDiagramFile(Path("sheet.kel").toStdString(), d), FileStatus::Ok);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
  Diagram d;
};

TEST_F(CliFiles, InkListsTheWalkersItems) {
  const Result r = Kelmo({"ink", "--kana", Path("sheet.kel")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.toStdString(), "D 100 700 4\nT 95 695 きゃ\nD 136 700 0\nD 154 700 3456\nT 167 695 １\n");
}

TEST_F(CliFiles, ExportIsTheEditorsPicture) {
  for (const char* display : {"dots", "kana"}) {
    const Result r = Kelmo({"export", Path("sheet.kel"), Path("sheet.png"), "--display", display});
    ASSERT_EQ(r.exitCode, 0) << display << r.err.toStdString();
    const QImage written(Path("sheet.png"));
    const QImage expected = ExportPicture(d, Settings{}, display[0] == 'd' ? 2 : 0, false);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected) << display;
  }
  EXPECT_EQ(Kelmo({"export", Path("sheet.kel"), Path("sheet.jpg")}).exitCode, 0);
  EXPECT_EQ(QImage(Path("sheet.jpg")).size(), QSize(875, 875));
}

TEST_F(CliFiles, PdfsAreTitledAsTheEditorTitlesItsJobs) {
  QFile sheet(Path("sheet.kel"));
  ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
  const QByteArray diagram = sheet.readAll();
  const struct {
    QStringList args;
    bool fromStdin;
    QString title;
  } cases[] = {
      {{"print", "tactile", Path("sheet.kel"), Path("out.pdf")}, false, QStringLiteral("sheet.kel — ３Ｄ印刷")},
      {{"print", "colour", Path("sheet.kel"), Path("out.pdf")}, false, QStringLiteral("sheet.kel — カラー印刷")},
      {{"print", "tactile", "-", Path("out.pdf")}, true, QStringLiteral("３Ｄ印刷")},
      {{"calibrate", "tactile", Path("out.pdf")}, false, QStringLiteral("位置合わせ — ３Ｄ印刷")},
      {{"calibrate", "colour", Path("out.pdf")}, false, QStringLiteral("位置合わせ — カラー印刷")},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
    QFile::remove(Path("out.pdf"));
    const Result r = Kelmo(c.args, c.fromStdin ? diagram : QByteArray());
    ASSERT_EQ(r.exitCode, 0) << what << ": " << r.err.toStdString();
    EXPECT_EQ(PdfTitle(Path("out.pdf")), c.title) << what;
  }
}

TEST_F(CliFiles, SettingsOptionChangesTheColours) {
  QFile settings(Path("colours.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("0 0 0 255 255 255 10 20 30 ");  // board colour 10, 20, 30
  settings.close();
  ASSERT_EQ(Kelmo({"export", Path("sheet.kel"), Path("c.png"), "--settings", Path("colours.ini")}).exitCode, 0);
  EXPECT_EQ(QColor(QImage(Path("c.png")).pixel(165, 135)), QColor(10, 20, 30));
  const Result missing = Kelmo({"export", Path("sheet.kel"), Path("c.png"), "--settings", Path("none.ini")});
  EXPECT_EQ(missing.exitCode, 1);
}

}  // namespace
}  // namespace kelmo
