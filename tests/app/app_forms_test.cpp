// Start-up with every window as the program makes them: only the main window
// is built at start, the others on first use, with the state and settings
// they would have had if built at start.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_forms.h"
#include "app/main_window.h"
#include "draw/sheet_drawing.h"
#include "io/settings_file.h"
#include "options/help_window.h"
#include "options/options_dialog.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "platform/printer_holder.h"
#include "print/colour_print_dialog.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "support/scripted_dialogs.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"
#include "support/child.h"

namespace kelmo {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void Start(const QString& settingsPath = QString()) {
    editor = CreateEditor(d, s, dialogs, printer, settingsPath);
  }
  MainWindow& Main() { return *editor; }
  FormSet& Forms() { return editor->Forms(); }
  // Which of the other windows exist, in the set's order.
  std::vector<bool> Built() {
    FormSet& f = Forms();
    return {f.tactilePrint.Built() != nullptr,  f.colourPrint.Built() != nullptr,  f.brailleWriter.Built() != nullptr,
            f.options.Built() != nullptr,       f.help.Built() != nullptr,         f.numberPalette.Built() != nullptr,
            f.answerPalette.Built() != nullptr, f.registration.Built() != nullptr, f.pdfExport.Built() != nullptr};
  }
  void ClickSheet(int x, int y) {
    QTest::mouseClick(Child<SheetView>(Main(), "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }

  Diagram d;
  Settings s;
  ScriptedDialogs dialogs;
  PrinterHolder printer;
  std::unique_ptr<MainWindow> editor;
};

const std::vector<bool> kNoneBuilt(9, false);

TEST_F(StartUpTest, BuildsOnlyTheMainWindowYetEveryMenuItemIsThere) {
  Start();
  EXPECT_EQ(Built(), kNoneBuilt);
  for (QAction* item :
       {Child<QAction>(Main(), "PdfSave3DM"), Child<QAction>(Main(), "PdfSaveColorM"),
        Child<QAction>(Main(), "PdfSaveBothM"), Child<QAction>(Main(), "Print3DM"), Child<QAction>(Main(), "C1"),
        Child<QAction>(Main(), "RegistrationM"), Child<QAction>(Main(), "ColorSetteiM"), Child<QAction>(Main(), "H1")})
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_FALSE(Main().WhiteRim()) << "the options' box starts unticked";
}

TEST_F(StartUpTest, EachWindowIsBuiltByWhatFirstWantsItAndOnlyOnce) {
  Start();
  Child<QAction>(Main(), "ColorSetteiM")->trigger();
  OptionsDialog* options = Forms().options.Built();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  Child<QAction>(Main(), "H1")->trigger();
  ASSERT_NE(Forms().help.Built(), nullptr);
  EXPECT_TRUE(Forms().help.Built()->isVisible());
  options->hide();
  Child<QAction>(Main(), "ColorSetteiM")->trigger();
  EXPECT_EQ(Forms().options.Built(), options) << "the same dialog comes back";

  Main().NewDiagram(91);
  EXPECT_EQ(Forms().numberPalette.Built(), nullptr) << "hiding a palette never built builds nothing";
  Child<QRadioButton>(Main(), "NumRB")->click();
  ASSERT_NE(Forms().numberPalette.Built(), nullptr);
  EXPECT_TRUE(Forms().numberPalette.Built()->isVisible());
  Child<QRadioButton>(Main(), "RadioButton1")->click();
  ASSERT_NE(Forms().answerPalette.Built(), nullptr);
  EXPECT_TRUE(Forms().answerPalette.Built()->isVisible());
  EXPECT_FALSE(Forms().numberPalette.Built()->isVisible());
  EXPECT_EQ(Forms().brailleWriter.Built(), nullptr) << "the braille window waits for a click in braille mode";
}

// Where it opens, beside the editor as it is then, is tested on a desktop of
// known size (tests/screen).
TEST_F(StartUpTest, TheBrailleWindowIsBuiltWhenWantedWithTheDisplayChoiceOfTheMoment) {
  Start();
  Main().NewDiagram(91);
  Child<QComboBox>(Main(), "HyoujiCB")->setCurrentIndex(0);  // かな, before the window exists
  ASSERT_EQ(Forms().brailleWriter.Built(), nullptr);
  Child<QRadioButton>(Main(), "TenjiRB")->click();
  ClickSheet(102, 40);
  BrailleWritingWindow* brailleWriter = Forms().brailleWriter.Built();
  ASSERT_NE(brailleWriter, nullptr);
  EXPECT_TRUE(brailleWriter->isVisible());
  EXPECT_EQ(Child<QComboBox>(*brailleWriter, "SumiHyoujiCB")->currentIndex(), 0);
  Child<QComboBox>(Main(), "HyoujiCB")->setCurrentIndex(1);
  EXPECT_EQ(Child<QComboBox>(*brailleWriter, "SumiHyoujiCB")->currentIndex(), 1) << "mirrored once built";
}

TEST_F(StartUpTest, TheOptionsWhiteRimIsTheOneTheEditorDrawsWith) {
  Start();
  Child<QAction>(Main(), "ColorSetteiM")->trigger();
  OptionsDialog& options = *Forms().options.Built();
  Child<QCheckBox>(options, "SiroWakuCB")->setChecked(true);
  EXPECT_TRUE(Main().WhiteRim());
  Child<QCheckBox>(options, "SiroWakuCB")->setChecked(false);
  EXPECT_FALSE(Main().WhiteRim());
}

// A hand-edited settings file: its colours are kept within 0..255 at start,
// for the sheet and for the file written at close, though the options are
// never opened.
TEST_F(StartUpTest, ColoursOutOfRangeAreKeptInRangeWithoutTheOptions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Kelmo_Ruvo_110_Shokika.ini");
  Settings edited;
  edited.Colors.Board = {300, -5, 50};
  edited.Colors.Number = {0, 0, 999};
  ASSERT_TRUE(WriteSettingsFile(path.toStdString(), edited));
  Start(path);
  EXPECT_EQ(s.Colors.Board, (Rgb{255, 0, 50}));
  EXPECT_EQ(s.Colors.Number, (Rgb{0, 0, 255}));
  EXPECT_EQ(Forms().options.Built(), nullptr);
  Main().show();
  ASSERT_TRUE(Main().close());
  Settings written;
  ASSERT_TRUE(ReadSettingsFile(path.toStdString(), written));
  EXPECT_EQ(written.Colors.Board, (Rgb{255, 0, 50}));
  EXPECT_EQ(written.Colors.Number, (Rgb{0, 0, 255}));
}

// The pictures are painted once while the main window is built, never left
// as they were allocated: what the first paint shows is the sheet.
TEST_F(StartUpTest, TheSheetIsDrawnBeforeTheWindowIsFirstShown) {
  Start();
  QImage visible = NewSheetPicture(), twin = NewSheetPicture();
  Diagram expected = d;
  DrawSheet(visible, twin, expected, s, SheetLook{});
  EXPECT_TRUE(Main().SheetPicture() == visible);
  EXPECT_TRUE(Main().SheetWithoutCursor().isNull()) << "the twin waits for the braille cursor";
}

// What the options' boxes do to a colour when the dialog is built, the start
// does without it.
TEST(KeepColoursInRangeTest, ClampsEachComponentAsTheOptionsBoxesDo) {
  Diagram d;
  Settings fromDialog;
  ScriptedDialogs dialogs;
  MainWindow main(d, fromDialog, dialogs, QString());
  const ColorScheme edited{{300, -5, 50}, {-1, 256, 128}, {0, 255, 1000}, {7, 8, 9}, {-300, 0, 0}, {255, 255, 256}};
  fromDialog.Colors = edited;
  OptionsDialog options(main, fromDialog, dialogs);
  ColorScheme alone = edited;
  KeepColoursInRange(alone);
  for (auto part : {&ColorScheme::Board, &ColorScheme::Line, &ColorScheme::Star, &ColorScheme::Black,
                    &ColorScheme::White, &ColorScheme::Number})
    EXPECT_EQ(alone.*part, fromDialog.Colors.*part);
  EXPECT_EQ(alone.Board, (Rgb{255, 0, 50}));
}

}  // namespace
}  // namespace kelmo
