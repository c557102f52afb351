// 位置合わせ and the previews as the user meets them: readings in, values
// out and stored on 適用, refusals that store nothing, both registration
// sheets printed, and the overlay of the colour page on the raised one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "draw/colour_page.h"
#include "draw/preview_pictures.h"
#include "draw/registration_sheets.h"
#include "io/settings_file.h"
#include "platform/editor_text.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/page_preview_dialog.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/pdf_files.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

// These tests work the registration dialog and the print previews through child widgets found by
// object name, then compare what appears or is stored with the values the drawing and solving
// functions give directly. Settings are compared as formatted text against a default-built
// Settings, changed by Fitted where a result should have been stored. Readings come in pairs,
// horizontal then vertical, the top left corner before the bottom right one. The overlay test
// closes the circle without a dialog: the offsets it measures are solved, applied and measured
// again.
Settings Fitted(Settings s, const RegistrationResult& r) {
  s.PrintScaleWhole = r.scaleWhole;
  s.PrintScaleFraction = r.scaleFraction;
  s.PrintOffsetXIndex = r.offsetXIndex;
  s.PrintOffsetYIndex = r.offsetYIndex;
  return s;
}

class RegistrationDialogTest : public ::testing::Test {
 protected:
  // PDF output lets the print buttons run without a device, and the resolution must equal the one
  // handed to the solver, or the expected values would belong to another printer.
  RegistrationDialogTest() {
    QPrinter& p = printer.Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setResolution(kDpi);
  }
  // Checked on destruction, so every test of this fixture ends with it, after its own dialogs are
  // gone.
  ~RegistrationDialogTest() override { EXPECT_TRUE(dialogs.Exhausted()); }

  // setValue rounds to the decimals of the box and clamps to its range, so a reading must fit both
  // to arrive unchanged.
  void Type(RegistrationDialog& dialog, const std::array<double, 4>& readings) {
    for (int k = 0; k < 4; ++k)
      Child<QDoubleSpinBox>(dialog, QStringLiteral("Reading%1").arg(k))->setValue(readings[k]);
  }

  static constexpr int kDpi = 600;
  // The dialog writes into this very object; the fixture is built anew for each test, so it starts
  // at the defaults.
  Settings s;
  PrinterHolder printer;
  ScriptedDialogs dialogs;
  QTemporaryDir dir;
};

TEST_F(RegistrationDialogTest, ReadingsGiveTheSolversValuesAndApplyStoresThemOnce) {
  RegistrationDialog dialog(s, printer, dialogs);
  dialog.show();
  const std::array<double, 4> readings = {2.5, 3.25, 2.75, 3.5};
  Type(dialog, readings);
  // Solved before the click, because the solver starts from the settings in s and 適用 changes them.
  const RegistrationResult expected =
      SolveRegistration(s, kDpi, {readings[0], readings[1]}, {readings[2], readings[3]});
  ASSERT_EQ(expected.refusal, RegistrationRefusal::None);
  const QString shown = Child<QLabel>(dialog, "Result")->text();
  EXPECT_TRUE(shown.contains(ScalePercentText(expected.scaleWhole, expected.scaleFraction)))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("残りのずれ"))) << shown.toStdString();
  EXPECT_EQ(FormatSettingsText(s), FormatSettingsText(Settings())) << "nothing stored before 適用";

  // Qt ignores clicks on a disabled button, so without this check a failed store below would be
  // harder to explain.
  ASSERT_TRUE(Child<QPushButton>(dialog, "Apply")->isEnabled());
  QTest::mouseClick(Child<QPushButton>(dialog, "Apply"), Qt::LeftButton);
  EXPECT_EQ(FormatSettingsText(s), FormatSettingsText(Fitted(Settings(), expected)));
  EXPECT_TRUE(Child<QLabel>(dialog, "Result")->text().startsWith(QStringLiteral("適用しました。")));
  // A second 適用 with the same readings would move the colour sheet twice.
  EXPECT_FALSE(Child<QPushButton>(dialog, "Apply")->isEnabled());
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Child<QDoubleSpinBox>(dialog, QStringLiteral("Reading%1").arg(k))->value(), 0.0) << "reading " << k;
}

TEST_F(RegistrationDialogTest, OutOfRangeResultsAreRefusedWithTheReasonAndStoreNothing) {
  // Equal readings at both corners ask for a plain shift: the first case goes out of range
  // sideways, the second vertically and with the other sign.
  const struct {
    std::array<double, 4> readings;
    RegistrationRefusal refusal;
  } cases[] = {
      {{20, 0, 20, 0}, RegistrationRefusal::ShiftOutOfRange},    // 20 mm is 65 steps
      {{0, -20, 0, -20}, RegistrationRefusal::ShiftOutOfRange},
  };
  for (const auto& c : cases) {
    // A new dialog for each case keeps the readings of one out of the next, while s is shared, so
    // anything stored by the first case would show in the second too.
    RegistrationDialog dialog(s, printer, dialogs);
    dialog.show();
    Type(dialog, c.readings);
    EXPECT_EQ(Child<QLabel>(dialog, "Result")->text(), EditorText(RegistrationRefusalMessage(c.refusal)));
    EXPECT_FALSE(Child<QPushButton>(dialog, "Apply")->isEnabled());
    QTest::mouseClick(Child<QPushButton>(dialog, "Apply"), Qt::LeftButton);
    EXPECT_EQ(FormatSettingsText(s), FormatSettingsText(Settings()));
  }
}

TEST_F(RegistrationDialogTest, BothSheetsPrintAsOnePageEachTitledAfterTheirPrinter) {
  RegistrationDialog dialog(s, printer, dialogs);
  dialog.show();
  const struct {
    QPushButton* button;
    QString title;
  } sheets[] = {{Child<QPushButton>(dialog, "PrintTactileSheet"), QStringLiteral("位置合わせ — ３Ｄ印刷")},
                {Child<QPushButton>(dialog, "PrintColourSheet"), QStringLiteral("位置合わせ — カラー印刷")}};
  for (const auto& sheet : sheets) {
    const QString path = dir.filePath(sheet.button->objectName() + QStringLiteral(".pdf"));
    // Set before the click, as the dialog prints through this same printer; a path for each sheet
    // keeps the second from overwriting the first.
    printer.Printer().setOutputFileName(path);
    QTest::mouseClick(sheet.button, Qt::LeftButton);
    EXPECT_EQ(PdfPageCount(path), 1) << sheet.button->text().toStdString();
    EXPECT_EQ(PdfTitle(path), sheet.title) << sheet.button->text().toStdString();
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The overlay is the two page pictures composed; at the default values its
// corner offsets are what the registration sheets show, and with the values
// the sheets give they fall under 0.2 mm.
TEST(OverlayPicture, ComposesBothPagesAndShowsTheRegistration) {
  const int dpi = 300;
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = DefaultTopMargin(91);
  d.Grid[0][0][0] = kBlack;
  Settings s;
  const QSize page = QPageSize(QPageSize::A4).sizePixels(dpi);
  const QImage overlay = DrawOverlayPicture(d, s, dpi, page, false);
  ASSERT_EQ(overlay.size(), page);
  const QImage raised = DrawTactilePicture(d, s, dpi, page);
  QImage colour(page, QImage::Format_RGB32);
  colour.fill(Qt::white);
  {
    // The inner block ends the canvas before any pixel of the image is read.
    Canvas c(&colour, dpi);
    DrawColourPage(c, d, s, ColourTransform(dpi, s), false);
  }
  const PrintTransform t = TactileTransform(dpi);
  // Both extreme corners of the paper and two points placed by the raised page's transform; the
  // last valid pixel is width - 1, height - 1.
  const QPoint probes[] = {{0, 0}, {t.X(70), t.Y(160)}, {t.X(310), t.Y(400)},
                           {page.width() - 1, page.height() - 1}};
  for (QPoint p : probes) {
    const int g = qRed(raised.pixel(p));
    const QRgb over = colour.pixel(p);
    // The raised page's grey g blends from the tint (g = 0) to white (g = 255), and the result is
    // averaged with the colour page, halves rounded up: tint 200, g 0 and white above give (200 +
    // 255 + 1) / 2 = 228.
    auto expect = [&](int tint, int overChannel) {
      return (255 - (255 - tint) * (255 - g) / 255 + overChannel + 1) / 2;
    };
    EXPECT_EQ(overlay.pixel(p), qRgb(expect(qRed(kOverlayTint), qRed(over)),
                                     expect(qGreen(kOverlayTint), qGreen(over)),
                                     expect(qBlue(kOverlayTint), qBlue(over))))
        << p.x() << "," << p.y();
  }
  // The loop only shows that the overlay agrees with its two sources; this pins an absolute value.
  EXPECT_EQ(overlay.pixel(0, 0), qRgb(255, 255, 255)) << "blank paper stays white";

  const std::vector<CornerOffset> before = BoardCornerOffsets(d, s, dpi);
  // An assertion, since the lines below index both entries.
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].point.x, kRegistrationTopLeft.x);
  EXPECT_EQ(before[0].point.y, kRegistrationTopLeft.y);
  EXPECT_EQ(before[1].point.x, kRegistrationBottomRight.x);
  EXPECT_EQ(before[1].point.y, kRegistrationBottomRight.y);
  EXPECT_GT(before[0].offset.dx, 1.5) << "the default colour page lands left of the raised one";
  EXPECT_GT(before[0].offset.dy, 2.5) << "and higher";
  const RegistrationResult r =
      SolveRegistration(s, dpi, before[0].offset, before[1].offset);
  ASSERT_EQ(r.refusal, RegistrationRefusal::None);
  // Offsets are stored in steps, about 0.31 mm each if 20 mm is 65 steps, so rounding alone can
  // leave some 0.15 mm and zero cannot be asked for.
  for (const CornerOffset& o : BoardCornerOffsets(d, Fitted(s, r), dpi)) {
    EXPECT_LT(std::abs(o.offset.dx), 0.2) << o.point.x;
    EXPECT_LT(std::abs(o.offset.dy), 0.2) << o.point.y;
  }
  Diagram two;
  two.BoardKind = 62;
  two.TopMargin = DefaultTopMargin(62);
  EXPECT_EQ(BoardCornerOffsets(two, s, dpi).size(), 4u) << "both boards' corners";
}

// プレビュー in both print dialogs opens a picture of the whole paper at the
// printer's resolution and prints nothing.
TEST(PrintPreview, BothDialogsShowTheirPageAndPrintNothing) {
  Diagram d;
  d.BoardKind = 51;
  d.TopMargin = DefaultTopMargin(51);
  Settings s;
  PrinterHolder printer;
  QTemporaryDir dir;
  // A named output file makes an unwanted print visible, as the file would exist at the end.
  const QString pdf = dir.filePath(QStringLiteral("never.pdf"));
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(pdf);
  printer.Printer().setResolution(150);
  ScriptedDialogs dialogs;
  TactilePrintDialog tactile(d, s, printer, dialogs);
  ColourPrintDialog colour(d, s, printer, dialogs, [] { return false; });
  const struct {
    QDialog* form;
    QPushButton* button;
    bool hasNote;
  } cases[] = {{&tactile, Child<QPushButton>(tactile, "PreviewB"), false},
               {&colour, Child<QPushButton>(colour, "PreviewB"), true}};
  for (const auto& c : cases) {
    c.form->show();
    QSize shown;
    QString note;
    // Queued before the click, because the click does not return while the modal preview is open;
    // the timer fires inside the preview's own event loop. The captured locals outlive it for the
    // same reason.
    QTimer::singleShot(0, [&] {
      auto* preview = qobject_cast<PagePreviewDialog*>(QApplication::activeModalWidget());
      // This leaves only the lambda; shown then stays at its invalid size of -1 by -1 and the size
      // checks fail as well.
      ASSERT_NE(preview, nullptr);
      const double zoom = preview->Zoom();
      // Dividing by the zoom gives back the full size: at 0.5, a label of 620 by 877 stands for
      // 1240 by 1754, A4 at 150 dpi. It is measured before ZoomIn changes it.
      shown = Child<QLabel>(*preview, "PreviewPicture")->size() / zoom;
      // The label may be absent, in which case the note stays empty and counts as having no corner
      // text.
      if (auto* label = preview->findChild<QLabel*>(QStringLiteral("PreviewNote")))
        note = label->text();
      QTest::mouseClick(Child<QPushButton>(*preview, "ZoomIn"), Qt::LeftButton);
      EXPECT_GT(preview->Zoom(), zoom);
      // Closing the preview lets the blocked click return.
      preview->reject();
    });
    QTest::mouseClick(c.button, Qt::LeftButton);
    const QSize a4 = QPageSize(QPageSize::A4).sizePixels(150);
    EXPECT_NEAR(shown.width(), a4.width(), 2);
    EXPECT_NEAR(shown.height(), a4.height(), 2);
    EXPECT_EQ(note.contains(QStringLiteral("盤1 左上")), c.hasNote) << note.toStdString();
    c.form->hide();
  }
  EXPECT_FALSE(QFile::exists(pdf)) << "a preview prints nothing";
}

}  // namespace
}  // namespace kelmo
