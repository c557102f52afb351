// Start-up of the editor's application object: Qt's standard dialogs speak
// Japanese for every user, and the windows carry the program's icon.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QDateTime>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/application_setup.h"
#include "support/private_cups.h"

namespace kelmo {
namespace {

const QString kSourceDir = QStringLiteral(KELMO_TEST_DATA "/../..");

// Runs the editor's start-up once, as an English-speaking user's session would.
class ApplicationSetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    translated = SetUpApplication(*qApp);
  }
  static void TearDownTestSuite() { QLocale::setDefault(QLocale::system()); }
  static bool translated;
};
bool ApplicationSetupTest::translated = false;

// A button's text as read out: without the mnemonic marker.
QString Spoken(const QAbstractButton* b) { return b ? b->text().remove(QLatin1Char('&')) : QString(); }

TEST_F(ApplicationSetupTest, MessageBoxButtonsAreJapanese) {
  ASSERT_TRUE(translated) << "qtbase_ja not loaded";
  QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("保存しますか？"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } cases[] = {{QMessageBox::Yes, "はい"}, {QMessageBox::No, "いいえ"}, {QMessageBox::Cancel, "キャンセル"}};
  for (const auto& c : cases) {
    const QString text = Spoken(box.button(c.button));
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.text))) << c.text << " button reads " << text.toStdString();
  }
}

// Every text a dialog shows on its labels and buttons, mnemonics removed.
QString ShownTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* l : dialog.findChildren<QLabel*>()) texts << l->text();
  for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) texts << b->text();
  return texts.join(QLatin1Char('\n')).remove(QLatin1Char('&'));
}

// The dialogs on each print set-up: the print dialog lists the printers.
using StandardDialogsTest = OnEachPrintSetUp<ApplicationSetupTest>;

// What the print system names rather than Qt: the printers' names, models,
// descriptions and places, in whatever language their makers wrote them.
QString WithoutPrinterNames(QString shown) {
  for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
    for (const QString& name : {printer.printerName(), printer.makeAndModel(), printer.description(), printer.location()})
      if (!name.isEmpty()) shown.replace(name, QStringLiteral("…"));
  return shown;
}

TEST_P(StandardDialogsTest, AreJapanese) {
  ASSERT_TRUE(translated) << "qtbase_ja not loaded";
  QPrinter printer;
  const struct {
    const char* dialog;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* japanese;
    const char* english;
  } cases[] = {
      {"file dialog",
       [] {
         auto d = std::make_unique<QFileDialog>();
         d->setOption(QFileDialog::DontUseNativeDialog);
         return d;
       },
       "ファイル名", "File name"},
      {"print dialog", [&printer] { return std::make_unique<QPrintDialog>(&printer); }, "印刷", "Print"},
      {"colour dialog",
       [] {
         auto d = std::make_unique<QColorDialog>();
         d->setOption(QColorDialog::DontUseNativeDialog);
         return d;
       },
       "キャンセル", "Cancel"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<QWidget> dialog = c.make();
    const QString shown = WithoutPrinterNames(ShownTexts(*dialog));
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.japanese))) << c.dialog << " shows:\n" << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1String(c.english))) << c.dialog << " shows:\n" << shown.toStdString();
  }
  if (cups) {
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), PrivateCups::QueueName()) << "the print dialog lists the queue";
  }
}

INSTANTIATE_TEST_SUITE_P(OnEachPrintSetUp, StandardDialogsTest,
                         ::testing::Values(PrintSetUp::NoPrinter, PrintSetUp::CupsPdfQueue),
                         [](const auto& info) { return PrintSetUpName(info.param); });

TEST_F(ApplicationSetupTest, FileDialogListingsAreJapanese) {
  ASSERT_TRUE(translated) << "qtbase_ja not loaded";
  QTemporaryDir dir;
  const struct {
    const char* what;
    QString shown, expected;
  } cases[] = {
      {"a folder's type", QAbstractFileIconProvider().type(QFileInfo(dir.path())), QStringLiteral("フォルダ")},
      {"a text file's type", QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
       QStringLiteral("平文テキストドキュメント")},
      {"a date", QLocale().toString(QDateTime(QDate(2026, 12, 30), QTime(9, 5)), QLocale::ShortFormat),
       QStringLiteral("2026/12/30 9:05")},
      {"a size", QLocale().formattedDataSize(114), QStringLiteral("114 バイト")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}

TEST_F(ApplicationSetupTest, WindowsCarryTheProgramsIcon) {
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull()) << "no window icon";
  // Rendered, not merely set: a picture missing from the build would be blank.
  const QImage shown = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(64, 64));
  const struct {
    const char* where;
    QPoint at;
    QColor colour;
  } cases[] = {
      {"board", {19, 19}, QColor(0xe0, 0xb5, 0x65)},
      {"black stone", {28, 28}, QColor(0x14, 0x14, 0x14)},
      {"braille dot", {42, 47}, QColor(0x1d, 0x3f, 0x8f)},
      {"outside the rounded board", {0, 0}, QColor(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    const QColor got = shown.pixelColor(c.at);
    EXPECT_LE(std::abs(got.red() - c.colour.red()) + std::abs(got.green() - c.colour.green()) +
                  std::abs(got.blue() - c.colour.blue()) + std::abs(got.alpha() - c.colour.alpha()),
              12)
        << c.where << " reads " << got.name(QColor::HexArgb).toStdString();
  }

  // The built-in pictures are the one the icon theme gets, drawn at each size
  // the window manager is handed, pixel for pixel.
  const QString installedPath = kSourceDir + QStringLiteral("/desktop/kelmo-ruvo.svg");
  ASSERT_TRUE(QFileInfo::exists(installedPath)) << installedPath.toStdString();
  const QIcon installed(installedPath);
  QList<int> sizes;
  for (const QSize& size : icon.availableSizes()) {
    sizes << size.width();
    const QImage builtIn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = installed.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(builtIn == drawn) << size.width() << " px differs from the installed icon";
  }
  EXPECT_EQ(sizes, (QList<int>{16, 32, 64, 128}));
}

TEST_F(ApplicationSetupTest, WindowsBelongToTheMenuEntry) {
  const QString name = QGuiApplication::desktopFileName();
  ASSERT_FALSE(name.isEmpty());
  EXPECT_FALSE(name.endsWith(QStringLiteral(".desktop"))) << "the name goes without its suffix";
  EXPECT_TRUE(QFileInfo::exists(kSourceDir + QStringLiteral("/desktop/") + name + QStringLiteral(".desktop")))
      << name.toStdString() << ".desktop is not the entry the install puts";
}

}  // namespace
}  // namespace kelmo
