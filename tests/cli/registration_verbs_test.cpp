// kelmo calibrate, register and print overlay as a script runs them: the
// sheets the dialog prints, the solver's values in their line format, the
// settings file --write makes or updates, and the whole measuring road.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "cli/kelmo_process.h"
#include "draw/preview_pictures.h"
#include "draw/registration_sheets.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "support/page_probe.h"

namespace kelmo {
namespace {

// Plays the part of the person with a ruler: finds one cross in both pictures and returns raised
// minus colour in millimetres, as the DX,DY text that register takes. Positive means the raised
// cross lies further right or lower. At 600 DPI a gap of 12 pixels is 12 * 25.4 / 600 = 0.508, so
// "0.51". s must be the settings the colour picture was drawn with, because the place where its
// cross is expected is worked out from them.
std::string Reading(const QImage& raised, const QImage& colour, const Settings& s, int dpi,
                    BoardPoint p) {
  const QPointF r = FindCross(raised, TactileCrossAt(dpi, p), qRgb(0, 0, 0), dpi);
  const QPointF c = FindCross(colour, ColourCrossAt(dpi, s, p), qRgb(255, 0, 0), dpi);
  char text[64];
  // Two decimals round to 0.01 mm, finer than one pixel even at 600 DPI (about 0.04 mm), so the
  // text form costs no real accuracy.
  std::snprintf(text, sizeof text, "%.2f,%.2f", (r.x() - c.x()) * 25.4 / dpi,
                (r.y() - c.y()) * 25.4 / dpi);
  return text;
}

// gtest builds a new fixture for each test, so each one starts with an empty folder of its own and
// file names such as t.png cannot clash between tests.
class RegistrationVerbs : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

// Compares the PNG files pixel for pixel with the same sheets drawn inside the test. The DPI must
// be the same on both sides, or the sizes already differ.
TEST_F(RegistrationVerbs, CalibrateDrawsTheDialogsSheets) {
  const int dpi = 300;
  Settings shifted;
  // Both values differ from the defaults (20 and 100), so a colour sheet drawn without regard to
  // --settings would not match.
  shifted.PrintOffsetXIndex = 25;
  shifted.PrintScaleWhole = 101;
  ASSERT_TRUE(WriteSettingsFile(Path("s.ini").toStdString(), shifted));
  const QString dpiText = QString::number(dpi);
  ASSERT_EQ(Kelmo({"calibrate", "tactile", Path("t.png"), "--dpi", dpiText}).exitCode, 0);
  ASSERT_EQ(Kelmo({"calibrate", "colour", Path("c.png"), "--dpi", dpiText, "--settings", Path("s.ini")})
                .exitCode,
            0);
  // QImage counts pictures of different formats as unequal, so the loaded PNG is brought to RGB32
  // first.
  EXPECT_EQ(QImage(Path("t.png")).convertToFormat(QImage::Format_RGB32),
            DrawA4Page(dpi, [&](Canvas& c) { DrawTactileRegistrationSheet(c, dpi); }));
  EXPECT_EQ(QImage(Path("c.png")).convertToFormat(QImage::Format_RGB32),
            DrawA4Page(dpi, [&](Canvas& c) { DrawColourRegistrationSheet(c, dpi, shifted); }));
  const Result pdf = Kelmo({"calibrate", "colour", Path("c.pdf")});
  EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
  EXPECT_GT(QFile(Path("c.pdf")).size(), 0);
  // Exit code 2 is for a command line that makes no sense: here a sheet name that does not exist,
  // then a file ending that is not accepted.
  EXPECT_EQ(Kelmo({"calibrate", "raised", Path("x.png")}).exitCode, 2);
  EXPECT_EQ(Kelmo({"calibrate", "tactile", Path("x.jpg")}).exitCode, 2);
}

// Calls the solver directly with the same readings and formats its result here, so both the values
// and the exact line layout that scripts parse are checked.
TEST_F(RegistrationVerbs, RegisterPrintsTheSolversValuesOrRefuses) {
  const struct {
    const char* topLeft;
    const char* bottomRight;
    int dpi;
  } readings[] = {{"0,0", "0,0", 150}, {"2.5,3.3", "2.6,3.4", 600}, {"-1.25,0.5", "1.5,-0.75", 300}};
  for (const auto& c : readings) {
    // The third reading starts with a minus sign and is passed as a separate argument, so the
    // parser must take "-1.25,0.5" as a value and not as another option.
    const Result r = Kelmo({"register", "--top-left", c.topLeft, "--bottom-right", c.bottomRight,
                            "--dpi", QString::number(c.dpi)});
    ASSERT_EQ(r.exitCode, 0) << c.topLeft << " " << r.err.toStdString();
    CornerReading tl, br;
    // The numbers are parsed from the very strings kelmo receives, so both sides solve from the
    // same doubles.
    ASSERT_EQ(std::sscanf(c.topLeft, "%lf,%lf", &tl.dx, &tl.dy), 2);
    ASSERT_EQ(std::sscanf(c.bottomRight, "%lf,%lf", &br.dx, &br.dy), 2);
    // No --settings is given to the command, so the solver has to start from default settings here
    // too.
    const RegistrationResult e = SolveRegistration(Settings(), c.dpi, tl, br);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "PrintScaleWhole %d PrintScaleFraction %d PrintOffsetXIndex %d PrintOffsetYIndex %d\n"
                  "residual %.2f,%.2f %.2f,%.2f mm\n",
                  e.scaleWhole, e.scaleFraction, e.offsetXIndex, e.offsetYIndex, e.residual[0].dx,
                  e.residual[0].dy, e.residual[1].dx, e.residual[1].dy);
    EXPECT_EQ(r.out.toStdString(), expected) << c.topLeft;
  }
  // The expected text is written out instead of solved, which pins the default values themselves.
  // This call also covers the --option=value spelling and leaving out --dpi.
  const Result zero = Kelmo({"register", "--top-left=0,0", "--bottom-right=0,0"});
  EXPECT_EQ(zero.out.toStdString(),
            "PrintScaleWhole 100 PrintScaleFraction 0 PrintOffsetXIndex 20 PrintOffsetYIndex 20\n"
            "residual 0.00,0.00 0.00,0.00 mm\n")
      << "the defaults stay when the sheets already meet";

  // Code 1 means a well-formed request that cannot be met, such as a shift out of range or a
  // missing settings file; code 2 means the command line itself is wrong. The "nan,0" row matters
  // because the usual C number parsers accept nan as a number.
  const struct {
    QStringList args;
    int exitCode;
    const char* says;
  } refusals[] = {
      {{"--top-left", "20,0", "--bottom-right", "20,0"}, 1, "20 steps"},
      {{"--top-left", "0,0"}, 2, "--bottom-right"},
      {{"--top-left", "1", "--bottom-right", "0,0"}, 2, "DX,DY"},
      {{"--top-left", "1,x", "--bottom-right", "0,0"}, 2, "DX,DY"},
      {{"--top-left", "nan,0", "--bottom-right", "0,0"}, 2, "DX,DY"},
      {{"--top-left", "0,0", "--bottom-right", "0,0", "--write"}, 2, "--settings"},
      {{"--top-left", "0,0", "--bottom-right", "0,0", "--settings", Path("none.ini")}, 1, "none.ini"},
  };
  for (const auto& c : refusals) {
    const Result r = Kelmo(QStringList{"register"} + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    // A refusal leaves stdout empty, so a script that reads the values from there cannot pick up
    // partial ones.
    EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
  }
  const Result ja = Kelmo({"register", "--top-left", "20,0", "--bottom-right", "20,0"}, {}, kJapanese);
  EXPECT_TRUE(ja.err.contains("位置のずれが ±20 を超えます")) << ja.err.toStdString();
}

TEST_F(RegistrationVerbs, WriteMakesOrUpdatesTheSettingsFile) {
  // Both successful writes below share these arguments, so they differ only in the settings file
  // they name.
  const QStringList readings = {"register", "--top-left", "2.5,3.3", "--bottom-right", "2.6,3.4",
                                "--dpi", "600", "--write"};
  // A file that does not exist yet: the defaults with the values.
  ASSERT_EQ(Kelmo(readings + QStringList{"--settings", Path("new.ini")}).exitCode, 0);
  Settings made;
  ASSERT_TRUE(ReadSettingsFile(Path("new.ini").toStdString(), made));
  const RegistrationResult e = SolveRegistration(Settings(), 600, {2.5, 3.3}, {2.6, 3.4});
  Settings expected;
  expected.PrintScaleWhole = e.scaleWhole;
  expected.PrintScaleFraction = e.scaleFraction;
  expected.PrintOffsetXIndex = e.offsetXIndex;
  expected.PrintOffsetYIndex = e.offsetYIndex;
  // Comparing the formatted text covers every setting the text holds, not just the four that
  // register changes.
  EXPECT_EQ(FormatSettingsText(made), FormatSettingsText(expected));

  // An existing file keeps everything else, and the values are solved from
  // the ones it held.
  Settings own;
  // Strength has no part in registration, so it shows whether other settings survive the update;
  // the scale of 102 gives the solver a starting point other than the default 100.
  own.PrintStrength[0] = 3;
  own.PrintScaleWhole = 102;
  ASSERT_TRUE(WriteSettingsFile(Path("own.ini").toStdString(), own));
  ASSERT_EQ(Kelmo(readings + QStringList{"--settings", Path("own.ini")}).exitCode, 0);
  Settings updated;
  ASSERT_TRUE(ReadSettingsFile(Path("own.ini").toStdString(), updated));
  EXPECT_EQ(updated.PrintStrength[0], 3);
  EXPECT_EQ(updated.PrintScaleWhole, SolveRegistration(own, 600, {2.5, 3.3}, {2.6, 3.4}).scaleWhole);

  // A refusal stores nothing.
  const std::string before = FormatSettingsText(updated);
  // The same 20 mm shift that is refused without --write, now aimed at a file that already holds
  // good values.
  EXPECT_EQ(Kelmo({"register", "--top-left", "20,0", "--bottom-right", "20,0", "--write", "--settings",
                   Path("own.ini")})
                .exitCode,
            1);
  Settings after;
  ASSERT_TRUE(ReadSettingsFile(Path("own.ini").toStdString(), after));
  EXPECT_EQ(FormatSettingsText(after), before);
}

// --write over a file that is no sound settings file (a diagram named by
// mistake, a damaged settings file) writes nothing and says why.
TEST_F(RegistrationVerbs, WriteRefusesWhatIsNoSettingsFile) {
  // The diagram text holds 103 numbers: 51, a hundred zeros, 0 and 160. In the last case
  // 2147483648 is one more than the largest 32-bit int.
  const struct {
    const char* what;
    QByteArray text;
    const char* reason;
  } cases[] = {
      {"a diagram", "51\r\n" + QByteArray(100, ' ').replace(' ', "0 ") + "\r\n0\r\n\r\n160",
       "more items than a settings file holds"},
      {"an SGF file", "(;GM[1]FF[4]SZ[9]AB[aa])", "a word where a number belongs"},
      {"a settings file with a number beyond int", "0 0 0 2147483648 1 2 ", "a number too large for a setting"},
  };
  // The order of the cases matters: the file left by the last one is used again after the loop,
  // where the message about a number too large is expected.
  for (const auto& c : cases) {
    QFile f(Path("victim"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.text);
    f.close();
    const Result r = Kelmo({"register", "--top-left", "0,0", "--bottom-right", "0,0", "--write", "--settings",
                            Path("victim")});
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_TRUE(r.err.contains(c.reason)) << c.what << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nothing was written")) << c.what;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so even rewriting the same numbers in another layout would
    // fail.
    EXPECT_EQ(f.readAll(), c.text) << c.what;
    f.close();
  }
  // Drawing with such a file says so and goes on with what it read.
  const Result drawn = Kelmo({"calibrate", "colour", Path("out.png"), "--dpi", "10", "--settings", Path("victim")});
  EXPECT_EQ(drawn.exitCode, 0);
  EXPECT_TRUE(drawn.err.contains("not a sound settings file (a number too large for a setting)"))
      << drawn.err.toStdString();
}

// --user-settings reads the file the editor keeps in its configuration
// folder, so a registration stored there reaches kelmo print colour; the
// file is named on stderr and the default stays the built-in values.
TEST_F(RegistrationVerbs, UserSettingsAreTheEditorsOwnFile) {
  Settings registered;
  registered.PrintScaleWhole = 103;
  registered.PrintOffsetXIndex = 30;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("home/.config/kelmo-ruvo")));
  const QString editorsFile = Path("home/.config/kelmo-ruvo/Kelmo_Ruvo_110_Shokika.ini");
  ASSERT_TRUE(WriteSettingsFile(editorsFile.toStdString(), registered));
  const QString sheet = QStringLiteral(KELMO_TEST_DATA "/five_black_corner.kel");
  const QByteArray home = QFile::encodeName(Path("home"));
  // Runs the same print with only the settings options changed. HOME points into the test's
  // folder, and an empty XDG_CONFIG_HOME counts as unset, so the configuration folder becomes
  // home/.config and the tester's own settings stay out of it. The picture goes to stdout, which
  // has no file ending, hence --format.
  const auto run = [&](const QStringList& extra) {
    return KelmoInEnvironment(QStringList{"print", "colour", sheet, "-", "--format", "png", "--dpi", "100"} +
                                  extra,
                              {{"LC_ALL", kEnglish}, {"HOME", home.constData()}, {"XDG_CONFIG_HOME", ""}});
  };
  const Result user = run({"--user-settings"});
  const Result named = run({"--settings", editorsFile});
  const Result plain = run({});
  ASSERT_EQ(user.exitCode, 0) << user.err.toStdString();
  // Equal output alone would also come from ignoring both options; the comparison with the plain
  // run rules that out.
  EXPECT_EQ(user.out, named.out);
  EXPECT_NE(user.out, plain.out) << "the editor's file changed nothing";
  EXPECT_TRUE(user.err.contains(QFile::encodeName(editorsFile))) << user.err.toStdString();
  EXPECT_TRUE(plain.err.isEmpty()) << plain.err.toStdString();
  // The two options name rival sources for the settings, so giving both is a usage error.
  EXPECT_EQ(run({"--user-settings", "--settings", editorsFile}).exitCode, 2);
}

// Both sheets drawn at 600 DPI, the crosses found in the pictures, the
// offsets fed to kelmo register --write: the colour sheet drawn again with
// the stored values puts its crosses within 0.2 mm of the raised ones.
TEST_F(RegistrationVerbs, MeasuringOnceRegistersTheColourSheet) {
  const int dpi = 600;
  ASSERT_EQ(Kelmo({"calibrate", "tactile", Path("t.png"), "--dpi", "600"}).exitCode, 0);
  ASSERT_EQ(Kelmo({"calibrate", "colour", Path("c.png"), "--dpi", "600"}).exitCode, 0);
  const QImage raised(Path("t.png")), colour(Path("c.png"));
  const Settings defaults;
  // Both sheets were drawn without --settings, so the defaults give the right place to look for
  // the colour crosses.
  const std::string tl = Reading(raised, colour, defaults, dpi, kRegistrationTopLeft);
  const std::string br = Reading(raised, colour, defaults, dpi, kRegistrationBottomRight);
  const Result r = Kelmo({"register", "--top-left", QString::fromStdString(tl), "--bottom-right",
                          QString::fromStdString(br), "--dpi", "600", "--write", "--settings",
                          Path("fitted.ini")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_EQ(Kelmo({"calibrate", "colour", Path("again.png"), "--dpi", "600", "--settings",
                   Path("fitted.ini")})
                .exitCode,
            0);
  Settings fitted;
  ASSERT_TRUE(ReadSettingsFile(Path("fitted.ini").toStdString(), fitted));
  const QImage again(Path("again.png"));
  // The raised picture is used again because only the colour sheet is moved by the settings. The
  // new crosses are looked for where the fitted values put them, and 0.2 mm at 600 DPI is a little
  // under 5 pixels.
  for (BoardPoint p : {kRegistrationTopLeft, kRegistrationBottomRight}) {
    double dx = 9, dy = 9;
    ASSERT_EQ(std::sscanf(Reading(raised, again, fitted, dpi, p).c_str(), "%lf,%lf", &dx, &dy), 2);
    EXPECT_LT(std::abs(dx), 0.2) << "readings " << tl << " " << br;
    EXPECT_LT(std::abs(dy), 0.2) << "readings " << tl << " " << br;
  }
}

// The command reads the diagram back from its file while the expected picture is drawn from d in
// memory, so a value lost on the way through the file would show as well.
TEST_F(RegistrationVerbs, PrintOverlayIsThePreviewPicture) {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = DefaultTopMargin(91);
  d.Grid[0][2][2] = kBlack;
  d.Grid[0][3][3] = 55;
  ASSERT_EQ(WriteDiagramFile(Path("p.kel").toStdString(), d), FileStatus::Ok);
  const Result r = Kelmo({"print", "overlay", Path("p.kel"), Path("o.png"), "--dpi", "100"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage expected =
      DrawOverlayPicture(d, Settings(), 100, QPageSize(QPageSize::A4).sizePixels(100), false);
  EXPECT_EQ(QImage(Path("o.png")).convertToFormat(QImage::Format_RGB32), expected);
  EXPECT_EQ(Kelmo({"print", "overlay", Path("p.kel"), Path("o.pdf")}).exitCode, 2) << "PNG only";
}

}  // namespace
}  // namespace kelmo
