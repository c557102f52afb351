// kelmo's argument handling: every verb's --help, the usage errors, the
// spellings of options and the language of what it says to a person.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "cli/kelmo_process.h"
#include "draw/picture_export.h"
#include "io/kel_file.h"

namespace kelmo {
namespace {

// Runs kelmo with lists of arguments and judges the exit status, stdout and stderr that come back
// in a Result. The cases sit in tables walked by a loop, so a new case is a new row, and the row
// is streamed into the failure message to tell which one broke. Kelmo takes the arguments, then
// optionally the bytes for stdin and a locale; KelmoInEnvironment takes the variables themselves,
// for tests about the choice of language. In these tables status 0 is a finished run, 1 a run that
// failed and 2 a refused command line. KELMO_TEST_DATA has to be a string literal, since it is
// joined to "/" at compile time.
QString Fixture(const char* name) { return QStringLiteral(KELMO_TEST_DATA "/") + QString::fromLatin1(name); }

// A verb added here must have its help in both languages, with a usage line that begins with the
// verb's own name.
constexpr const char* kVerbs[] = {"ink", "check", "export", "braille", "print", "calibrate", "register"};

TEST(CommandLine, EveryVerbHasItsHelp) {
  for (const char* verb : kVerbs) {
    for (const char* help : {"--help", "-h"}) {
      // --help wins over anything else given, even a wrong argument count.
      const Result r = Kelmo({QString::fromLatin1(verb), QString::fromLatin1(help)});
      // gtest doesn't show loop variables, so the failing verb and spelling are carried along in
      // the message.
      const std::string what = std::string(verb) + " " + help;
      EXPECT_EQ(r.exitCode, 0) << what;
      // The space after the verb is part of the match: it pins the whole name, so a longer word
      // that merely begins with the verb would fail.
      EXPECT_TRUE(r.out.startsWith("usage: kelmo " + QByteArray(verb) + " ")) << what << ":\n"
                                                                                << r.out.toStdString();
      EXPECT_TRUE(r.out.contains("--help")) << what;
      // Help that was asked for is output, not an error, so it belongs on stdout with stderr left
      // empty.
      EXPECT_TRUE(r.err.isEmpty()) << what << ": " << r.err.toStdString();
    }
    // The empty braces are stdin; the locale comes third.
    const Result ja = Kelmo({QString::fromLatin1(verb), QStringLiteral("--help")}, {}, kJapanese);
    EXPECT_EQ(ja.exitCode, 0) << verb;
    EXPECT_TRUE(ja.out.startsWith("使い方: kelmo " + QByteArray(verb) + " ")) << verb;
    EXPECT_TRUE(ja.out.contains("オプション:")) << verb;
  }
  // Each verb's help lists its own options.
  const struct {
    const char* verb;
    // Sought as a literal piece of the help text, so the wording of the value ("png|jpg", "N",
    // "FILE") has to match too.
    const char* option;
  } listed[] = {{"ink", "--letters"}, {"export", "--format png|jpg"}, {"braille", "--unicode"},
                {"print", "--copies N"}, {"print", "--format png|pdf"}, {"export", "--settings FILE"}};
  for (const auto& l : listed)
    EXPECT_TRUE(Kelmo({QString::fromLatin1(l.verb), QStringLiteral("--help")}).out.contains(l.option))
        << l.verb << " " << l.option;
}

TEST(CommandLine, UsageErrorsExitTwoAndSayWhy) {
  // A diagram that exists, so that a refusal comes from the arguments and not from a file that
  // cannot be read.
  const QString kel = Fixture("five_black_corner.kel");
  const struct {
    QStringList args;
    const char* says;  // on stderr, before the usage line
  } cases[] = {
      {{"check", "--bogus"}, "unknown option --bogus"},
      {{"check", kel, "--bogus"}, "unknown option --bogus"},
      {{"check", kel, "-x"}, "unknown option -x"},
      {{"check", kel, kel}, "wrong number of arguments"},
      {{"check"}, "wrong number of arguments"},
      {{"ink", kel}, "--kana and --letters"},
      {{"ink", "--kana", "--letters", kel}, "--kana and --letters"},
      {{"braille", "--unicode=yes", "a"}, "option --unicode takes no value"},
      {{"export", kel, "x.png", "--display"}, "option --display needs a value"},
      {{"export", kel, "x.png", "--display=braille"}, "--display takes one of: dots, kana, letters"},
      {{"export", kel, "x.gif"}, "x.gif: the name ends in none of .png, .jpg, .jpeg"},
      {{"export", kel, "-"}, "--format is needed when the output is -"},
      {{"export", kel, "x.png", "--format", "pdf"}, "--format takes one of: png, jpg"},
      {{"export", "-", "x.png", "--settings", "-"}, "standard input can be read only once"},
      {{"print", "tactile", kel, "x.png", "--dpi=9"}, "--dpi takes a whole number from 10 to 2400"},
      {{"print", "tactile", kel, "x.png", "--copies", "101"}, "--copies takes a whole number from 1 to 100"},
      {{"print", "tactile", kel, "x.png", "--paper=Letter"}, "--paper takes one of: A4, A3, B4, B5"},
      {{"print", "tactile", kel, "-", "--format=jpg"}, "--format takes one of: png, pdf"},
      {{"print", "tactile", kel, "x.png", "--landscape=no"}, "option --landscape takes no value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"frobnicate"}, "unknown verb frobnicate"},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.join(' ').toStdString();
    const Result r = Kelmo(c.args);
    // 2 sets a wrong command line apart from a run that failed, which gives 1 in the tests below.
    EXPECT_EQ(r.exitCode, 2) << what;
    EXPECT_TRUE(r.err.contains(c.says)) << what << ":\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("usage: kelmo")) << what;
    // The usage text goes to stderr here, unlike with --help, so a program reading stdout gets
    // nothing it could mistake for data.
    EXPECT_TRUE(r.out.isEmpty()) << what;
  }
}

TEST(CommandLine, BrailleTextsMayStartWithADash) {
  // Each text as an argument gives what the same line on stdin gives.
  const struct {
    QStringList args;
    // The same texts as in args, one to a line, without the options and without "--".
    QByteArray lines;
  } cases[] = {
      {{"braille", "-"}, "-\n"},
      {{"braille", "-1", "a"}, "-1\na\n"},
      {{"braille", "a", "-1", "--unicode"}, "a\n-1\n"},
      {{"braille", "-unicode"}, "-unicode\n"},
      {{"braille", "--", "--unicode", "-h"}, "--unicode\n-h\n"},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.join(' ').toStdString();
    const Result r = Kelmo(c.args);
    QStringList fromStdin{QStringLiteral("braille")};
    // "--unicode" is an option unless "--" is there to make it a text. So "a -1 --unicode" is
    // compared with "braille --unicode" reading "a\n-1\n", while "-- --unicode -h" is compared
    // with plain "braille" reading "--unicode\n-h\n".
    if (c.args.contains(QStringLiteral("--unicode")) && !c.args.contains(QStringLiteral("--")))
      fromStdin << QStringLiteral("--unicode");
    const Result expected = Kelmo(fromStdin, c.lines);
    EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err.toStdString();
    // One line of output for each text. Without this check two runs that both printed nothing
    // would compare as equal.
    EXPECT_EQ(r.out.count('\n'), c.lines.count('\n')) << what;
    EXPECT_EQ(r.out.toStdString(), expected.out.toStdString()) << what;
  }
  // Two dashes still mark an option: an unknown one is refused even with a text such as "-1"
  // beside it.
  EXPECT_EQ(Kelmo({"braille", "--bogus", "-1"}).exitCode, 2);
  // "-h" keeps its meaning after a text that starts with a dash; it takes the "--" of the table
  // above to make it a text.
  const Result help = Kelmo({"braille", "-1", "-h"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("usage: kelmo braille")) << help.out.toStdString();
}

TEST(CommandLine, MessagesFollowTheLocale) {
  // A file that cannot exist gives a failure with a fixed wording in either language, and a path
  // that must come through unchanged in both.
  const QStringList missing{QStringLiteral("check"), QStringLiteral("/nonexistent/a.kel")};
  const struct {
    // Holds pointers into arrays that live as long as cases does, because the table is initialised
    // in place. A row copied out of this function would be left dangling.
    std::initializer_list<std::pair<const char*, const char*>> env;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. The language part has to be exactly "ja":
    // "ja" and "ja_JP.eucJP" count, "jam_JM" does not. In LANGUAGE the first entry decides, so
    // "en:ja" gives English even under a Japanese LANG.
    bool japanese;
  } cases[] = {
      {{}, false},
      {{{"LANG", "ja_JP.UTF-8"}}, true},
      {{{"LANG", "ja"}}, true},
      {{{"LANG", "ja_JP.eucJP"}}, true},
      {{{"LANG", "jam_JM"}}, false},
      {{{"LANG", "en_US.UTF-8"}}, false},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, true},
      {{{"LC_MESSAGES", "C"}, {"LANG", "ja_JP.UTF-8"}}, false},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, false},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "C"}}, true},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, true},  // empty is unset
      // LANGUAGE lists preferences over the locale, except under plain C.
      {{{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}}, true},
      {{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, false},
      {{{"LANGUAGE", "ja_JP:en"}, {"LC_ALL", "C"}}, false},
      {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, true},
  };
  for (const auto& c : cases) {
    std::string what;
    for (const auto& [name, value] : c.env) what += std::string(name) + "=" + value + " ";
    const Result r = KelmoInEnvironment(missing, c.env);
    EXPECT_EQ(r.exitCode, 1) << what;
    // Both languages are looked for in each case, one to be there and the other to be absent, so a
    // message that mixes them fails as well. The same Japanese bytes are expected whatever charset
    // the locale names, eucJP included.
    EXPECT_EQ(r.err.contains("ファイルを開けませんでした。"), c.japanese) << what << r.err.toStdString();
    EXPECT_EQ(r.err.contains("cannot read the file"), !c.japanese) << what << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("/nonexistent/a.kel")) << what;
    // A usage error as well as a failed run, since the two texts differ and both have to follow
    // the same variables.
    const Result usage = KelmoInEnvironment({QStringLiteral("check")}, c.env);
    EXPECT_EQ(usage.err.contains("使い方: kelmo check"), c.japanese) << what;
  }
  // The system's reason speaks the locale's language too (Debian's libc-l10n
  // and the ja_JP.UTF-8 locale, which scripts/install-deps makes).
  const Result ja = KelmoInEnvironment(missing, {{"LANG", "ja_JP.UTF-8"}});
  EXPECT_TRUE(ja.err.contains("そのようなファイルやディレクトリはありません")) << ja.err.toStdString();
  // LC_ALL is set because it outranks whatever the other locale variables say.
  const Result c = KelmoInEnvironment(missing, {{"LC_ALL", "C"}});
  EXPECT_TRUE(c.err.contains("No such file or directory")) << c.err.toStdString();
  // Data on stdout is the same in either language.
  for (const QStringList& args : {QStringList{"check", Fixture("five_black_corner.kel")},
                                  QStringList{"braille", "かな"}})
    EXPECT_EQ(Kelmo(args).out, Kelmo(args, {}, kJapanese).out) << args.join(' ').toStdString();
}

// What the core reports (file formats, registration, reading) reaches the
// user in the locale's language too, with the system's reason in it: under
// C nothing on stderr is other than ASCII, under ja_JP.UTF-8 the editor's
// own words. stdout is the same under both.
TEST(CommandLine, WhatTheCoreReportsFollowsTheLocale) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Returns the full path. EXPECT_TRUE is used because gtest's ASSERT macros return without a
  // value, which a lambda returning a string cannot do. The file is flushed and closed when f goes
  // out of scope, before kelmo is run on it.
  const auto file = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << name;
    return f.fileName();
  };
  // 2147483648 is 2^31, one more than a signed 32-bit integer can hold. The same file serves
  // further down as one that is no diagram.
  const QString damaged = file("damaged.ini", "2147483648 ");
  // The expected place can be counted off, from 1: the second line is AB[ee][a9]), where "AB" is
  // columns 1 and 2, "[ee]" 3 to 6, "[" 7, and the "a" of the bad point is column 8.
  const QString notAPoint = file("point.sgf", "(;SZ[9]\nAB[ee][a9])");
  // SGF letters count from a = 1, so ac and mc are columns 1 and 13 of the same row: a spread of
  // 13 x 1, too wide for a 9 x 9 crop.
  const QString wide = file("wide.sgf", "(;SZ[19]AB[ac][mc]PL[B])");
  // One stone fits any crop, but there is neither a PL property nor a move to tell who plays
  // first. That is a warning and not a refusal, hence status 0 in the table.
  const QString noSide = file("side.sgf", "(;SZ[19]AB[pd])");
  const QString out = dir.filePath(QStringLiteral("out.kel"));
  // Must never be created: it stands for an absent diagram and for an absent dictionary.
  const QString missing = dir.filePath(QStringLiteral("none.kel"));
  const QString kel = Fixture("five_black_corner.kel");
  const struct {
    const char* what;
    QStringList args;
    // The same in both languages. 0 marks the rows where kelmo warns on stderr and still does the
    // work.
    int exitCode;
    const char* english;
    // A piece of stderr under ja_JP.UTF-8, as english is under C. Both have to be changed when the
    // wording changes.
    const char* japanese;
  } cases[] = {
      {"an SGF error with its place", {"import", notAPoint, out}, 1, "line 2, column 8: a value that is no point ([a9])",
       "2 行 8 列: 点ではない値です（[a9]）"},
      {"a problem the crop refuses", {"import", wide, out}, 1,
       "problem 1: does not fit a 9 x 9 board (the stones spread over 13 x 1 lines)",
       "問題 1: 九路盤に収まりません（石が 13×1 路に広がっています）"},
      {"a warning of the import", {"import", noSide, out}, 0, "who plays first is not known: no caption is written",
       "手番が分からないため、説明を付けませんでした"},
      {"a settings file that is not sound", {"export", kel, dir.filePath("a.png"), "--settings", damaged}, 0,
       "not a sound settings file (a number too large for a setting)",
       "設定ファイルが壊れています（設定の値として大きすぎる数があります）。"},
      {"a registration refused", {"register", "--top-left", "10,0", "--bottom-right", "10,0"}, 1,
       "the shift would exceed 20 steps; check the readings",
       "位置のずれが ±20 を超えます。読み取った値を確かめてください。"},
      {"a reading dictionary that is not there", {"read", "--dictionary", missing, "白"}, 1,
       "cannot open the reading dictionary", "読みの辞書（"},
      {"a diagram file cut short", {"check", Fixture("cells_cut_short.kel")}, 1,
       "the file ends early: its cell count declares 9 numbers, it holds 5",
       "ファイルが途中で終わっています（点字のマスの値 9 個のうち 5 個しかありません）。"},
      {"a file that is no diagram", {"check", damaged}, 1, "not a diagram (.kel) file",
       "ＫＥＬファイルとして読み込めませんでした。"},
      {"a file that is not there", {"check", missing}, 1, "cannot read the file: No such file or directory",
       "ファイルを開けませんでした。（そのようなファイルやディレクトリはありません）"},
      {"a folder that is not there", {"export", kel, dir.filePath("none/a.png")}, 1,
       "cannot save the picture: No such file or directory",
       "画像ファイルを保存できませんでした。（そのようなファイルやディレクトリはありません）"},
  };
  for (const auto& c : cases) {
    const Result english = KelmoInEnvironment(c.args, {{"LC_ALL", "C"}});
    // LC_ALL again, so a variable inherited from the machine running the test cannot tip the
    // choice.
    const Result japanese = KelmoInEnvironment(c.args, {{"LC_ALL", kJapanese}});
    EXPECT_EQ(english.exitCode, c.exitCode) << c.what << ": " << english.err.toStdString();
    EXPECT_EQ(japanese.exitCode, c.exitCode) << c.what;
    EXPECT_TRUE(english.err.contains(c.english)) << c.what << ":\n" << english.err.toStdString();
    // Each byte of a non-ASCII character in UTF-8 has its top bit set, so masking with 0x80 finds
    // one, whether char is signed or not. File names quoted in a message count too, so the names
    // used here have to be ASCII.
    EXPECT_TRUE(std::all_of(english.err.begin(), english.err.end(), [](char b) { return (b & 0x80) == 0; }))
        << c.what << ": not English:\n" << english.err.toStdString();
    EXPECT_TRUE(japanese.err.contains(c.japanese)) << c.what << ":\n" << japanese.err.toStdString();
    // Catches a message that has its Japanese words but still carries the English one inside.
    EXPECT_FALSE(japanese.err.contains(c.english)) << c.what;
    EXPECT_EQ(english.out, japanese.out) << c.what;
  }
}

TEST(CommandLine, OptionValuesAfterAnEqualsSign) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Diagram d;
  d.BoardKind = 51;
  d.BrailleCells[0] = {100, 700, 1};
  // The count is kept apart from the array, so a cell added above needs it raised as well.
  d.BrailleCellCount = 1;
  const QString kel = dir.filePath(QStringLiteral("s.kel"));
  ASSERT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
  const struct {
    // The same command written both ways, differing in the output name so that the two pictures
    // can stand side by side.
    QStringList spaced, joined;
  } cases[] = {
      {{"export", kel, "a.png", "--display", "kana"}, {"export", kel, "b.png", "--display=kana"}},
      {{"print", "colour", kel, "a.png", "--dpi", "72", "--paper", "B5", "--display", "letters"},
       {"print", "colour", kel, "b.png", "--dpi=72", "--paper=B5", "--display=letters"}},
  };
  for (const auto& c : cases) {
    QStringList spaced = c.spaced, joined = c.joined;
    // The output's index: 2 in "export, kel, out", but 3 in "print, colour, kel, out", where the
    // kind of print comes first.
    const int outAt = c.spaced[0] == "print" ? 3 : 2;
    // The table holds bare names; they are moved into the temporary folder here, or kelmo would
    // write to the directory the test runs in.
    spaced[outAt] = dir.filePath(spaced[outAt]);
    joined[outAt] = dir.filePath(joined[outAt]);
    ASSERT_EQ(Kelmo(spaced).exitCode, 0) << spaced.join(' ').toStdString();
    ASSERT_EQ(Kelmo(joined).exitCode, 0) << joined.join(' ').toStdString();
    const QImage a(spaced[outAt]), b(joined[outAt]);
    // Two null images compare as equal, so the comparison below means something only if the first
    // picture was really read.
    EXPECT_FALSE(a.isNull());
    EXPECT_EQ(a, b) << joined.join(' ').toStdString();
  }
  // The equals form really reaches the option: kana differs from dots.
  ASSERT_EQ(Kelmo({"export", kel, dir.filePath("dots.png"), "--display=dots"}).exitCode, 0);
  EXPECT_NE(QImage(dir.filePath("dots.png")), QImage(dir.filePath("b.png")));
}

}  // namespace
}  // namespace kelmo
