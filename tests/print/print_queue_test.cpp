// The editor's jobs on a real print queue: a cups-pdf printer of a private
// scheduler, whose PPD says 300dpi though Qt reads only 72 from it. Every
// job the print dialogs and 位置合わせ send is, page for page, what kelmo
// draws at the queue's resolution, titled after the diagram and its kind,
// 部数 printed as pages of one job of one copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/application_setup.h"
#include "io/kel_file.h"
#include "io/settings_file.h"
#include "platform/dialogs.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/printer_block.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/print_probe_sheet.h"
#include "support/private_cups.h"
#include "support/rendered_pages.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

constexpr int kQueueDpi = 300;  // the cups-pdf PPD's DefaultResolution
// The pages compared as the printer's pixels.
constexpr int kRenderDpi = kQueueDpi;

// Each test gets its own fixture, and so its own scheduler, settings and temporary folder, and job
// counts start afresh.
class PrintQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString why;
    cups = PrivateCups::Start(&why);
    // GTEST_SKIP leaves SetUp and the test body is then not run, so the tests use cups without
    // checking it for null.
    if (!cups) GTEST_SKIP() << "no private cups-pdf queue: " << why.toStdString();
    d = PrintProbeSheet();
    // The dialogs are built from this s, and KelmoReference writes the same s to the ini, so the
    // queue's pages and the reference are drawn from one set of values.
    s.PrintOffsetXIndex = 27;
    s.PrintScaleWhole = 120;
    s.PrintStrength[kStrengthBraille] = 4;
  }

  // kelmo's own drawing of the same page at the queue's resolution.
  QString KelmoReference(const QStringList& args, int dpi = kQueueDpi) {
    // Both files are written anew at each call from the fixture's current d and s. The diagram
    // file therefore appears only with the first reference; until then the tests use its path just
    // to title the jobs.
    const QString kel = dir.filePath(QStringLiteral("problem1.kel")), ini = dir.filePath(QStringLiteral("s.ini"));
    EXPECT_EQ(WriteDiagramFile(kel.toStdString(), d), FileStatus::Ok);
    EXPECT_TRUE(WriteSettingsFile(ini.toStdString(), s));
    const QString out = dir.filePath(QStringLiteral("kelmo-%1.pdf").arg(++references));
    QStringList full = args;
    // KEL stands for the diagram's path. The swap comes before OUT and the ini path are appended,
    // so a temporary folder with KEL in its name is left alone; calibrate has no KEL and passes
    // unchanged.
    full.replaceInStrings(QStringLiteral("KEL"), kel);
    // For a tactile print this gives: print tactile <problem1.kel> <kelmo-1.pdf> --dpi 300
    // --settings <s.ini>.
    full << out << QStringLiteral("--dpi") << QString::number(dpi) << QStringLiteral("--settings") << ini;
    QProcess p;
    p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), full);
    // EXPECT, since ASSERT needs a function returning void. After a failed run the path is still
    // returned, and the caller's comparison fails on a page that did not render.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return out;
  }

  // Declared first, so destroyed last: the scheduler outlives the printer holder.
  std::unique_ptr<PrivateCups> cups;
  Diagram d;
  Settings s;
  PrinterHolder printer;
  ScriptedDialogs dialogs;
  QTemporaryDir dir;
  int references = 0;
};

TEST_F(PrintQueueTest, EveryJobIsKelmosPagesAtTheQueuesResolution) {
  TactilePrintDialog tactile(d, s, printer, dialogs);
  ColourPrintDialog colour(d, s, printer, dialogs, [] { return false; });
  RegistrationDialog registration(s, printer, dialogs);
  const std::string kel = dir.filePath(QStringLiteral("problem1.kel")).toStdString();
  // The namer holds kel by reference, so kel must live for as long as jobs are sent. The
  // registration dialog gets no namer; its titles carry no file name.
  Child<PrinterBlock>(tactile, "PrinterBlock")->NameJobsAfter([&kel] { return kel; });
  Child<PrinterBlock>(colour, "PrinterBlock")->NameJobsAfter([&kel] { return kel; });
  tactile.show();
  EXPECT_EQ(Child<QLineEdit>(tactile, "PrinterMeiE")->text(), PrivateCups::QueueName());
  EXPECT_EQ(Child<QLineEdit>(tactile, "DPIE")->text(), QString::number(kQueueDpi)) << "the queue's own resolution, not Qt's 72";

  // The rows run in order and depend on it: the fourth clicks in the registration dialog that the
  // third one showed.
  const struct {
    const char* what;
    std::function<void()> print;
    int pages;
    QString title;
    QStringList kelmo;  // the reference: kelmo's arguments before OUT
  } jobs[] = {
      {"３Ｄ印刷, 部数 2",
       [&] {
         Child<QSpinBox>(tactile, "BusuUD")->setValue(2);
         QTest::mouseClick(Child<QPushButton>(tactile, "PrintB"), Qt::LeftButton);
       },
       2, QStringLiteral("problem1.kel — ３Ｄ印刷"), {QStringLiteral("print"), QStringLiteral("tactile"), QStringLiteral("KEL")}},
      {"カラー印刷",
       [&] {
         colour.show();
         QTest::mouseClick(Child<QPushButton>(colour, "PrintB"), Qt::LeftButton);
       },
       1, QStringLiteral("problem1.kel — カラー印刷"), {QStringLiteral("print"), QStringLiteral("colour"), QStringLiteral("KEL")}},
      {"位置合わせ, ３Ｄ用紙",
       [&] {
         registration.show();
         QTest::mouseClick(Child<QPushButton>(registration, "PrintTactileSheet"), Qt::LeftButton);
       },
       1, QStringLiteral("位置合わせ — ３Ｄ印刷"), {QStringLiteral("calibrate"), QStringLiteral("tactile")}},
      {"位置合わせ, カラー用紙", [&] { QTest::mouseClick(Child<QPushButton>(registration, "PrintColourSheet"), Qt::LeftButton); }, 1,
       QStringLiteral("位置合わせ — カラー印刷"), {QStringLiteral("calibrate"), QStringLiteral("colour")}},
  };
  // WaitForJobs takes and returns the running total, not the new jobs alone: 1 after the first
  // row, 4 after the last, with the newest job at the end.
  int sent = 0;
  for (const auto& job : jobs) {
    job.print();
    const QList<PrivateCups::Job> done = cups->WaitForJobs(++sent);
    // This must stop the test, since last() below is not valid on an empty list.
    ASSERT_EQ(done.size(), sent) << job.what << ": the queue did not finish the job\n"
                                 << cups->Lpstat({QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}).toStdString()
                                 << cups->ErrorLog().right(6000).toStdString();
    const PrivateCups::Job& got = done.last();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << job.what << ": " << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(got.title, job.title) << job.what;
    EXPECT_EQ(got.copies, 1) << job.what << ": 部数 goes as pages, the device prints each once";
    ASSERT_FALSE(got.pdf.isEmpty()) << job.what << ": cups-pdf wrote no file";
    const QString reference = KelmoReference(job.kelmo);
    for (int page = 1; page <= job.pages; ++page) {
      const QImage queued = RenderPdfPage(got.pdf, page, kRenderDpi);
      // The reference is drawn without a copy count, so each queued page is held against its page
      // 1: with 部数 2, queued pages 1 and 2 both are.
      const QImage drawn = RenderPdfPage(reference, 1, kRenderDpi);
      ASSERT_FALSE(queued.isNull()) << job.what << ": page " << page << " missing";
      ASSERT_EQ(queued.size(), drawn.size()) << job.what;
      // Counted in both orders, so that the result does not hang on which image comes first.
      EXPECT_EQ(PixelsBeyondNeighbourhood(queued, drawn), 0) << job.what << ", page " << page;
      EXPECT_EQ(PixelsBeyondNeighbourhood(drawn, queued), 0) << job.what << ", page " << page;
    }
    EXPECT_TRUE(RenderPdfPage(got.pdf, job.pages + 1, kRenderDpi).isNull()) << job.what << ": more pages than 部数";
  }
  // CUPS names a job by queue and number, so the last of four ends in -4. This holds because the
  // scheduler is this test's own and numbers from 1.
  EXPECT_TRUE(cups->Lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), PrivateCups::QueueName()})
                  .contains(PrivateCups::QueueName() + QStringLiteral("-%1").arg(sent)))
      << "lpstat lists every job done";
}

// A finer resolution chosen in Qt's own printer dialog (プロパティ, the PPD's
// Output Resolution) is the one shown and printed.
TEST_F(PrintQueueTest, AResolutionChosenInThePropertiesIsTheJobs) {
  ASSERT_TRUE(SetUpApplication(*qApp)) << "Qt's Japanese texts not loaded";
  // The real dialogs, not the scripted ones, so Button1 opens Qt's own printer dialog.
  QtDialogs qt;
  TactilePrintDialog tactile(d, s, printer, qt);
  const std::string kel = dir.filePath(QStringLiteral("problem1.kel")).toStdString();
  Child<PrinterBlock>(tactile, "PrinterBlock")->NameJobsAfter([&kel] { return kel; });
  tactile.show();
  ASSERT_EQ(Child<QLineEdit>(tactile, "DPIE")->text(), QStringLiteral("300"));

  // In the printer dialog: プロパティ, 600 DPI, OK there and OK here.
  bool chose = false, accepted = false;
  // The click on Button1 returns only once the printer dialog has closed, so the timer works the
  // windows from inside that dialog's event loop. With neither flag set it opens プロパティ; with chose
  // set it presses OK; with both it waits.
  QTimer poll;
  int tries = 0;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // A thousand ticks of 10 ms, about ten seconds.
    if (++tries > 1000) poll.stop();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
      QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      if (chose && !accepted) {
        accepted = true;
        QTimer::singleShot(0, ok, &QPushButton::click);
      } else if (!chose) {
        // Queued rather than clicked here: プロパティ opens a modal window of its own, and a direct
        // click would hold up this callback until that closed.
        QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("properties")), &QPushButton::click);
      }
      return;
    }
    // The choice is made and OK already queued; a second click must not follow while the window is
    // still closing.
    if (chose) return;
    // The option is found by its text, so neither the box's name nor its place matters; findText
    // gives -1 for boxes without it.
    for (QComboBox* box : modal->findChildren<QComboBox*>()) {
      const int at = box->findText(QStringLiteral("600 DPI"));
      if (at < 0) continue;
      box->setCurrentIndex(at);
      chose = true;
    }
    if (auto* buttons = modal->findChild<QDialogButtonBox*>(); chose && buttons)
      QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
    else
      modal->close();
  });
  poll.start();
  QTest::mouseClick(Child<QPushButton>(tactile, "Button1"), Qt::LeftButton);
  poll.stop();
  ASSERT_TRUE(chose) << "no Output Resolution of 600 DPI in プロパティ";
  ASSERT_TRUE(accepted);
  EXPECT_EQ(Child<QLineEdit>(tactile, "DPIE")->text(), QStringLiteral("600"));

  QTest::mouseClick(Child<QPushButton>(tactile, "PrintB"), Qt::LeftButton);
  const QList<PrivateCups::Job> done = cups->WaitForJobs(1);
  ASSERT_EQ(done.size(), 1) << cups->ErrorLog().right(4000).toStdString();
  ASSERT_FALSE(done[0].pdf.isEmpty());
  const QStringList kelmo{QStringLiteral("print"), QStringLiteral("tactile"), QStringLiteral("KEL")};
  // The limit is static, so it holds for the whole process from here on, and it must be raised
  // before the first 600 DPI page is read: about 4960 by 7016 pixels of 4 bytes exceed Qt 6's
  // default of 128 MB.
  QImageReader::setAllocationLimit(256);  // an A4 page at 600 DPI is 139 MB of pixels
  const QImage queued = RenderPdfPage(done[0].pdf, 1, 600);
  // The drawing and the rendering both need 600 here, as KelmoReference would otherwise draw at
  // 300.
  const QImage drawn = RenderPdfPage(KelmoReference(kelmo, 600), 1, 600);
  ASSERT_FALSE(queued.isNull());
  ASSERT_EQ(queued.size(), drawn.size());
  EXPECT_EQ(PixelsBeyondNeighbourhood(queued, drawn), 0) << "kelmo's page at 600 DPI";
  EXPECT_EQ(PixelsBeyondNeighbourhood(drawn, queued), 0) << "kelmo's page at 600 DPI";
}

}  // namespace
}  // namespace kelmo
