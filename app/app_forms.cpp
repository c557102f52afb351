#include "app/app_forms.h"


#include "app/main_form.h"
#include "options/color_settei_form.h"
#include "options/form_placement.h"
#include "options/help_form.h"
#include "palettes/jakusi_form.h"
#include "palettes/number_form.h"
#include "print/color_form.h"
#include "print/pdf_export.h"
#include "print/print3d_form.h"
#include "print/printer_block.h"
#include "print/registration_dialog.h"
#include "writer/braille_writing_window.h"

namespace kelmo {

std::unique_ptr<TIgo_Ruvo_MainForm> CreateEditor(Diagram& d, Settings& s, Dialogs& dialogs,
                                                 PrinterHolder& printer, const SettingsFiles& settingsFiles) {
  auto editor = std::make_unique<TIgo_Ruvo_MainForm>(d, s, dialogs, settingsFiles);
  TIgo_Ruvo_MainForm& main = *editor;
  CentreOnDesktop(main);
  // Print jobs are titled after the diagram's file.
  const auto diagramFile = [&main] { return main.Session().FileName; };

  FormSet f;
  f.print3d = WindowOnDemand<TPrint3DForm>([&d, &s, &printer, &dialogs, &main, diagramFile] {
    auto w = std::make_unique<TPrint3DForm>(d, s, printer, dialogs, &main);
    w->Printer->NameJobsAfter(diagramFile);
    return w;
  });
  f.colorPrint = WindowOnDemand<TColorForm>([&d, &s, &printer, &dialogs, &main, diagramFile] {
    auto w = std::make_unique<TColorForm>(d, s, printer, dialogs, [&main] { return main.WhiteRim(); }, &main);
    w->Printer->NameJobsAfter(diagramFile);
    return w;
  });
  f.tenji = WindowOnDemand<TTenjiForm>(
      [&d, &s, &dialogs, &main] { return std::make_unique<TTenjiForm>(main, d, main.Session(), s, dialogs); });
  f.options = WindowOnDemand<TColorSetteiForm>([&s, &dialogs, &main] { return std::make_unique<TColorSetteiForm>(main, s, dialogs); });
  f.help = WindowOnDemand<THelpForm>([] { return std::make_unique<THelpForm>(); });
  f.number = WindowOnDemand<TNumberForm>([&main] { return std::make_unique<TNumberForm>(main, main.Session()); });
  f.jakusi = WindowOnDemand<TJakusiForm>([&main] { return std::make_unique<TJakusiForm>(main, main.Session()); });
  f.registration = WindowOnDemand<RegistrationDialog>(
      [&s, &printer, &dialogs, &main] { return std::make_unique<RegistrationDialog>(s, printer, dialogs, &main); });
  f.pdfExport = WindowOnDemand<PrintPdfExport>([&d, &s, &printer, &dialogs, &main] {
    return std::make_unique<PrintPdfExport>(d, s, printer, dialogs, [&main] { return main.WhiteRim(); });
  });
  main.AttachForms(std::move(f));
  return editor;
}

}  // namespace kelmo
