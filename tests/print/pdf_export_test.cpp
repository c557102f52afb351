// ＰＤＦファイルで保存 from the main window's menu: each page is what kelmo
// print draws with the print dialogs' paper, resolution, strengths and
// colour values; both pages go beside one name; a refused save names its
// reason and leaves every old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/pdf_files.h"
#include "support/private_cups.h"
#include "support/rendered_pages.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

// A fixture holds a diagram, settings, scripted dialogs and a printer, and builds the editor
// window over them; a test changes those objects or the print dialogs' controls, then triggers a
// menu action. The answers must be queued before the action that asks for them, and the fixture's
// destructor checks that none is left. The expected page comes from running the separate kelmo
// program on the same diagram and settings. Both PDFs are rendered at this low resolution and
// compared as images, so their bytes may differ.
constexpr int kRenderDpi = 50;

// A file that cannot be opened reads as empty, just like an empty file, so compare the result with
// a text that is not empty.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly cuts off what the file held before. A failed ASSERT leaves this helper, not the test
// that called it.
void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The editor as start-up makes it (the other windows built when wanted), and a diagram with
// a stone of each colour, a numbered stone and braille.
class PdfExportTest : public ::testing::Test {
 protected:
  // The initialisers rely on the members' order: the diagram, settings, dialogs and printer exist
  // before the editor is made from them, and main is bound to an editor that is already there.
  PdfExportTest() : editor(CreateEditor(d, s, dialogs, printer, QString())), main(*editor) {
    Child<QAction>(main, "RB91M")->trigger();
    d.Grid[0][0][0] = kBlack;
    d.Grid[0][1][0] = kWhite;
    d.Grid[0][2][2] = 103;
    // The old count is the index and the new count takes the cell in, so the two cells land in
    // neighbouring slots whatever the count was.
    d.BrailleCells[d.BrailleCellCount++] = {100, 700, 11};
    d.BrailleCells[d.BrailleCellCount++] = {118, 700, 63};
  }
  ~PdfExportTest() override { EXPECT_TRUE(dialogs.Exhausted()) << "a scripted answer was not asked for"; }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // kelmo print of the diagram with the settings as they are now.
  QString KelmoPrint(const char* kind, const QStringList& options) {
    // Both files are written afresh on each call, so call this after the settings have their final
    // values; a later change to d or s is not in the reference page.
    const QString kel = Path(QStringLiteral("ref.kel")), ini = Path(QStringLiteral("ref.ini"));
    // EXPECT and not ASSERT here: ASSERT returns without a value, which does not compile in a
    // function returning QString.
    EXPECT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
    Put(ini, QByteArray::fromStdString(FormatSettingsText(s)));
    const QString out = Path(QStringLiteral("ref-%1.pdf").arg(QString::fromLatin1(kind)));
    QProcess p;
    p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"),
            QStringList{QStringLiteral("print"), QString::fromLatin1(kind), kel, out, QStringLiteral("--settings"), ini} +
                options);
    // Waits up to a minute. The answer is also false when the program could not be started at all.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return out;
  }

  // Declared first and so destroyed last: the folder is removed after the editor and the printer
  // are gone.
  QTemporaryDir dir;
  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  // Declared after the objects it works on, so that it is destroyed before them.
  std::unique_ptr<MainWindow> editor;
  MainWindow& main;
};

// On no printer and on the cups-pdf queue alike.
using PdfExportOnPrintSetUpTest = OnEachPrintSetUp<PdfExportTest>;

// The values are set through the windows and not written to the settings directly, so the test
// also covers the way from the dialogs' controls to the exported pages.
TEST_P(PdfExportOnPrintSetUpTest, BothPagesAreKelmoPrintsWithThePrintDialogsValues) {
  // The menu: under 保存, reached by its mnemonic, its three choices.
  EXPECT_EQ(Child<QMenu>(main, "PdfSaveM")->title(), QStringLiteral("ＰＤＦファイルで保存(&F)"));
  EXPECT_TRUE(Child<QMenu>(main, "SaveM")->actions().contains(Child<QMenu>(main, "PdfSaveM")->menuAction()));
  for (QAction* a : {Child<QAction>(main, "PdfSave3DM"), Child<QAction>(main, "PdfSaveSwellM"), Child<QAction>(main, "PdfSaveColorM"), Child<QAction>(main, "PdfSaveBothM")})
    EXPECT_TRUE(a->isEnabled());

  // The paper and resolution through 設定変更, a strength bar clicked, the
  // colour page's display and shift chosen.
  TactilePrintDialog& tactile = *main.Forms().tactilePrint.Get();
  ColourPrintDialog& colour = *main.Forms().colourPrint.Get();
  // Queued here, run during the click on 設定変更 below. Returning true stands for OK in the printer
  // dialog.
  dialogs.ConfirmPrinter([](QPrinter& p) {
    p.setPageSize(QPageSize(QPageSize::JisB5));
    p.setPageOrientation(QPageLayout::Landscape);
    p.setResolution(300);
    return true;
  });
  QTest::mouseClick(Child<QPushButton>(tactile, "Button1"), Qt::LeftButton);
  // The printer's resolution, which the queue's own 300 DPI happens to be.
  ASSERT_EQ(Child<QLineEdit>(tactile, "DPIE")->text(), QStringLiteral("300"));
  if (cups) {
    EXPECT_EQ(Child<QLineEdit>(tactile, "PrinterMeiE")->text(), PrivateCups::QueueName());
  }
  // A strength cell is 32 pixels wide, so x = 32 * 3 + 16 = 112 is the middle of cell 3 and sets
  // strength 3.
  QTest::mouseClick(Child<StrengthBar>(tactile, kStrengthBarNames[kStrengthBraille]), Qt::LeftButton, Qt::NoModifier, QPoint(32 * 3 + 16, 8));
  ASSERT_EQ(s.PrintStrength[kStrengthBraille], 3);
  Child<QComboBox>(colour, "SumiHyoujiCB")->setCurrentIndex(0);  // かな
  // The list starts at －２０, so index 25 is 25 - 20 = 5.
  Child<QComboBox>(colour, "SayuuCB")->setCurrentIndex(25);      // ＋５
  ASSERT_EQ(s.PrintInkDisplay, 0);
  ASSERT_EQ(s.PrintOffsetXIndex, 25);

  // The name chosen ends in .pdf, yet the files are lesson-3d.pdf and lesson-color.pdf: the page's
  // suffix goes before the ending.
  dialogs.ChooseFile(Path(QStringLiteral("lesson.pdf")));
  Child<QAction>(main, "PdfSaveBothM")->trigger();
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
  EXPECT_TRUE(dialogs.proposals.last().endsWith(QStringLiteral("newKelmo.pdf")))
      << dialogs.proposals.last().toStdString();

  // Paper, orientation and resolution belong to the printer and not to the settings, so they go on
  // the command line; strengths, display and shift travel in ref.ini. B5 has to mean the JIS size,
  // as set on the printer above: ISO B5 is smaller and the images would differ in size.
  const QStringList options{QStringLiteral("--paper"), QStringLiteral("B5"), QStringLiteral("--landscape"),
                            QStringLiteral("--dpi"), QStringLiteral("300")};
  const struct {
    const char* kind;
    const char* file;
    QString title;  // after the diagram's file, as its print job
  } pages[] = {{"tactile", "lesson-3d.pdf", QStringLiteral("newKelmo.kel — ３Ｄ印刷")},
               {"colour", "lesson-color.pdf", QStringLiteral("newKelmo.kel — カラー印刷")}};
  for (const auto& p : pages) {
    const QImage exported = RenderPdfPage(Path(QString::fromLatin1(p.file)), 1, kRenderDpi);
    ASSERT_FALSE(exported.isNull()) << p.file;
    // Checked apart from the comparison, which would also hold if both programs ignored the
    // orientation in the same way.
    EXPECT_GT(exported.width(), exported.height()) << p.file << ": on its side";
    EXPECT_TRUE(exported == RenderPdfPage(KelmoPrint(p.kind, options), 1, kRenderDpi)) << p.file;
    EXPECT_TRUE(RenderPdfPage(Path(QString::fromLatin1(p.file)), 2, kRenderDpi).isNull()) << p.file << ": one page";
    EXPECT_EQ(PdfTitle(Path(QString::fromLatin1(p.file))), p.title) << p.file;
  }
  // The bare name stands for the pair and gets no file of its own.
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("lesson.pdf"))));
}

INSTANTIATE_TEST_SUITE_P(OnEachPrintSetUp, PdfExportOnPrintSetUpTest,
                         ::testing::Values(PrintSetUp::NoPrinter, PrintSetUp::CupsPdfQueue),
                         [](const auto& info) { return PrintSetUpName(info.param); });

TEST_F(PdfExportTest, OnePageGoesToTheChosenNameAfterTheSameNameQuestion) {
  printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  // Read from the printer because its default resolution can differ between machines.
  const QString dpi = QString::number(printer.Printer().resolution());
  const QString chosen = Path(QStringLiteral("tactile"));  // .pdf added
  const QString written = chosen + QStringLiteral(".pdf");
  // The old file has the name with .pdf while the name chosen has none, so the question comes up
  // only if the ending is added before the look for an old file.
  Put(written, "old");
  // いいえ: choose again; キャンセル: stop with the old file whole.
  dialogs.ChooseFile(chosen);
  dialogs.AnswerMessage(Reply::No);
  dialogs.ChooseFile(chosen);
  dialogs.AnswerMessage(Reply::Cancel);
  Child<QAction>(main, "PdfSave3DM")->trigger();
  // Exactly two questions: いいえ led back to the file dialog, and the same name was asked about
  // again.
  EXPECT_EQ(dialogs.messages, QStringList({SameNameQuestion(), SameNameQuestion()}));
  EXPECT_EQ(Contents(written), QByteArray("old"));
  EXPECT_TRUE(dialogs.proposals.last().endsWith(QStringLiteral("newKelmo-3d.pdf")));

  dialogs.ChooseFile(chosen);
  dialogs.AnswerMessage(Reply::Yes);
  Child<QAction>(main, "PdfSave3DM")->trigger();
  EXPECT_TRUE(Contents(written).startsWith("%PDF-")) << "replaced";
  const QImage page = RenderPdfPage(written, 1, kRenderDpi);
  EXPECT_TRUE(page == RenderPdfPage(KelmoPrint("tactile", {QStringLiteral("--dpi"), dpi}), 1, kRenderDpi))
      << "the printer's own paper and resolution";
  // The -3d suffix is part of the proposed name for a single page; it is not added to a name the
  // user chose.
  EXPECT_FALSE(QFile::exists(chosen + QStringLiteral("-3d.pdf")));
}

TEST_F(PdfExportTest, TheSwellPageIsKelmoPrintSwell) {
  EXPECT_EQ(Child<QAction>(main, "PdfSaveSwellM")->text(), QStringLiteral("立体コピーのページ(&S)"));
  const QString dpi = QString::number(printer.Printer().resolution());
  dialogs.ChooseFile(Path(QStringLiteral("lesson")));
  Child<QAction>(main, "PdfSaveSwellM")->trigger();
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
  EXPECT_TRUE(dialogs.proposals.last().endsWith(QStringLiteral("newKelmo-swell.pdf")));
  // The proposal ends in -swell, but the name typed in its place gets just the .pdf ending.
  const QString written = Path(QStringLiteral("lesson.pdf"));
  EXPECT_TRUE(RenderPdfPage(written, 1, kRenderDpi) ==
              RenderPdfPage(KelmoPrint("swell", {QStringLiteral("--dpi"), dpi}), 1, kRenderDpi));
  EXPECT_EQ(PdfTitle(written), QStringLiteral("newKelmo.kel — 立体コピー"));
}

TEST_F(PdfExportTest, ARefusedFileNamesItsReasonAndNoOldFileChanges) {
  const QString tactile = Path(QStringLiteral("lesson-3d.pdf")), colour = Path(QStringLiteral("lesson-color.pdf"));
  // Each case blocks the second of the two files, while the first could be replaced without
  // trouble.
  const struct {
    const char* what;
    std::function<void()> block;  // makes lesson-color.pdf impossible to replace
  } cases[] = {
      {"a file the user keeps (no write bit)", [&] {
         // On POSIX systems a rename over a file needs write permission on the folder, not on the
         // file, so a missing write bit has to be looked for to be respected.
         Put(colour, "old colour");
         ::chmod(QFile::encodeName(colour).constData(), 0444);
       }},
      {"a folder of that name", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lesson-color.pdf"))); }},
  };
  for (const auto& c : cases) {
    // The case before may have left a file or a folder of this name. Both removals are tried, and
    // the one that does not fit does nothing.
    QFile::remove(colour);
    QDir(dir.path()).rmdir(QStringLiteral("lesson-color.pdf"));
    Put(tactile, "old tactile");
    c.block();
    dialogs.messages.clear();
    dialogs.ChooseFile(Path(QStringLiteral("lesson")));
    dialogs.AnswerMessage(Reply::Yes);  // the same-name question
    dialogs.AnswerMessage(Reply::Ok);   // the failure
    Child<QAction>(main, "PdfSaveBothM")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 2) << c.what;
    // The failure message has three lines: what failed, the full path of the file, and the reason.
    const QStringList lines = dialogs.messages[1].split('\n');
    ASSERT_EQ(lines.size(), 3) << c.what << ": " << dialogs.messages[1].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("ＰＤＦファイルを保存できませんでした。")) << c.what;
    EXPECT_EQ(lines[1], colour) << c.what;
    EXPECT_FALSE(lines[2].isEmpty()) << c.what << ": the reason";
    // This file could have been written, so it stays old only if nothing is replaced before both
    // files are known to be replaceable.
    EXPECT_EQ(Contents(tactile), QByteArray("old tactile")) << c.what << ": the other file untouched too";
    // The filter finds .pdf anywhere in a name, hidden files included, so a leftover such as
    // lesson-3d.pdf.x would count too. A blocking folder is not a file: that case leaves 1, the
    // read-only case 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).filter(".pdf").size(),
              QFileInfo(colour).isDir() ? 1 : 2)
        << c.what << ": no temporary file left";
    ::chmod(QFile::encodeName(colour).constData(), 0644);
  }
}

}  // namespace
}  // namespace kelmo
