// `kelmo book`: one page per problem of files and folders in input order,
// each page what `kelmo print` draws for that diagram, an SGF problem's as
// kelmo import makes it with the same options; the number in braille on
// request; no book at all when an input cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "io/kel_file.h"
#include "support/rendered_pages.h"

namespace kelmo {
namespace {

constexpr int kRenderDpi = 60;

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

Outcome Kelmo(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // messages in English
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), args);
  Outcome r;
  if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// A diagram of the layout with a stone, a numbered stone and a cell that
// set it apart from the others.
Diagram Problem(int kind, int mark) {
  Diagram d;
  d.BoardKind = kind;
  d.TopMargin = DefaultTopMargin(kind);
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][1][1] = 100 + mark;
  d.Grid[0][2][1] = 50 + mark;
  d.BrailleCells[d.BrailleCellCount++] = {60 + 18 * mark, 60, mark};
  return d;
}

class KelmoBookTest : public ::testing::Test {
 protected:
  QString Write(const QString& relative, const Diagram& d) {
    const QString path = dir.filePath(relative);
    EXPECT_EQ(WriteDiagramFile(path.toStdString(), d), FileStatus::Ok) << relative.toStdString();
    return path;
  }
  QString WriteText(const QString& relative, const char* text) {
    const QString path = dir.filePath(relative);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
    f.write(text);
    return path;
  }
  // Problem n of an SGF file as kelmo import writes it (with options).
  QString Imported(const QString& sgf, int n, const QStringList& options = {}) {
    const QString kel = dir.filePath(QFileInfo(sgf).completeBaseName() + QString::number(n) + ".kel");
    const Outcome r =
        Kelmo(QStringList{QStringLiteral("import"), sgf, kel, QStringLiteral("--problem"), QString::number(n)} + options);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return kel;
  }
  QString Path(const char* relative) const { return dir.filePath(QString::fromLatin1(relative)); }

  QTemporaryDir dir;
};

TEST_F(KelmoBookTest, PagesAreTheInputsPrintsInOrderFilesFoldersAndSgfAlike) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("lesson/deeper")));
  const QString first = Write(QStringLiteral("first.kel"), Problem(51, 1));
  // Written out of name order: the folder gives them in name order.
  const QString c = Write(QStringLiteral("lesson/c.kel"), Problem(91, 4));
  const QString a = Write(QStringLiteral("lesson/a.kel"), Problem(61, 2));
  const QString b = Write(QStringLiteral("lesson/b.kel"), Problem(53, 3));  // a turned page
  // Two problems, a corner one and a side one, between b and c by name.
  const QString sgfInFolder = WriteText(QStringLiteral("lesson/b2.SGF"),
                                        "(;GM[1]SZ[19]AB[aa][bb]AW[ba]PL[B])"
                                        "(;GM[1]SZ[19]AB[jr][ks]AW[kr]PL[W])");
  Write(QStringLiteral("lesson/deeper/not-in-the-book.kel"), Problem(71, 9));
  WriteText(QStringLiteral("lesson/notes.txt"), "not a problem");
  const QString last = Write(QStringLiteral("last.kel"), Problem(62, 5));
  const QString sgf = WriteText(QStringLiteral("one.sgf"), "(;GM[1]SZ[9]AB[ee]AW[fe][ef]PL[B])");
  // An SGF page is the print of what kelmo import makes of that problem.
  const QString b2p1 = Imported(sgfInFolder, 1), b2p2 = Imported(sgfInFolder, 2), one = Imported(sgf, 1);
  const QString order[] = {first, a, b, b2p1, b2p2, c, last, one};
  constexpr int kPages = 8;

  for (const char* kind : {"tactile", "swell", "colour"}) {
    const QString book = Path("book.pdf");
    const Outcome r = Kelmo({QStringLiteral("book"), QString::fromLatin1(kind), book, first,
                             Path("lesson"), last, sgf, QStringLiteral("--dpi"), QString::number(kRenderDpi)});
    ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, book + QStringLiteral(" pages 8\n")) << kind;
    QFile written(book);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("/Title <FEFF00660069007200730074>")) << kind << ": titled first";
    for (int k = 0; k < kPages; ++k) {
      const QString print = Path("print.pdf");
      QStringList args{QStringLiteral("print"), QString::fromLatin1(kind), order[k], print,
                       QStringLiteral("--dpi"), QString::number(kRenderDpi)};
      if (order[k] == b) args << QStringLiteral("--landscape");
      ASSERT_EQ(Kelmo(args).exitCode, 0) << kind << " page " << k + 1;
      const QImage page = RenderPdfPage(book, k + 1, kRenderDpi);
      ASSERT_FALSE(page.isNull()) << kind << " page " << k + 1;
      EXPECT_TRUE(page == RenderPdfPage(print, 1, kRenderDpi))
          << kind << " page " << k + 1 << ": the print of " << order[k].toStdString();
    }
    EXPECT_TRUE(RenderPdfPage(book, kPages + 1, kRenderDpi).isNull()) << kind << ": no more pages";
  }
}

// The caption options reach an SGF input's pages as they reach kelmo
// import's diagrams: each page is the print of the problem imported with the
// same option, and each option makes pages of its own.
TEST_F(KelmoBookTest, CaptionOptionsMakeTheCaptionsImportMakes) {
  const QString sgf = WriteText(QStringLiteral("set.sgf"),
                                "(;GM[1]SZ[9]GN[白先黒死]AB[ee]AW[fe][ef]PL[W])"
                                "(;GM[1]SZ[9]GN[temp]C[黒先]AB[cc]AW[dc]PL[B])");
  const QStringList choices[] = {{}, {QStringLiteral("--caption-from-sgf")}, {QStringLiteral("--no-caption")},
                                 {QStringLiteral("--caption"), QStringLiteral("黒先白死")}};
  QList<QImage> firstPages;
  for (const QStringList& options : choices) {
    SCOPED_TRACE(options.join(' ').toStdString());
    const QString book = Path("captions.pdf");
    const Outcome r = Kelmo(QStringList{QStringLiteral("book"), QStringLiteral("tactile"), book, sgf,
                                        QStringLiteral("--dpi"), QString::number(kRenderDpi)} + options);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (int n = 1; n <= 2; ++n) {
      const QString print = Path("print.pdf");
      ASSERT_EQ(Kelmo({QStringLiteral("print"), QStringLiteral("tactile"), Imported(sgf, n, options), print,
                       QStringLiteral("--dpi"), QString::number(kRenderDpi)})
                    .exitCode,
                0);
      const QImage page = RenderPdfPage(book, n, kRenderDpi);
      ASSERT_FALSE(page.isNull()) << "page " << n;
      EXPECT_TRUE(page == RenderPdfPage(print, 1, kRenderDpi)) << "page " << n;
      if (n == 1) firstPages << page;
    }
  }
  for (int k = 1; k < firstPages.size(); ++k)
    EXPECT_FALSE(firstPages[k] == firstPages[0]) << choices[k].join(' ').toStdString() << ": a caption of its own";
  const Outcome both = Kelmo({QStringLiteral("book"), QStringLiteral("tactile"), Path("x.pdf"), sgf,
                              QStringLiteral("--no-caption"), QStringLiteral("--caption-from-sgf")});
  EXPECT_EQ(both.exitCode, 2) << both.err.toStdString();
}

TEST_F(KelmoBookTest, NumberIsBrailleInTheTopRightCornerOnEveryKind) {
  // The twelfth sheet carries the number sign, 1 and 2 as list cells whose
  // boxes end 10 units from the top and right edges of the 620-unit sheet.
  // No text on the sheet, so that the colour page looks alike in every
  // display but for the number.
  Diagram plain = Problem(91, 1);
  plain.Grid[0][1][1] = 0;
  plain.BrailleCellCount = 0;
  Diagram numbered = plain;
  for (const BrailleCell& cell : {BrailleCell{565, 23, 60}, BrailleCell{583, 23, 1}, BrailleCell{601, 23, 3}})
    numbered.BrailleCells[numbered.BrailleCellCount++] = cell;
  const QString input = Write(QStringLiteral("p.kel"), plain);
  const QString expected = Write(QStringLiteral("expected.kel"), numbered);
  QStringList twelve;
  for (int k = 0; k < 12; ++k) twelve << input;
  for (const char* kind : {"tactile", "swell", "colour"}) {
    const QString book = Path("numbered.pdf"), print = Path("expected.pdf"), bare = Path("bare.pdf");
    QStringList args{QStringLiteral("book"), QString::fromLatin1(kind), book};
    args << twelve << QStringLiteral("--number") << QStringLiteral("--dpi") << QString::number(kRenderDpi);
    QStringList printArgs{QStringLiteral("print"), QString::fromLatin1(kind), expected, print,
                          QStringLiteral("--dpi"), QString::number(kRenderDpi)};
    QStringList bareArgs{QStringLiteral("print"), QString::fromLatin1(kind), input, bare,
                         QStringLiteral("--dpi"), QString::number(kRenderDpi)};
    if (kind[0] == 'c') {
      // Dots whatever the display: the number is for the fingers.
      args << QStringLiteral("--display") << QStringLiteral("kana");
      printArgs << QStringLiteral("--display") << QStringLiteral("dots");
    }
    const Outcome r = Kelmo(args);
    ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err.toStdString();
    ASSERT_EQ(Kelmo(printArgs).exitCode, 0) << kind;
    ASSERT_EQ(Kelmo(bareArgs).exitCode, 0) << kind;
    const QImage page = RenderPdfPage(book, 12, kRenderDpi);
    ASSERT_FALSE(page.isNull()) << kind;
    EXPECT_TRUE(page == RenderPdfPage(print, 1, kRenderDpi)) << kind;
    EXPECT_FALSE(page == RenderPdfPage(bare, 1, kRenderDpi)) << kind << ": the number is there";
  }
}

TEST_F(KelmoBookTest, AnUnreadableInputStopsTheBookAndNamesItself) {
  const QString good = Write(QStringLiteral("good.kel"), Problem(51, 1));
  const QString bad = QStringLiteral(KELMO_TEST_DATA "/bad_kind.kel");
  // A move off the board refuses the whole file; stones in opposite corners
  // fit no diagram.
  const QString broken = WriteText(QStringLiteral("broken.sgf"), "(;GM[1]SZ[9];B[zz])");
  const QString tooWide = WriteText(QStringLiteral("wide.sgf"), "(;GM[1]SZ[9]AB[ee])(;GM[1]SZ[19]AB[aa][ss])");
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("mixed")));
  Write(QStringLiteral("mixed/a.kel"), Problem(61, 2));
  QFile::copy(bad, Path("mixed/b.kel"));
  const QString book = Path("book.pdf");
  const struct {
    const char* what;
    QStringList inputs;
    QString named;
  } cases[] = {
      {"a missing file after a good one", {good, Path("none.kel")}, Path("none.kel")},
      {"not a diagram", {bad, good}, bad},
      {"a bad file inside a folder", {good, Path("mixed")}, Path("mixed/b.kel")},
      {"an SGF file that cannot be read", {good, broken}, broken},
      {"an SGF problem that fits no diagram", {tooWide, good}, tooWide + QStringLiteral(": problem 2: ")},
      {"an empty folder", {Path("empty")}, Path("empty")},
  };
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("empty")));
  for (const auto& c : cases) {
    // An older book stays as it was.
    QFile old(book);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old book");
    old.close();
    const Outcome r = Kelmo(QStringList{QStringLiteral("book"), QStringLiteral("tactile"), book} + c.inputs);
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_TRUE(r.err.contains(c.named)) << c.what << ": " << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << c.what;
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old book")) << c.what;
    old.close();
  }
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden).size(), 1)
      << "no temporary file left behind";
  // The import's options reach the SGF inputs: --fit cuts the wide problem.
  const Outcome fitted = Kelmo({QStringLiteral("book"), QStringLiteral("tactile"), book, tooWide, QStringLiteral("--fit")});
  EXPECT_EQ(fitted.exitCode, 0) << fitted.err.toStdString();
  EXPECT_TRUE(fitted.out.endsWith(" pages 2\n")) << fitted.out.toStdString();
  EXPECT_TRUE(fitted.err.contains(QStringLiteral("problem 2: "))) << "what the cut left out is said";
  for (const QStringList& args : {QStringList{QStringLiteral("book"), QStringLiteral("relief"), book, good},
                                  QStringList{QStringLiteral("book"), QStringLiteral("tactile"), book},
                                  QStringList{QStringLiteral("book"), QStringLiteral("tactile"), good, good},
                                  QStringList{QStringLiteral("book"), QStringLiteral("tactile"), book, good,
                                              QStringLiteral("--display"), QStringLiteral("kana")}}) {
    const Outcome r = Kelmo(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("usage:"))) << args.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace kelmo
