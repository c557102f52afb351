// The whole road with the real windows and real events: a diagram made,
// braille typed, saved, the program closed and started again, the file
// opened, exported and printed; every file compared with what kelmo writes
// for the same diagram.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "braille/dot_notation.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/pdf_files.h"
#include "support/rendered_pages.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Kelmo(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), args);
  p.waitForFinished(30000);
  return p.exitCode();
}

// One run of the program: its state and every window, as start-up makes them.
struct Session {
  explicit Session(const QString& settingsPath)
      : editor(CreateEditor(d, s, dialogs, printer, settingsPath)), main(*editor) {
    main.show();
  }
  void Click(int x, int y) {
    QTest::mouseClick(Child<SheetView>(main, "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  void ClickPoint(int i, int j) { Click(LayoutOf(d).x[0] + 60 * i, LayoutOf(d).y[0] + 60 * j); }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  std::unique_ptr<MainWindow> editor;
  MainWindow& main;
  kelmo::EditingSession& session = main.Session();
};

// Runs the event loop until done() or a second has passed.
template <typename Done>
bool WaitFor(Done done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

TEST(WholeRoad, MakeSaveReopenExportAndPrint) {
  QTemporaryDir dir;
  dir.setAutoRemove(qEnvironmentVariableIsEmpty("KELMO_KEEP_TEST_FILES"));
  ASSERT_TRUE(dir.isValid());
  const QString settingsPath = dir.filePath("Kelmo_Ruvo_110_Shokika.ini");
  const QString kel = dir.filePath("problem.kel");
  std::string written;

  {
    Session one(settingsPath);
    Child<QAction>(one.main, "RB51M")->trigger();  // 新規作成 五路盤
    ASSERT_EQ(one.d.BoardKind, 51);
    one.ClickPoint(0, 0);  // black
    Child<QRadioButton>(one.main, "SiroRB")->click();
    one.ClickPoint(1, 0);
    Child<QRadioButton>(one.main, "NumRB")->click();  // 1, 2, 3
    one.ClickPoint(2, 2);
    one.ClickPoint(3, 2);
    one.ClickPoint(2, 3);
    EXPECT_EQ(one.d.Grid[0][2][3], 103);

    Child<QRadioButton>(one.main, "TenjiRB")->click();
    one.Click(100, 700);
    BrailleWritingWindow& brailleWriter = *one.main.Forms().brailleWriter.Get();
    ASSERT_TRUE(brailleWriter.isVisible()) << "a click in braille mode shows the braille window";
    QTest::keyClicks(brailleWriter.focusWidget(), QStringLiteral("kyakka"));
    QTest::keyClick(brailleWriter.focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return one.d.BrailleCellCount == 4; })) << "romaji written";
    for (int k = 0; k < one.d.BrailleCellCount; ++k)
      written += (k ? " " : "") + DotNotation(one.d.BrailleCells[k].pattern);
    EXPECT_EQ(written, "4 16 2 16");
    Child<QComboBox>(one.main, "HyoujiCB")->setCurrentIndex(0);  // かな
    EXPECT_EQ(Child<QComboBox>(brailleWriter, "SumiHyoujiCB")->currentIndex(), 0) << "mirrored";

    one.dialogs.ChooseFile(dir.filePath("problem"));
    Child<QAction>(one.main, "NameSaveM")->trigger();
    ASSERT_EQ(one.session.Changed, 0);
    one.ClickPoint(4, 4);  // braille mode: moves the write position only
    Child<QRadioButton>(one.main, "KuroRB")->click();
    one.ClickPoint(4, 4);  // a change after the save
    one.dialogs.AnswerMessage(Reply::Yes);  // save before closing?
    one.dialogs.ChooseFile(kel);
    one.dialogs.AnswerMessage(Reply::Yes);  // overwrite
    EXPECT_TRUE(one.main.close());
    EXPECT_TRUE(one.dialogs.Exhausted());
    EXPECT_EQ(one.dialogs.messages.value(0), QStringLiteral("データに変更がありました。ＫＥＬファイルを保存しますか？"));
  }
  ASSERT_TRUE(QFile::exists(settingsPath)) << "settings written at close";

  Session two(settingsPath);
  two.dialogs.ChooseFile(kel);
  Child<QAction>(two.main, "OpenM")->trigger();
  ASSERT_EQ(two.d.BoardKind, 51);
  EXPECT_EQ(two.d.Grid[0][4][4], kBlack);
  EXPECT_EQ(two.d.Grid[0][3][2], 102);
  ASSERT_EQ(two.d.BrailleCellCount, 4);
  EXPECT_EQ(two.d.BrailleCells[0].x, 96);  // click (100, 700) snapped to (96, 696)
  EXPECT_EQ(two.d.BrailleCells[0].y, 696);

  // The picture export: the same bytes as kelmo's JPEG of the saved file.
  Child<QComboBox>(two.main, "HyoujiCB")->setCurrentIndex(0);
  two.dialogs.ChooseFile(dir.filePath("picture"));
  Child<QAction>(two.main, "ColorSaveM")->trigger();
  ASSERT_EQ(Kelmo({"export", kel, dir.filePath("kelmo.jpg"), "--display", "kana", "--settings", settingsPath}), 0);
  const QByteArray editorJpeg = Contents(dir.filePath("picture.JPG"));
  ASSERT_FALSE(editorJpeg.isEmpty());
  EXPECT_EQ(editorJpeg, Contents(dir.filePath("kelmo.jpg")));

  // Tactile and colour print through the real QPrinter, to PDF at 150 DPI
  // with the page's corner as origin, against kelmo print of the file; both
  // documents titled after the open file and the print kind.
  struct PrintCase {
    QAction* item;
    QDialog* dialog;
    QPushButton* start;
    const char* kind;
    QString title;
  } prints[] = {
      {Child<QAction>(two.main, "Print3DM"), two.main.Forms().tactilePrint.Get(),
       Child<QPushButton>(*two.main.Forms().tactilePrint.Get(), "PrintB"), "tactile",
       QStringLiteral("problem.kel — ３Ｄ印刷")},
      {Child<QAction>(two.main, "C1"), two.main.Forms().colourPrint.Get(),
       Child<QPushButton>(*two.main.Forms().colourPrint.Get(), "PrintB"), "colour",
       QStringLiteral("problem.kel — カラー印刷")},
  };
  for (const PrintCase& c : prints) {
    QPrinter& printer = two.printer.Printer();
    const QString pdf = dir.filePath(QStringLiteral("editor-%1.pdf").arg(c.kind));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(150);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    ASSERT_TRUE(c.item->isEnabled()) << c.kind;
    QTimer::singleShot(0, c.start, &QPushButton::click);  // the dialog is modal
    c.item->trigger();
    EXPECT_EQ(c.dialog->result(), QDialog::Accepted) << c.kind;
    const QString cli = dir.filePath(QStringLiteral("kelmo-%1.pdf").arg(c.kind));
    ASSERT_EQ(Kelmo({"print", c.kind, kel, cli, "--dpi", "150", "--settings", settingsPath}), 0) << c.kind;
    // The same pages, written by Qt's PDF writer and by kelmo's own:
    // rendered alike up to the antialiased edges.
    const QImage editorPage = RenderPdfPage(pdf, 1, 150), cliPage = RenderPdfPage(cli, 1, 150);
    ASSERT_FALSE(editorPage.isNull()) << c.kind;
    EXPECT_EQ(editorPage.width(), 1240) << c.kind << ": A4 at 150 DPI";
    ASSERT_EQ(editorPage.size(), cliPage.size()) << c.kind;
    EXPECT_EQ(PixelsBeyondNeighbourhood(editorPage, cliPage), 0) << c.kind;
    EXPECT_EQ(PixelsBeyondNeighbourhood(cliPage, editorPage), 0) << c.kind;
    EXPECT_EQ(PdfTitle(pdf), c.title) << c.kind;
    EXPECT_EQ(PdfTitle(cli), c.title) << c.kind << ": kelmo's PDF";
  }
}

}  // namespace
}  // namespace kelmo
