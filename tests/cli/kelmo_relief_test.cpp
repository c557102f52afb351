// `kelmo print relief`: the solid as the 3D printer's own tools take it.
// admesh finds nothing to fix in the STL, PrusaSlicer slices the STL and the
// 3MF with its stock profile and finds the same closed solid in both, and a
// ZIP reader finds the 3MF package whole; all run here on the written files.
// The options reach the solid.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QtEndian>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "io/kel_file.h"
#include "kelmo_process.h"

namespace kelmo {
namespace {

struct ToolRun {
  bool started = false;
  int exitCode = -1;
  QString out;
};

// A program with HOME in dir, so that it keeps its settings there.
ToolRun Tool(const QString& program, const QStringList& args, const QString& home) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  // The slicer's command line needs no display.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  ToolRun r;
  r.started = p.waitForStarted(10000);
  if (!r.started) return r;
  if (!p.waitForFinished(180000)) p.kill();
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAll());
  return r;
}

class KelmoReliefTest : public ::testing::Test {
 protected:
  KelmoReliefTest() {
    // A nine-line board with every kind of mark, braille beside it and a
    // cell over the board.
    d.BoardKind = 91;
    d.TopMargin = 160;
    const int codes[] = {kBlack, kWhite, kStar, 101, 102, 110, 119, 70};
    for (int k = 0; k < 8; ++k) d.Grid[0][1 + (k % 4) * 2][1 + (k / 4) * 2] = codes[k];
    for (int k = 0; k < 12; ++k) d.BrailleCells[k] = {LayoutOf(d).x[0] + k * CellPitch, 100, 1 + k * 5};
    d.BrailleCells[12] = {LayoutOf(d).x[0] + 60 * 4 + 20, LayoutOf(d).y[0] + 60 * 6, 63};
    d.BrailleCellCount = 13;
    kel = dir.filePath(QStringLiteral("sheet.kel"));
    EXPECT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
  }

  // The solid written with args; its admesh report.
  QString Admesh(const QStringList& args, const QString& stl) {
    const Result r = Kelmo(QStringList{QStringLiteral("print"), QStringLiteral("relief"), kel, stl} + args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(stl);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_GE(bytes.size(), 84);
    if (bytes.size() < 84) return QString();
    const auto facets = qFromLittleEndian<quint32>(bytes.constData() + 80);
    EXPECT_EQ(static_cast<qint64>(bytes.size()), 84 + 50 * static_cast<qint64>(facets)) << "binary STL";
    const QString admesh = QStandardPaths::findExecutable(QStringLiteral("admesh"));
    if (admesh.isEmpty()) return QString();
    const ToolRun run = Tool(admesh, {stl}, dir.path());
    EXPECT_TRUE(run.started && run.exitCode == 0) << run.out.toStdString();
    return run.out;
  }

  // A figure of admesh's report, by its label.
  static double Figure(const QString& report, const QString& label) {
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral("\\s*[:=]\\s*(-?[0-9.]+)"));
    const QRegularExpressionMatch m = line.match(report);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
  }

  QTemporaryDir dir;
  Diagram d;
  QString kel;
};

TEST_F(KelmoReliefTest, AdmeshFindsNothingToFix) {
  if (QStandardPaths::findExecutable(QStringLiteral("admesh")).isEmpty()) GTEST_SKIP() << "admesh is not installed";
  const QString report = Admesh({}, dir.filePath(QStringLiteral("sheet.stl")));
  for (const char* label : {"Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                            "Facets with 3 disconnected edges", "Total disconnected facets", "Degenerate facets",
                            "Edges fixed", "Facets removed", "Facets added", "Facets reversed", "Backwards edges",
                            "Normals fixed"})
    EXPECT_EQ(Figure(report, QString::fromLatin1(label)), 0) << label << "\n" << report.toStdString();
  EXPECT_EQ(Figure(report, QStringLiteral("Number of parts")), 1) << "one solid";
  EXPECT_GT(Figure(report, QStringLiteral("Number of facets")), 12) << "more than the plate";
}

TEST_F(KelmoReliefTest, OptionsReachTheSolid) {
  if (QStandardPaths::findExecutable(QStringLiteral("admesh")).isEmpty()) GTEST_SKIP() << "admesh is not installed";
  const struct {
    const char* what;
    QStringList args;
    double width, depth, top;  // mm; 0 where the area's own size is not fixed
  } cases[] = {
      // The black stone's centre stands at the full level, 9.
      {"defaults: the content", {}, 0, 0, 1.2 + 9 * 0.15},
      {"a thicker plate, higher levels", {"--base", "3", "--mm-per-level", "0.2"}, 0, 0, 3 + 9 * 0.2},
      {"the whole A4 page", {"--area", "page"}, 210, 297, 1.2 + 9 * 0.15},
      {"the whole B4 page on its side", {"--area", "page", "--paper", "B4", "--landscape"}, 364, 257, 2.55},
  };
  for (const auto& c : cases) {
    const QString report = Admesh(c.args, dir.filePath(QStringLiteral("options.stl")));
    EXPECT_NEAR(Figure(report, QStringLiteral("Max Z")), c.top, 1e-4) << c.what;
    EXPECT_EQ(Figure(report, QStringLiteral("Min Z")), 0) << c.what;
    if (c.width > 0) {
      EXPECT_NEAR(Figure(report, QStringLiteral("Max X")), c.width, 1e-3) << c.what;
      EXPECT_NEAR(Figure(report, QStringLiteral("Max Y")), c.depth, 1e-3) << c.what;
    } else {
      // The board with a 5 mm border fits a 200 mm bed.
      EXPECT_LE(Figure(report, QStringLiteral("Max X")), 200) << c.what;
      EXPECT_LE(Figure(report, QStringLiteral("Max Y")), 200) << c.what;
    }
  }
}

TEST_F(KelmoReliefTest, PrusaSlicerSlicesItAsStlAndAs3mf) {
  const QString slicer = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
  if (slicer.isEmpty()) GTEST_SKIP() << "prusa-slicer is not installed";
  for (const char* name : {"sheet.stl", "sheet.3mf"}) {
    SCOPED_TRACE(name);
    const QString solid = dir.filePath(QString::fromLatin1(name));
    const Result r = Kelmo({QStringLiteral("print"), QStringLiteral("relief"), kel, solid});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString gcode = solid + QStringLiteral(".gcode");
    const ToolRun run = Tool(slicer, {QStringLiteral("--export-gcode"), solid, QStringLiteral("--output"), gcode}, dir.path());
    if (!run.started) GTEST_SKIP() << "prusa-slicer cannot start";
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile f(gcode);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << run.out.toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    // Layers up to the black stone's centre, 2.55 mm (the stock profile's
    // layers are 0.3 mm, the first 0.35).
    double top = 0;
    int layers = 0;
    static const QRegularExpression kLayer(QStringLiteral("^;Z:([0-9.]+)$"), QRegularExpression::MultilineOption);
    for (auto it = kLayer.globalMatch(text); it.hasNext(); ++layers) top = std::max(top, it.next().captured(1).toDouble());
    EXPECT_GE(layers, 8);
    EXPECT_NEAR(top, 2.55, 0.3) << "the highest layer";
    EXPECT_TRUE(text.contains(QStringLiteral("G1 "))) << "moves to print";
  }
}

// The 3MF holds the STL's solid: the slicer counts the same facets, size and
// volume in both, and one closed part in the 3MF, where it joins facets by
// their vertices rather than by their corners' places.
TEST_F(KelmoReliefTest, The3mfHoldsTheSameClosedSolidInAWholePackage) {
  const QString stl = dir.filePath(QStringLiteral("same.stl")), package = dir.filePath(QStringLiteral("same.3mf"));
  for (const QString& out : {stl, package})
    ASSERT_EQ(Kelmo({QStringLiteral("print"), QStringLiteral("relief"), kel, out, QStringLiteral("--area"),
                     QStringLiteral("page")})
                  .exitCode,
              0);
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (!python.isEmpty()) {
    const ToolRun zip = Tool(python, {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-t"), package}, dir.path());
    EXPECT_EQ(zip.exitCode, 0) << zip.out.toStdString();
    EXPECT_TRUE(zip.out.contains(QStringLiteral("Done testing"))) << zip.out.toStdString();
    const ToolRun list = Tool(python, {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-l"), package}, dir.path());
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "3D/3dmodel.model"})
      EXPECT_TRUE(list.out.contains(QString::fromLatin1(part))) << part << "\n" << list.out.toStdString();
  }
  const QString slicer = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
  if (slicer.isEmpty()) GTEST_SKIP() << "prusa-slicer is not installed";
  const ToolRun fromStl = Tool(slicer, {QStringLiteral("--info"), stl}, dir.path());
  const ToolRun from3mf = Tool(slicer, {QStringLiteral("--info"), package}, dir.path());
  if (!fromStl.started || !from3mf.started) GTEST_SKIP() << "prusa-slicer cannot start";
  ASSERT_EQ(from3mf.exitCode, 0) << from3mf.out.toStdString();
  EXPECT_TRUE(from3mf.out.contains(QStringLiteral("manifold = yes"))) << from3mf.out.toStdString();
  EXPECT_EQ(Figure(from3mf.out, QStringLiteral("number_of_parts")), 1);
  EXPECT_GT(Figure(from3mf.out, QStringLiteral("number_of_facets")), 1000);
  for (const char* figure : {"number_of_facets", "size_x", "size_y", "size_z"})
    EXPECT_EQ(Figure(from3mf.out, QString::fromLatin1(figure)), Figure(fromStl.out, QString::fromLatin1(figure))) << figure;
  const double volume = Figure(fromStl.out, QStringLiteral("volume"));
  EXPECT_NEAR(Figure(from3mf.out, QStringLiteral("volume")), volume, volume * 1e-5);
}

}  // namespace
}  // namespace kelmo
