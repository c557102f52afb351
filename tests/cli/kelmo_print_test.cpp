// `kelmo print`: the page a job sends to a printer of the given resolution
// and paper, pixel for pixel as PNG and every copy as PDF; bad arguments
// get the usage, unreadable files a message.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "draw/print_page.h"
#include "draw/sheet_drawing.h"
#include "io/kel_file.h"
#include "io/settings_file.h"

namespace kelmo {
namespace {

// Runs the built kelmo binary as `kelmo print` and checks the files, exit codes and messages it
// leaves. The fixture writes one diagram to a temporary .kel file and keeps the same diagram in
// memory: Kelmo() makes the binary draw from the file, while Expected() draws from memory in this
// process. Equal pixels therefore cover reading the diagram, applying options and settings,
// drawing and writing the PNG together. The other tests look at the PNG header, the PDF bytes, and
// the exit code with stderr.
struct Outcome {
  int exitCode = -1;
  QString err;
};

Outcome Kelmo(const QStringList& args) {
  QProcess p;
  // kelmo's messages follow the locale; the usage lines checked are English.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  p.setProcessEnvironment(env);
  // The subcommand is put in front here, so callers pass only what follows it; an empty list runs
  // a bare `kelmo print`.
  p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), QStringList{QStringLiteral("print")} + args);
  Outcome r;
  // On either timeout exitCode stays -1, which matches no code the tests expect, and err carries
  // Qt's reason into the failure message. A process still running is killed when p is destroyed.
  if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
    r.err = p.errorString();
    return r;
  }
  // QProcess's exit code means something only after a normal exit, so a crash becomes -1 too.
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The command-line word for a kind. kColour breaks out to the last return so that every path
// returns a value; with no default label, a compiler can warn about an enumerator left out.
QString KindName(PrintKind kind) {
  switch (kind) {
    case PrintKind::kTactile: return QStringLiteral("tactile");
    case PrintKind::kSwell: return QStringLiteral("swell");
    case PrintKind::kColour: break;
  }
  return QStringLiteral("colour");
}

class KelmoPrintTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so no test sees another's files. Its ASSERT macros
  // cannot be used in a constructor, hence EXPECT: a failed write is reported, but the test body
  // still runs.
  KelmoPrintTest() {
    d.BoardKind = 62;
    d.TopMargin = DefaultTopMargin(62);
    d.Grid[0][1][1] = kBlack;
    d.Grid[0][2][2] = 110;
    d.Grid[0][3][1] = kWhite;
    d.Grid[0][4][4] = kStar;
    d.Grid[1][3][3] = 59;
    // In the third value bit n - 1 is dot n: 1 | 32 is dots 1 and 6, and 60 = 4 + 8 + 16 + 32 is
    // dots 3, 4, 5 and 6.
    d.BrailleCells[0] = {100, 60, 1 | 32};  // か
    d.BrailleCells[1] = {118, 60, 60};      // the number sign
    d.BrailleCellCount = 2;
    kel = dir.filePath(QStringLiteral("sheet.kel"));
    EXPECT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
  }

  // The page drawn here, on a white picture of the paper at dpi.
  QImage Expected(PrintKind kind, const Settings& s, int dpi, QPageSize::PageSizeId paper,
                  QPageLayout::Orientation orientation) {
    const QPageLayout layout(QPageSize(paper), orientation, QMarginsF());
    QImage page(layout.fullRectPixels(dpi).size(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without this the unmarked paper would compare at
    // random.
    page.fill(Qt::white);
    Canvas c(&page, dpi);
    DrawPrintPage(c, d, s, kind, dpi);
    return page;
  }

  QString Out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  // Must stay equal to what kel holds: a test that changes d without writing the file again would
  // compare two different diagrams.
  Diagram d;
  QString kel;
};

TEST_F(KelmoPrintTest, PngIsThePageTheJobDrawsPixelForPixel) {
  Settings custom;
  custom.PrintStrength[kStrengthGrid] = 2;
  custom.PrintOffsetXIndex = 30;
  custom.PrintScaleWhole = 90;
  custom.PrintInkDisplay = kDisplayDots;
  const QString settings = dir.filePath(QStringLiteral("custom.ini"));
  ASSERT_TRUE(WriteSettingsFile(settings.toStdString(), custom));
  Settings kana = custom;
  // Never written to a file: its case passes custom.ini, which says dots, and matches only if
  // --display wins.
  kana.PrintInkDisplay = kDisplayKana;

  // Each row states its setup twice, as args for the binary and as typed values for Expected(), so
  // change both together. The first row pins the defaults by passing no options. B4 here is the
  // JIS size, not the ISO one.
  const struct {
    const char* what;
    QStringList args;
    PrintKind kind;
    Settings settings;
    int dpi;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
  } cases[] = {
      {"tactile, defaults: 150 DPI A4", {}, PrintKind::kTactile, Settings{}, 150, QPageSize::A4,
       QPageLayout::Portrait},
      {"tactile 300 DPI B4 landscape, settings file",
       {"--dpi", "300", "--paper", "B4", "--landscape", "--settings", settings},
       PrintKind::kTactile, custom, 300, QPageSize::JisB4, QPageLayout::Landscape},
      {"swell 300 DPI A3, settings file", {"--dpi", "300", "--paper", "A3", "--settings", settings},
       PrintKind::kSwell, custom, 300, QPageSize::A3, QPageLayout::Portrait},
      {"colour, settings file", {"--settings", settings, "--paper", "A3"}, PrintKind::kColour, custom, 150,
       QPageSize::A3, QPageLayout::Portrait},
      {"colour, --display kana over the file's dots",
       {"--settings", settings, "--display", "kana", "--dpi", "200"}, PrintKind::kColour, kana, 200, QPageSize::A4,
       QPageLayout::Portrait},
  };
  for (const auto& c : cases) {
    // Every case reuses this name, so the exit code is asserted before the picture is read;
    // otherwise a failed run could be judged by the previous case's page.
    const QString out = Out("page.png");
    const Outcome r = Kelmo(QStringList{KindName(c.kind), kel, out} + c.args);
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err.toStdString();
    // The PNG may load as grey or palette, and images of different formats do not compare equal,
    // so it is brought to the format Expected() draws in.
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    const QImage expected = Expected(c.kind, c.settings, c.dpi, c.paper, c.orientation);
    EXPECT_EQ(written.size(), expected.size()) << c.what;
    EXPECT_TRUE(written == expected) << c.what << ": the same pixels";
  }
}

TEST_F(KelmoPrintTest, TactilePngIsEightBitGreySwellOneBitColourRgb) {
  // Every strength level on the page, so that every grey must survive.
  Settings levels;
  // Gives the six parts the levels 3 to 8, one each.
  for (int part = 0; part < 6; ++part) levels.PrintStrength[part] = 3 + part;
  const QString settings = dir.filePath(QStringLiteral("levels.ini"));
  ASSERT_TRUE(WriteSettingsFile(settings.toStdString(), levels));
  const struct {
    PrintKind kind;
    char bits;        // a channel (or a palette index)
    char colourType;  // of the PNG header: 0 grey, 2 RGB, 3 palette
  } cases[] = {{PrintKind::kTactile, 8, 0}, {PrintKind::kSwell, 1, 3}, {PrintKind::kColour, 8, 2}};
  for (const auto& c : cases) {
    const std::string kind = KindName(c.kind).toStdString();
    const QString out = Out("page.png");
    const Outcome r = Kelmo({KindName(c.kind), kel, out, QStringLiteral("--settings"), settings});
    ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length, type, width and height
    // at 4 bytes each: 8 + 16 = 24, so the bit depth is byte 24 and the colour type byte 25.
    const QByteArray header = f.read(26);
    ASSERT_EQ(header.size(), 26) << kind;
    EXPECT_EQ(header[24], c.bits) << kind << ": bits a pixel or channel";
    EXPECT_EQ(header[25], c.colourType) << kind;
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    // The run named no resolution or paper, so the defaults are spelt out here. Equality shows
    // that the narrower pixel format lost no colour.
    EXPECT_TRUE(written == Expected(c.kind, levels, 150, QPageSize::A4, QPageLayout::Portrait))
        << kind << ": the page's own colours";
  }
}

TEST_F(KelmoPrintTest, PdfHoldsEveryCopyAsAPage) {
  for (const char* kind : {"tactile", "swell", "colour"}) {
    const QString out = Out("copies.pdf");
    const Outcome r = Kelmo({QString::fromLatin1(kind), kel, out, QStringLiteral("--copies"),
                         QStringLiteral("3"), QStringLiteral("--dpi"), QStringLiteral("600")});
    ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kind;
    const QByteArray pdf = f.readAll();
    // The lookahead skips /Pages, the page tree's node, which would otherwise be counted with the
    // three pages. The count relies on page objects standing uncompressed in the file.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3)
        << kind;
    // Heights must survive exactly: shapes, never a lossy picture.
    EXPECT_FALSE(pdf.contains("/DCTDecode")) << kind;
    // DCTDecode above is PDF's filter for JPEG data; this looks for image objects whatever their
    // filter.
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << kind;
  }
}

TEST_F(KelmoPrintTest, BadArgumentsGetTheUsageAndUnreadableFilesAMessage) {
  const QString png = Out("x.png");
  const QString notADiagram = QStringLiteral(KELMO_TEST_DATA "/bad_kind.kel");
  // Exit code 2 means the arguments were refused, 1 that they were accepted but a file could not
  // be read or written.
  const struct {
    const char* what;
    QStringList args;
    int exitCode;
  } cases[] = {
      {"nothing", {}, 2},
      {"no output", {"tactile", kel}, 2},
      {"unknown page", {"braille", kel, png}, 2},
      {"relief to a picture", {"relief", kel, png}, 2},
      {"--display on the swell page", {"swell", kel, png, "--display", "kana"}, 2},
      {"--base on a page", {"tactile", kel, png, "--base", "2"}, 2},
      {"--base 0", {"relief", kel, Out("x.stl"), "--base", "0"}, 2},
      {"--base not a number", {"relief", kel, Out("x.stl"), "--base", "1,2"}, 2},
      {"--mm-per-level 2", {"relief", kel, Out("x.stl"), "--mm-per-level", "2"}, 2},
      {"--area unknown", {"relief", kel, Out("x.stl"), "--area", "board"}, 2},
      {"--dpi on the solid", {"relief", kel, Out("x.stl"), "--dpi", "300"}, 2},
      {"unknown output kind", {"tactile", kel, Out("x.jpg")}, 2},
      {"--dpi 0", {"tactile", kel, png, "--dpi", "0"}, 2},
      {"--dpi not a number", {"tactile", kel, png, "--dpi", "150dpi"}, 2},
      {"--copies 0", {"colour", kel, png, "--copies", "0"}, 2},
      {"--paper Letter", {"colour", kel, png, "--paper", "Letter"}, 2},
      {"--display on the tactile page", {"tactile", kel, png, "--display", "kana"}, 2},
      {"--display unknown", {"colour", kel, png, "--display", "braille"}, 2},
      {"unknown option", {"colour", kel, png, "--colour"}, 2},
      {"--dpi without value", {"colour", kel, png, "--dpi"}, 2},
      {"missing diagram", {"tactile", Out("none.kel"), png}, 1},
      {"not a diagram", {"tactile", notADiagram, png}, 1},
      {"missing settings file", {"tactile", kel, png, "--settings", Out("none.ini")}, 1},
      {"unwritable output", {"tactile", kel, Out("no-folder/x.png")}, 1},
  };
  for (const auto& c : cases) {
    const Outcome r = Kelmo(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
    EXPECT_FALSE(r.err.isEmpty()) << c.what << ": says why";
    if (c.exitCode == 2) {
      EXPECT_TRUE(r.err.contains(QStringLiteral("usage:"))) << c.what;
    }
  }
  // Checked once after the loop: no case removes the file, so one written by any of them would
  // still be here.
  EXPECT_FALSE(QFile::exists(png)) << "no picture written by a refused run";
  EXPECT_FALSE(QFile::exists(Out("x.stl"))) << "no solid written by a refused run";
}

}  // namespace
}  // namespace kelmo
