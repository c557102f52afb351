// 設定変更 and the jobs behind 印刷開始: Qt's printer dialog chooses the
// printer only, its copy count becomes 部数 while the device prints one copy
// of each page, and the editor's page is the command line's page as rendered
// (antialiased edges apart), in a document named after the diagram and the
// print kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/application_setup.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "platform/dialogs.h"
#include "platform/document_creator.h"
#include "platform/printer_holder.h"
#include "platform/queue_resolution.h"
#include "print/colour_print_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/pdf_files.h"
#include "support/print_probe_sheet.h"
#include "support/private_cups.h"
#include "support/rendered_pages.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

// Runs kelmo to its end; false when it could not run or failed.
bool RunKelmo(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), args);
  return p.waitForStarted(10000) && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
         p.exitCode() == 0;
}

// The texts dialog shows on each page of its tabs (labels, buttons, group
// titles and the tabs' own names) that hold a word of Latin letters, apart
// from the PDF of "PDF ファイルに出力" and OK, which Japanese dialogs say too,
// and the driver's own words for its printer and options (driverTexts).
// tabs: how many tabs there were.
QStringList LatinWords(QWidget& dialog, int& tabs, const QStringList& driverTexts) {
  QStringList found;
  auto check = [&found, &driverTexts](QString text) {
    if (driverTexts.contains(text.remove(QLatin1Char('&')).trimmed())) return;
    if (text.remove(QStringLiteral("PDF"))
            .remove(QRegularExpression(QStringLiteral("^&?OK$")))
            .contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
      found << text;
  };
  auto* tabWidget = dialog.findChild<QTabWidget*>();
  tabs = tabWidget ? tabWidget->count() : 0;
  for (int tab = 0; tab < std::max(tabs, 1); ++tab) {
    if (tabWidget) {
      tabWidget->setCurrentIndex(tab);
      check(tabWidget->tabText(tab));
    }
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&dialog)) continue;
      if (auto* b = qobject_cast<const QAbstractButton*>(w)) check(b->text());
      if (auto* l = qobject_cast<const QLabel*>(w)) check(l->text());
      if (auto* g = qobject_cast<const QGroupBox*>(w)) check(g->title());
    }
  }
  if (tabWidget) tabWidget->setCurrentIndex(0);
  return found;
}

class PrinterSetupTest : public ::testing::Test {
 protected:
  PrinterSetupTest() {
    d = PrintProbeSheet();
  }
  ~PrinterSetupTest() override { EXPECT_TRUE(dialogs.Exhausted()) << "a scripted answer was not asked for"; }

  // The PDF route of the printer dialog on A4, as a user would choose it.
  std::function<bool(QPrinter&)> ChoosePdf(const QString& path, int copies = 1) {
    return [path, copies](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(path);
      p.setPageSize(QPageSize(QPageSize::A4));
      p.setPageOrientation(QPageLayout::Portrait);
      p.setResolution(300);
      p.setCopyCount(copies);
      return true;
    };
  }

  Diagram d;
  Settings s;
  PrinterHolder printer;
  ScriptedDialogs dialogs;
  QTemporaryDir dir;
};

// On no printer and on the cups-pdf queue alike.
using PrinterSetupOnPrintSetUpTest = OnEachPrintSetUp<PrinterSetupTest>;

TEST_P(PrinterSetupOnPrintSetUpTest, QtsDialogChoosesInJapaneseWithItsCountComingBackAsCopies) {
  ASSERT_TRUE(SetUpApplication(*qApp)) << "Qt's Japanese texts not loaded";
  QtDialogs qt;
  const QStringList driverTexts = cups ? cups->DriverTexts() : QStringList();
  // Where an earlier choice sent the pages: the dialog's PDF route.
  printer.Printer().setOutputFileName(dir.filePath(QStringLiteral("chosen.pdf")));
  TactilePrintDialog form(d, s, printer, qt);
  form.show();
  Child<QSpinBox>(form, "BusuUD")->setValue(2);
  struct Seen {
    bool dialog = false;
    QString title, accept;
    QStringList english;
    int tabs = 0;
    bool propertiesRead = false, accepted = false;
    int copiesShown = -1;
  } seen;
  // Acts on the dialog once it is up, and closes any box it raises instead
  // of accepting (recorded, so the test fails rather than hangs).
  QStringList unexpected;
  QTimer poll;
  int tries = 0;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (++tries > 500) poll.stop();
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (!dialog) {
      if (modal && qobject_cast<QPrintDialog*>(modal->parentWidget())) {
        // The printer's properties, opened from the dialog: read and closed.
        int tabs = 0;
        seen.english += LatinWords(*modal, tabs, driverTexts);
        seen.propertiesRead = true;
        modal->close();
      } else if (modal) {
        unexpected << modal->property("text").toString();
        modal->close();
      }
      return;
    }
    if (!seen.propertiesRead && seen.dialog) return;  // the properties are up
    if (seen.dialog && !seen.accepted) {
      seen.accepted = true;
      QTimer::singleShot(0, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                         &QPushButton::click);
      return;
    }
    if (seen.dialog) return;
    seen.dialog = true;
    seen.title = dialog->windowTitle();
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    seen.accept = ok->text();
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text().startsWith(QStringLiteral("オプション"))) b->click();
    seen.english = LatinWords(*dialog, seen.tabs, driverTexts);
    if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
      seen.copiesShown = copies->value();
      copies->setValue(3);
    }
    QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("properties")), &QPushButton::click);
  });
  poll.start();
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  poll.stop();
  ASSERT_TRUE(seen.dialog) << "the printer dialog did not open";
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(seen.title, PrinterSetupTitle());
  EXPECT_EQ(seen.accept, PrinterSetupAccept());
  EXPECT_TRUE(seen.english.isEmpty()) << seen.english.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(seen.tabs, 2) << "印刷部数 and オプション read";
  EXPECT_TRUE(seen.propertiesRead) << "プロパティ opened";
  EXPECT_EQ(seen.copiesShown, 2) << "the dialog opens with 部数";
  EXPECT_EQ(Child<QSpinBox>(form, "BusuUD")->value(), 3) << "its count becomes 部数";
  EXPECT_EQ(printer.Printer().copyCount(), 1) << "the device prints each page once";
}

INSTANTIATE_TEST_SUITE_P(OnEachPrintSetUp, PrinterSetupOnPrintSetUpTest,
                         ::testing::Values(PrintSetUp::NoPrinter, PrintSetUp::CupsPdfQueue),
                         [](const auto& info) { return PrintSetUpName(info.param); });

TEST_F(PrinterSetupTest, ACountChosenForTheJobIsPrintedOnceAsPages) {
  const QString path = dir.filePath(QStringLiteral("copies.pdf"));
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  form.show();
  dialogs.AnswerMessage(Reply::Ok);  // no printer yet
  dialogs.ConfirmPrinter(ChoosePdf(path, 4));
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(Child<QSpinBox>(form, "BusuUD")->value(), 4);
  EXPECT_EQ(PdfPageCount(path), 4) << "four copies, not four times 部数";
  EXPECT_EQ(printer.Printer().copyCount(), 1);
}

TEST_F(PrinterSetupTest, SetUpThenCancelChangesNeitherCopiesNorTheDevice) {
  TactilePrintDialog form(d, s, printer, dialogs);
  Child<QSpinBox>(form, "BusuUD")->setValue(5);
  dialogs.ConfirmPrinter([](QPrinter& p) {
    p.setCopyCount(9);  // what the user typed before Cancel
    return false;
  });
  Child<PrinterBlock>(form, "PrinterBlock")->ChangePrinterSetup();
  EXPECT_EQ(Child<QSpinBox>(form, "BusuUD")->value(), 5);
  EXPECT_EQ(printer.Printer().copyCount(), 1);
}

TEST(JobResolution, QtsListWhenItNamesOneElseTheQueuesOwnAndNever72UnlessTheQueueSaysSo) {
  const QueueResolution cupsPdf{300, {150, 300, 600, 1200}};
  struct Case {
    const char* what;
    int current;
    QList<int> qt;
    QueueResolution queue;
    int expected;
  } cases[] = {
      {"a printer that names none", 1200, {}, {}, 1200},
      {"taken", 600, {300, 600}, {}, 600},
      {"Qt's default, which this printer lacks", 1200, {300, 600}, {}, 600},
      {"the finest of an unordered list", 1200, {600, 203, 300}, {}, 600},
      {"Qt's list stands over the queue's", 600, {300, 600}, cupsPdf, 600},
      {"Qt reads 72 alone: the queue's default", 1200, {72}, cupsPdf, 300},
      {"Qt reads none: the queue's default", 1200, {}, cupsPdf, 300},
      {"Qt reads 72 and the queue nothing: not 72", 1200, {72}, {}, 1200},
      {"a queue without a default: the current one it takes", 600, {72}, {0, {300, 600}}, 600},
      {"a queue without a default: its finest", 1200, {72}, {0, {300, 600}}, 600},
      {"a queue that says 72", 1200, {72}, {72, {72}}, 72},
  };
  for (const Case& c : cases) EXPECT_EQ(JobResolution(c.current, c.qt, c.queue), c.expected) << c.what;

  // A choice made in プロパティ, when the queue has it.
  EXPECT_EQ(JobResolution(1200, {72}, cupsPdf, 600), 600);
  EXPECT_EQ(JobResolution(1200, {72}, cupsPdf, 700), 300) << "one the queue lacks";
  EXPECT_EQ(JobResolution(600, {300, 600}, cupsPdf, 300), 600) << "Qt's own list stands";
  const struct {
    QStringList options;
    int chosen;
  } choices[] = {
      {{QStringLiteral("Resolution"), QStringLiteral("600dpi")}, 600},
      {{QStringLiteral("PageSize"), QStringLiteral("A4"), QStringLiteral("Resolution"), QStringLiteral("1200x1200dpi")}, 1200},
      {{QStringLiteral("Resolution"), QStringLiteral("Draft")}, 0},
      {{QStringLiteral("PageSize"), QStringLiteral("A4")}, 0},
      {{QStringLiteral("Resolution")}, 0},
  };
  for (const auto& c : choices) EXPECT_EQ(ChosenResolution(c.options), c.chosen) << c.options.join(' ').toStdString();
}

TEST_F(PrinterSetupTest, TheEditorsPagesRenderAsKelmosAndAreNamed) {
  s.PrintOffsetXIndex = 27;
  s.PrintScaleWhole = 120;
  const QString kel = dir.filePath(QStringLiteral("problem1.kel"));
  const QString ini = dir.filePath(QStringLiteral("settings.ini"));
  ASSERT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
  ASSERT_TRUE(WriteSettingsFile(ini.toStdString(), s));

  struct Case {
    const char* kind;
    QString title;
  } cases[] = {{"tactile", QStringLiteral("problem1.kel — ３Ｄ印刷")},
               {"colour", QStringLiteral("problem1.kel — カラー印刷")}};
  for (const Case& c : cases) {
    const bool tactile = QString::fromLatin1(c.kind) == QStringLiteral("tactile");
    const QString editorPdf = dir.filePath(QStringLiteral("editor-%1.pdf").arg(c.kind));
    const QString kelmoPdf = dir.filePath(QStringLiteral("kelmo-%1.pdf").arg(c.kind));
    dialogs.AnswerMessage(Reply::Ok);  // no printer yet
    dialogs.ConfirmPrinter(ChoosePdf(editorPdf));
    {
      PrinterHolder fresh;  // each job finds no printer and takes the PDF route
      std::unique_ptr<QDialog> form;
      QPushButton* print = nullptr;
      if (tactile) {
        auto* f = new TactilePrintDialog(d, s, fresh, dialogs);
        Child<PrinterBlock>(*f, "PrinterBlock")->NameJobsAfter([&kel] { return kel.toStdString(); });
        print = Child<QPushButton>(*f, "PrintB");
        form.reset(f);
      } else {
        auto* f = new ColourPrintDialog(d, s, fresh, dialogs, [] { return false; });
        Child<PrinterBlock>(*f, "PrinterBlock")->NameJobsAfter([&kel] { return kel.toStdString(); });
        print = Child<QPushButton>(*f, "PrintB");
        form.reset(f);
      }
      form->show();
      QTest::mouseClick(print, Qt::LeftButton);
    }
    ASSERT_TRUE(RunKelmo({"print", QString::fromLatin1(c.kind), kel, kelmoPdf, "--dpi", "300", "--settings", ini}))
        << c.kind << ": kelmo print failed";
    const QImage editor = RenderPdfPage(editorPdf, 1, 300), command = RenderPdfPage(kelmoPdf, 1, 300);
    ASSERT_FALSE(editor.isNull()) << c.kind << ": the editor's PDF did not render";
    ASSERT_FALSE(command.isNull()) << c.kind << ": kelmo's PDF did not render";
    ASSERT_EQ(editor.size(), command.size()) << c.kind;
    // Qt's PDF writer and kelmo's own render alike up to antialiased edges;
    // a page moved by a margin is off by many pixels.
    EXPECT_EQ(PixelsBeyondNeighbourhood(editor, command), 0) << c.kind;
    EXPECT_EQ(PixelsBeyondNeighbourhood(command, editor), 0) << c.kind;
    EXPECT_EQ(PdfTitle(editorPdf), c.title) << c.kind;
    EXPECT_EQ(PdfTitle(kelmoPdf), c.title) << c.kind << ": kelmo's PDF";
  }
}

}  // namespace
}  // namespace kelmo
