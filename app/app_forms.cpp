#include "app/app_forms.h"

#include "ui/focus_speech.h"
#include "app/main_window.h"
#include "options/help_window.h"
#include "options/options_dialog.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "print/colour_print_dialog.h"
#include "print/pdf_export.h"
#include "print/printer_block.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "ui/form_placement.h"
#include "writer/braille_writing_window.h"

namespace kelmo {

std::unique_ptr<MainWindow> CreateEditor(Diagram& d, Settings& s, Dialogs& dialogs, PrinterHolder& printer,
                                         const SettingsFiles& settingsFiles) {
  auto editor = std::make_unique<MainWindow>(d, s, dialogs, settingsFiles);
  MainWindow& main = *editor;
  CentreOnDesktop(main);
  // Print jobs are titled after the diagram's file.
  const auto diagramFile = [&main] { return main.Session().FileName; };

  FormSet f;
  f.tactilePrint = WindowOnDemand<TactilePrintDialog>([&d, &s, &printer, &dialogs, &main, diagramFile] {
    auto w = std::make_unique<TactilePrintDialog>(d, s, printer, dialogs, &main);
    w->NameJobsAfter(diagramFile);
    MakeBoxesSpoken(*w);
    return w;
  });
  f.colourPrint = WindowOnDemand<ColourPrintDialog>([&d, &s, &printer, &dialogs, &main, diagramFile] {
    auto w = std::make_unique<ColourPrintDialog>(
        d, s, printer, dialogs, [&main] { return main.WhiteRim(); }, &main);
    w->NameJobsAfter(diagramFile);
    MakeBoxesSpoken(*w);
    return w;
  });
  f.brailleWriter = WindowOnDemand<BrailleWritingWindow>([&d, &s, &dialogs, &main] {
    auto w = std::make_unique<BrailleWritingWindow>(main, d, main.Session(), s, dialogs);
    MakeBoxesSpoken(*w);
    return w;
  });
  f.options = WindowOnDemand<OptionsDialog>([&s, &dialogs, &main] {
    auto w = std::make_unique<OptionsDialog>(main, s, dialogs);
    MakeBoxesSpoken(*w);
    return w;
  });
  f.help = WindowOnDemand<HelpWindow>([] { return std::make_unique<HelpWindow>(); });
  f.numberPalette = WindowOnDemand<NumberedStonePalette>(
      [&main] { return std::make_unique<NumberedStonePalette>(main, main.Session()); });
  f.answerPalette =
      WindowOnDemand<AnswerMarkPalette>([&main] { return std::make_unique<AnswerMarkPalette>(main, main.Session()); });
  f.registration = WindowOnDemand<RegistrationDialog>([&s, &printer, &dialogs, &main] {
    auto w = std::make_unique<RegistrationDialog>(s, printer, dialogs, &main);
    MakeBoxesSpoken(*w);
    return w;
  });
  f.pdfExport = WindowOnDemand<PrintPdfExport>([&d, &s, &printer, &dialogs, &main] {
    return std::make_unique<PrintPdfExport>(d, s, printer, dialogs, [&main] { return main.WhiteRim(); });
  });
  main.AttachForms(std::move(f));
  return editor;
}

}  // namespace kelmo
