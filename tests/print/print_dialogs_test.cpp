// The two print dialogs as the user meets them: texts and lists, the
// strength bars and their clicks, the colour controls writing the settings,
// the printer block, and jobs that print, find no printer or fail.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QtEndian>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "draw/tactile_page.h"
#include "io/settings_file.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/relief_export.h"
#include "print/tactile_print_dialog.h"
#include "support/pdf_files.h"
#include "support/scripted_dialogs.h"
#include "support/child.h"

namespace kelmo {
namespace {

// Each test but the one of the saved solid builds a print dialog directly over the fixture's
// diagram, settings, printer and scripted dialogs, with no main window. Input goes in through
// child widgets found by their object names; results are read from the shared settings, the
// written file, the bars' pictures or the dialog's result. PrintToPdf points the shared printer at
// a file, so that jobs run without a device. Scripted answers are queued before the click that
// asks for them, and the fixture's destructor fails the test if one is left.
std::set<QString> LabelTexts(const QWidget& w) {
  std::set<QString> texts;
  for (const QLabel* l : w.findChildren<QLabel*>()) texts.insert(l->text());
  return texts;
}

// The position in the result is the item's index in the box, which is also the number the settings
// store.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
  return items;
}

class PrintDialogsTest : public ::testing::Test {
 protected:
  // A small board with one stone and one braille cell gives the jobs something to draw. The cell
  // count is set by hand and has to match the cells filled in.
  PrintDialogsTest() {
    d.BoardKind = 51;
    d.TopMargin = 160;
    d.Grid[0][2][2] = kBlack;
    d.BrailleCells[0] = {100, 100, 63};
    d.BrailleCellCount = 1;
  }
  ~PrintDialogsTest() override { EXPECT_TRUE(dialogs.Exhausted()) << "a scripted answer was not asked for"; }

  // The PDF route of the printer dialog, as a user would choose it.
  QString PrintToPdf(const QString& name = QStringLiteral("out.pdf")) {
    const QString path = dir.filePath(name);
    // The holder's own printer is changed, so a dialog built earlier prints to the new file as
    // well. Call this before the click that starts the job.
    QPrinter& p = printer.Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
    p.setResolution(150);
    return path;
  }

  // The tests make their dialogs as local objects, which are gone before these members that they
  // work on.
  Diagram d;
  Settings s;
  PrinterHolder printer;
  ScriptedDialogs dialogs;
  QTemporaryDir dir;
};

TEST_F(PrintDialogsTest, TactileDialogTextsAndControls) {
  TactilePrintDialog form(d, s, printer, dialogs);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("３D印刷"));
  EXPECT_EQ(form.size(), QSize(438, 448));
  const std::set<QString> labels = LabelTexts(form);
  // Compared as whole label texts, with their full-width spaces and colons, so a change of spacing
  // fails too.
  for (const char16_t* text : {u"印刷強度 ：", u"薄い　←---", u"---→　濃い", u"点字", u"黒石", u"白石",
                               u"星", u"番号", u"碁盤の目", u"部数 ：", u"用紙 ：", u"プリンタ名　：",
                               u"用紙サイズ　：", u"印刷の向き　：", u"ＤＰＩ　：", u"土台 ：", u"一段の高さ ：",
                               u"範囲 ："})
    EXPECT_EQ(labels.count(QString::fromUtf16(text)), 1u) << QString::fromUtf16(text).toStdString();
  // Written out here and not taken from kStrengthBarNames, to pin the order: a bar's position in
  // that table is the index of its value in PrintStrength.
  const char* bars[] = {"TenjiI", "KuroishiI", "SiroishiI", "HosiI", "BangouI", "MeI"};
  for (int i = 0; i < 6; ++i) {
    auto* bar = form.findChild<QWidget*>(QString::fromLatin1(bars[i]));
    ASSERT_NE(bar, nullptr) << bars[i];
    EXPECT_EQ(bar, Child<StrengthBar>(form, kStrengthBarNames[i])) << bars[i] << " in strength order";
    // Ten cells of 32 pixels make 320, and the closing line at x = 320 makes the width 321.
    EXPECT_EQ(Child<StrengthBar>(form, kStrengthBarNames[i])->Picture().size(), QSize(321, 17)) << bars[i];
  }
  auto* copies = form.findChild<QSpinBox*>(QStringLiteral("BusuUD"));
  ASSERT_NE(copies, nullptr);
  // With a minimum of 1 a job of no copies cannot be chosen.
  EXPECT_EQ(copies->minimum(), 1);
  EXPECT_EQ(copies->value(), 1);
  EXPECT_NE(form.findChild<QLineEdit*>(QStringLiteral("BusuE")), nullptr);
  auto* paper = form.findChild<QLineEdit*>(QStringLiteral("YousiSizeE"));
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->text(), QStringLiteral("Ａ４"));
  EXPECT_TRUE(paper->isReadOnly());
  auto* start = form.findChild<QPushButton*>(QStringLiteral("PrintB"));
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->text(), QStringLiteral("印刷開始"));
  auto* setup = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->text(), QStringLiteral("設定変更"));
  EXPECT_EQ(setup->toolTip(), QStringLiteral("プリンタの選択、プロパティの設定をおこないます"));
  // These fields show the state of the printer and are changed through 設定変更, so none of them takes
  // typing.
  for (const char* name : {"PrinterMeiE", "YousiE", "PrintMukiE", "DPIE"}) {
    auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_TRUE(field->isReadOnly()) << name;
  }
}

TEST_F(PrintDialogsTest, StrengthBarsShowEachLevelAsFilledCells) {
  // Six different levels, both ends of the range among them, so a bar drawn with its neighbour's
  // strength is noticed.
  const int levels[6] = {0, 3, 9, 1, 5, 7};
  std::copy(levels, levels + 6, s.PrintStrength);
  TactilePrintDialog form(d, s, printer, dialogs);
  // The form is not shown in this test, so the pictures are brought up to date by hand.
  form.DrawStrengthBars();
  for (int i = 0; i < 6; ++i) {
    const QImage& bar = Child<StrengthBar>(form, kStrengthBarNames[i])->Picture();
    const int level = levels[i];
    // All filled cells of a bar have one grey, that of the chosen level; they do not step through
    // the greys.
    const QColor grey(StrengthGreys[level], StrengthGreys[level], StrengthGreys[level]);
    // Looks at the middle of each cell. At level 3 the cells at x = 16, 48, 80 and 112 are grey,
    // and those from x = 144 on are white.
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(QColor(bar.pixel(32 * k + 16, 8)), k <= level ? grey : QColor(Qt::white))
          << "bar " << i << " at level " << level << ": cell " << k;
    // The dividing lines, read on the bottom row, are white inside the filled part and black after
    // it. At level 3 the lines at 32, 64 and 96 are white and the one at 128 is black; the closing
    // line at 320 stays black even at level 9.
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(QColor(bar.pixel(32 * k, 16)), k <= level ? QColor(Qt::white) : QColor(Qt::black))
          << "bar " << i << " at level " << level << ": line " << k;
  }
}

TEST_F(PrintDialogsTest, ClickingABarCellChoosesItsLevelAndBordersChangeNothing) {
  TactilePrintDialog form(d, s, printer, dialogs);
  form.show();
  // A cell takes clicks from x = 32k + 1 to 32k + 31, so x = 40 is in cell 1 and 319 in cell 9,
  // while 0, 64 and 320 are lines. In y, row 0 is border but row 16 still counts. Where a click
  // should hit, before and after differ.
  const struct {
    const char* what;
    int bar, x, y, before, after;
  } cases[] = {
      {"inside cell 1", 0, 40, 8, 5, 1},
      {"first pixel of cell 0", 1, 1, 1, 8, 0},
      {"last pixel of cell 9", 2, 319, 16, 2, 9},
      {"border at 64", 3, 64, 8, 5, 5},
      {"border at 0", 4, 0, 8, 5, 5},
      {"closing line at 320", 5, 320, 8, 4, 4},
      {"top row", 0, 40, 0, 6, 6},
      {"middle of cell 6", 5, 6 * 32 + 16, 10, 0, 6},
  };
  for (const auto& c : cases) {
    s.PrintStrength[c.bar] = c.before;
    // Red is not a colour of the bars, so finding it gone proves a redraw even where the click
    // leaves the level as it was.
    Child<StrengthBar>(form, kStrengthBarNames[c.bar])->Picture().fill(Qt::red);  // redrawn on every click
    // The odd bars are clicked with the right button and the even ones with the left: both choose
    // a level.
    QTest::mouseClick(Child<StrengthBar>(form, kStrengthBarNames[c.bar]), c.bar % 2 ? Qt::RightButton : Qt::LeftButton,
                      {}, QPoint(c.x, c.y));
    EXPECT_EQ(s.PrintStrength[c.bar], c.after) << c.what;
    // The closing line is black at each level, so this one pixel serves all the cases.
    EXPECT_EQ(QColor(Child<StrengthBar>(form, kStrengthBarNames[c.bar])->Picture().pixel(320, 8)), QColor(Qt::black))
        << c.what << ": the bar was redrawn";
  }
}

TEST_F(PrintDialogsTest, TactileJobPrintsEveryCopyAsAPageOfOneDocument) {
  const QString path = PrintToPdf();
  TactilePrintDialog form(d, s, printer, dialogs);
  form.show();
  Child<QSpinBox>(form, "BusuUD")->setValue(3);
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  // The diagram fills one page, so three copies are three pages of the same file, not three files.
  EXPECT_EQ(PdfPageCount(path), 3);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrintDialogsTest, TheMachineChosenDecidesWhatGoesOut) {
  TactilePrintDialog form(d, s, printer, dialogs);
  form.show();
  EXPECT_TRUE(Child<QRadioButton>(form, "ReliefPrinterRB")->isChecked()) << "the relief printer to start with";
  EXPECT_EQ(Child<QRadioButton>(form, "SwellPaperRB")->text(), QStringLiteral("立体コピー"));
  EXPECT_EQ(Child<QRadioButton>(form, "Printer3DRB")->text(), QStringLiteral("3Dプリンタ"));
  EXPECT_FALSE(Child<QDoubleSpinBox>(form, "BaseMmSpin")->isEnabled()) << "the 3D printer's boxes wait for it";

  // 立体コピー: the swell page, as its own job.
  const QString swell = PrintToPdf(QStringLiteral("swell.pdf"));
  Child<QRadioButton>(form, "SwellPaperRB")->click();
  Child<QSpinBox>(form, "BusuUD")->setValue(2);
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(PdfPageCount(swell), 2);
  // No diagram file is named to this dialog, so the title is the job's name alone.
  EXPECT_EQ(PdfTitle(swell), QStringLiteral("立体コピー"));

  // 3Dプリンタ: the solid in the file chosen, with the boxes' values.
  Child<QRadioButton>(form, "Printer3DRB")->click();
  EXPECT_TRUE(Child<QDoubleSpinBox>(form, "BaseMmSpin")->isEnabled());
  EXPECT_FALSE(Child<QSpinBox>(form, "BusuUD")->isEnabled()) << "a file has no copies";
  EXPECT_EQ(Child<QPushButton>(form, "PrintB")->text(), QStringLiteral("ファイルに保存"));
  EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(form, "BaseMmSpin")->value(), 1.2);
  EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>(form, "LevelMmSpin")->value(), 0.15);
  // Values other than the defaults checked above, so that options left at their defaults would
  // show.
  Child<QDoubleSpinBox>(form, "BaseMmSpin")->setValue(2.5);
  Child<QDoubleSpinBox>(form, "LevelMmSpin")->setValue(0.3);
  Child<QComboBox>(form, "AreaCombo")->setCurrentIndex(1);
  // Read from the form once and used again below to build the expected solid.
  const ReliefOptions chosen = form.ChosenReliefOptions();
  EXPECT_DOUBLE_EQ(chosen.baseMm, 2.5);
  EXPECT_DOUBLE_EQ(chosen.mmPerLevel, 0.3);
  EXPECT_EQ(chosen.area, ReliefArea::kPage);
  // A4 is 210 mm wide, but paper sizes kept in whole points come out slightly off: 595 points are
  // 209.9 mm.
  EXPECT_NEAR(chosen.paperWidthMm, 210, 0.1) << "the printer's paper";
  const QString stl = dir.filePath(QStringLiteral("sheet"));
  dialogs.ChooseFile(stl);
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
  QFile written(stl + QStringLiteral(".stl"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << ".stl added to the name chosen";
  const QByteArray bytes = written.readAll();
  // A binary STL has an 80-byte header and a 4-byte triangle count. The size is checked first
  // because the next line reads the count at byte 80.
  ASSERT_GE(bytes.size(), 84);
  // Each triangle takes 50 bytes, so a solid of 12 triangles would be 84 + 600 = 684 bytes. The
  // count is little-endian on any machine.
  EXPECT_EQ(bytes.size(), 84 + 50 * qFromLittleEndian<quint32>(bytes.constData() + 80));
  ReliefMesh expected;
  // Built from the same diagram, settings and options as the file. The number of triangles is
  // compared, not their corners.
  ASSERT_TRUE(BuildReliefMesh(d, s, chosen, expected));
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 80), expected.triangles.size())
      << "the solid of the boxes' choices";
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

// 3Dプリンタ's file: a name ending in .3mf, in any case, is a 3MF package;
// any other name gets .stl and a binary STL.
TEST_F(PrintDialogsTest, The3dPrinterFileIsA3mfPackageByItsNameElseAnStl) {
  // An ending that is not .3mf is replaced and not added to: solid.txt becomes solid.stl. The
  // spelling of .3MF is kept as typed. A 3MF package is a ZIP file, hence its first four bytes.
  const struct {
    const char* chosen;
    const char* written;
    QByteArray start;
  } cases[] = {
      {"solid", "solid.stl", QByteArray("Kelmo Ruvo relief")},
      {"solid.txt", "solid.stl", QByteArray("Kelmo Ruvo relief")},
      {"solid.3MF", "solid.3MF", QByteArray("PK\x03\x04", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs.ChooseFile(dir.filePath(QString::fromLatin1(c.chosen)));
    // Called directly, without a print dialog around it.
    ASSERT_TRUE(SaveReliefFile(nullptr, dialogs, d, s, ReliefOptions(), std::string()));
    QFile written(dir.filePath(QString::fromLatin1(c.written)));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith(c.start));
    // The first two cases write the same name, so a file left behind would bring up an old file in
    // the next case.
    ASSERT_TRUE(written.remove());
  }
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(PrintDialogsTest, ColourJobPrintsEveryCopyAndAsksForTheRimAtPrintTime) {
  const QString path = PrintToPdf();
  // Declared before the form, whose callback keeps a reference to it.
  int asked = 0;
  ColourPrintDialog form(d, s, printer, dialogs, [&asked] {
    ++asked;
    return true;
  });
  form.show();
  EXPECT_EQ(asked, 0) << "nothing asked before printing";
  Child<QSpinBox>(form, "BusuUD")->setValue(2);
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(PdfPageCount(path), 2);
  // More than zero is enough: how often one job asks is left open.
  EXPECT_GT(asked, 0);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(PrintDialogsTest, WithoutAPrinterTheDialogSaysSoAndOffersThePdfRoute) {
  // With a printer installed the click would send a page to it, and the message expected here
  // would not come.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  // The whole settings as text, so that a change to any value written there is seen in one
  // comparison.
  const std::string settingsBefore = FormatSettingsText(s);
  TactilePrintDialog form(d, s, printer, dialogs);
  form.show();

  // Two answers for one click: the message that there is no printer, then the printer dialog,
  // which is cancelled.
  dialogs.AnswerMessage(Reply::Ok);
  dialogs.ConfirmPrinter([](QPrinter&) { return false; });
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(dialogs.messages, QStringList{NoPrinterMessage()});
  EXPECT_NE(form.result(), QDialog::Accepted) << "cancelled: nothing printed";
  EXPECT_EQ(FormatSettingsText(s), settingsBefore) << "cancelled: settings unchanged";

  const QString path = dir.filePath(QStringLiteral("chosen.pdf"));
  dialogs.AnswerMessage(Reply::Ok);
  // The same click goes on to print once this returns true; 印刷開始 is not pressed a second time.
  dialogs.ConfirmPrinter([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
    return true;
  });
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(PdfPageCount(path), 1) << "printed to the file chosen";
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Child<QLineEdit>(form, "PrinterMeiE")->text(), path) << "the block shows where pages go";
}

TEST_F(PrintDialogsTest, AJobThatCannotStartSaysSoAndDoesNotClose) {
  // This just sets the name. The missing folder is met when the job tries to open its file.
  PrintToPdf(QStringLiteral("no-such-folder/out.pdf"));
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  form.show();
  dialogs.AnswerMessage(Reply::Ok);
  QTest::mouseClick(Child<QPushButton>(form, "PrintB"), Qt::LeftButton);
  EXPECT_EQ(dialogs.messages, QStringList{PrintFailedMessage()});
  // The dialog stays open, so the user can choose another printer or file and try again.
  EXPECT_NE(form.result(), QDialog::Accepted);
}

TEST_F(PrintDialogsTest, PrinterBlockShowsPaperAndOrientationAndBothDialogsSeeAChange) {
  // A printer writing PDF is not tied to the papers and resolutions of a device, so the sizes
  // below can be set on any machine.
  PrintToPdf();
  TactilePrintDialog tactile(d, s, printer, dialogs);
  ColourPrintDialog colour(d, s, printer, dialogs, [] { return false; });
  tactile.show();
  // Ｂ４ and Ｂ５ mean the JIS sizes. QPageSize::B4 is the ISO size, 250 x 353 mm against 257 x 364 mm
  // for JIS, so it is shown as one of the other papers, like Letter.
  const struct {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    int dpi;
    const char16_t* paper;
    const char16_t* orientationText;
  } cases[] = {
      {QPageSize::A3, QPageLayout::Portrait, 300, u"Ａ３", u"縦"},
      {QPageSize::A4, QPageLayout::Landscape, 600, u"Ａ４", u"横"},
      {QPageSize::JisB4, QPageLayout::Portrait, 150, u"Ｂ４", u"縦"},
      {QPageSize::JisB5, QPageLayout::Landscape, 360, u"Ｂ５", u"横"},
      {QPageSize::B4, QPageLayout::Portrait, 150, u"Ａ３～Ｂ５以外", u"縦"},
      {QPageSize::Letter, QPageLayout::Portrait, 150, u"Ａ３～Ｂ５以外", u"縦"},
  };
  for (const auto& c : cases) {
    const QString what = QString::fromUtf16(c.paper) + QString::fromUtf16(c.orientationText);
    // The callback refers to this pass's case, which is sound because the click below uses it up
    // within the same pass.
    dialogs.ConfirmPrinter([&](QPrinter& p) {
      p.setPageSize(QPageSize(c.size));
      p.setPageOrientation(c.orientation);
      p.setResolution(c.dpi);
      return true;
    });
    QTest::mouseClick(Child<QPushButton>(tactile, "Button1"), Qt::LeftButton);
    // Hidden again at the end of each pass, so each time it has to read the printer anew as it
    // opens.
    colour.show();  // opened afterwards: reads the same printer
    for (PrinterBlock* block :
         {Child<PrinterBlock>(tactile, "PrinterBlock"), Child<PrinterBlock>(colour, "PrinterBlock")}) {
      EXPECT_EQ(Child<QLineEdit>(*block, "YousiE")->text(), QString::fromUtf16(c.paper)) << what.toStdString();
      EXPECT_EQ(Child<QLineEdit>(*block, "PrintMukiE")->text(), QString::fromUtf16(c.orientationText))
          << what.toStdString();
      EXPECT_EQ(Child<QLineEdit>(*block, "DPIE")->text(), QString::number(c.dpi)) << what.toStdString();
      EXPECT_EQ(block->PrinterDpi(), c.dpi) << what.toStdString();
    }
    colour.hide();
  }

  // The resolution is changed first and the dialog cancelled after it, so the 1200 must not reach
  // the shared printer; 150 is left from the last case above.
  dialogs.ConfirmPrinter([](QPrinter& p) {
    p.setResolution(1200);
    return false;
  });
  QTest::mouseClick(Child<QPushButton>(tactile, "Button1"), Qt::LeftButton);
  EXPECT_EQ(Child<QLineEdit>(tactile, "DPIE")->text(), QStringLiteral("150")) << "Cancel changes nothing";
  EXPECT_EQ(Child<PrinterBlock>(tactile, "PrinterBlock")->PrinterDpi(), 150) << "Cancel changes nothing";
}

TEST_F(PrintDialogsTest, ColourDialogTextsAndLists) {
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  EXPECT_EQ(form.windowTitle(), QStringLiteral("カラー印刷"));
  EXPECT_EQ(form.size(), QSize(557, 260));
  const std::set<QString> labels = LabelTexts(form);
  for (const char16_t* text : {u"部数 ：", u"用紙 ：", u"墨訳　：", u"文字サイズ　：", u"倍率　：", u".",
                               u"→", u"％", u"位置　：　　　左右　：", u"上下　：", u"ＤＰＩ　："})
    EXPECT_EQ(labels.count(QString::fromUtf16(text)), 1u) << QString::fromUtf16(text).toStdString();
  for (const char* name : {"BusuE", "YousiSizeE", "SeiE", "ShouE", "Edit1", "PrinterMeiE"})
    EXPECT_NE(form.findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name;
  for (const char* name : {"BusuUD", "SeiUD", "ShouUD"})
    EXPECT_NE(form.findChild<QSpinBox*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(Child<QPushButton>(form, "PrintB")->text(), QStringLiteral("印刷開始"));
  EXPECT_EQ(Child<QLineEdit>(form, "YousiSizeE")->text(), QStringLiteral("Ａ４"));

  // The order matters: the index is stored as PrintInkDisplay, where 0 is kana and 2 is dots.
  EXPECT_EQ(Items(Child<QComboBox>(form, "SumiHyoujiCB")),
            (QStringList{QStringLiteral("かな"), QStringLiteral("アルファベット"), QStringLiteral("点字")}));
  // The sizes run from 8 to 20, so the size is the index plus 8. Sizes of one digit have a space
  // in front.
  const QStringList sizes = Items(Child<QComboBox>(form, "FontSizeCB"));
  EXPECT_EQ(sizes.size(), 13);
  EXPECT_EQ(sizes.value(0), QStringLiteral(" 8"));
  EXPECT_EQ(sizes.value(1), QStringLiteral(" 9"));
  EXPECT_EQ(sizes.value(2), QStringLiteral("10"));
  EXPECT_EQ(sizes.value(12), QStringLiteral("20"));
  // The shift is the index minus 20: index 11 gives -9 and index 30 gives 10. Full-width spaces
  // fill each text up to three characters.
  const struct {
    int index;
    const char16_t* text;
  } shifts[] = {{0, u"－２０"}, {10, u"－１０"}, {11, u"　－９"}, {19, u"　－１"}, {20, u"　　０"},
                {21, u"　＋１"}, {29, u"　＋９"}, {30, u"＋１０"}, {40, u"＋２０"}};
  for (QComboBox* box : {Child<QComboBox>(form, "SayuuCB"), Child<QComboBox>(form, "JyougeCB")}) {
    const QStringList items = Items(box);
    EXPECT_EQ(items.size(), 41) << box->objectName().toStdString();
    for (const auto& sh : shifts)
      EXPECT_EQ(items.value(sh.index), QString::fromUtf16(sh.text))
          << box->objectName().toStdString() << " item " << sh.index;
  }
  // The scale is kept in two whole numbers: percent from 50 to 300, and hundredths from 0 to 99.
  EXPECT_EQ(Child<QSpinBox>(form, "SeiUD")->minimum(), 50);
  EXPECT_EQ(Child<QSpinBox>(form, "SeiUD")->maximum(), 300);
  EXPECT_EQ(Child<QSpinBox>(form, "ShouUD")->minimum(), 0);
  EXPECT_EQ(Child<QSpinBox>(form, "ShouUD")->maximum(), 99);
}

TEST_F(PrintDialogsTest, ColourListsStoreAChoiceAtOnceAndSnapBackFromTypedText) {
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  form.show();
  // Each box is paired with the setting it writes, so a box wired to its neighbour's setting
  // fails.
  const struct {
    QComboBox* box;
    int* setting;
    int choice;
  } lists[] = {{Child<QComboBox>(form, "SayuuCB"), &s.PrintOffsetXIndex, 27},
               {Child<QComboBox>(form, "JyougeCB"), &s.PrintOffsetYIndex, 3},
               {Child<QComboBox>(form, "SumiHyoujiCB"), &s.PrintInkDisplay, 2},
               {Child<QComboBox>(form, "FontSizeCB"), &s.PrintFontSizeIndex, 12}};
  for (const auto& l : lists) {
    const std::string name = l.box->objectName().toStdString();
    // Stored by the choice itself; no button is pressed to confirm it.
    l.box->setCurrentIndex(l.choice);
    EXPECT_EQ(*l.setting, l.choice) << name << ": chosen item stored";
    // These boxes have a line edit and so can be typed into, but the typed letter must not become
    // a value.
    QTest::keyClicks(l.box->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(*l.setting, l.choice) << name << ": typed text stores nothing";
    EXPECT_EQ(l.box->currentText(), l.box->itemText(l.choice)) << name << ": stored item back";
  }
}

TEST_F(PrintDialogsTest, ScaleBoxesStoreAndEdit1ShowsThePercentage) {
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  form.show();
  // The fraction counts hundredths and closing zeros are dropped: 5 gives .05, 50 gives .5, 10
  // gives .1, and 0 leaves out the point as well.
  const struct {
    int whole, fraction;
    const char* shown;
  } cases[] = {{100, 0, "100"}, {112, 50, "112.5"}, {99, 5, "99.05"}, {300, 99, "300.99"},
               {50, 0, "50"},   {100, 10, "100.1"}, {150, 1, "150.01"}};
  for (const auto& c : cases) {
    Child<QSpinBox>(form, "SeiUD")->setValue(c.whole);
    Child<QSpinBox>(form, "ShouUD")->setValue(c.fraction);
    EXPECT_EQ(Child<QLineEdit>(form, "Edit1")->text(), QString::fromLatin1(c.shown)) << c.shown;
    EXPECT_EQ(s.PrintScaleWhole, c.whole) << c.shown;
    EXPECT_EQ(s.PrintScaleFraction, c.fraction) << c.shown;
    // The free function must give the same text as the box, without a form.
    EXPECT_EQ(ScalePercentText(c.whole, c.fraction), QString::fromLatin1(c.shown)) << c.shown;
  }
}

TEST_F(PrintDialogsTest, OpeningShowsTheStoredValuesAndLeavesHandEditedOnesAlone) {
  s.PrintOffsetXIndex = 33;
  s.PrintOffsetYIndex = 99;  // from a hand-edited file
  s.PrintInkDisplay = 0;
  s.PrintFontSizeIndex = -5;
  s.PrintScaleWhole = 120;
  s.PrintScaleFraction = 25;
  // Built after the settings are filled in, since opening is what reads them.
  ColourPrintDialog form(d, s, printer, dialogs, [] { return false; });
  form.show();
  EXPECT_EQ(Child<QComboBox>(form, "SayuuCB")->currentIndex(), 33);
  // The list has 41 items, so 99 is shown as the last one, index 40; in the same way the font
  // size's -5 is shown as index 0.
  EXPECT_EQ(Child<QComboBox>(form, "JyougeCB")->currentIndex(), 40) << "nearest item";
  EXPECT_EQ(Child<QComboBox>(form, "SumiHyoujiCB")->currentIndex(), 0);
  EXPECT_EQ(Child<QComboBox>(form, "FontSizeCB")->currentIndex(), 0) << "nearest item";
  EXPECT_EQ(Child<QLineEdit>(form, "Edit1")->text(), QStringLiteral("120.25"));
  // The limit applies to what is shown and not to the setting, so opening the dialog and closing
  // it again keeps the user's number.
  EXPECT_EQ(s.PrintOffsetYIndex, 99) << "opening writes nothing";
  EXPECT_EQ(s.PrintFontSizeIndex, -5) << "opening writes nothing";
}

}  // namespace
}  // namespace kelmo
