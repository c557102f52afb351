#include "app/app_forms.h"

#include "app/main_form.h"
#include "braille/tenji_form.h"
#include "options/color_settei_form.h"
#include "options/help_form.h"
#include "palettes/jakusi_form.h"
#include "palettes/number_form.h"
#include "print/color_form.h"
#include "print/pdf_export.h"
#include "print/print3d_form.h"
#include "print/printer_block.h"
#include "print/registration_dialog.h"
#include "app/form_links.h"

namespace kelmo {

AppForms::AppForms() = default;
AppForms::AppForms(AppForms&&) noexcept = default;
AppForms& AppForms::operator=(AppForms&&) noexcept = default;

AppForms::~AppForms() {
  // The other windows point back to the main window: they go first, last
  // created first.
  delete others.pdfExport;
  delete others.registration;
  delete others.jakusi;
  delete others.number;
  delete others.help;
  delete others.options;
  delete others.tenji;
  delete others.colorPrint;
  delete others.print3d;
}

AppForms CreateForms(Diagram& d, Settings& s, Dialogs& dialogs, PrinterHolder& printer,
                     const SettingsFiles& settingsFiles) {
  AppForms forms;
  forms.main = std::make_unique<TIgo_Ruvo_MainForm>(d, s, dialogs, settingsFiles);
  TIgo_Ruvo_MainForm& main = *forms.main;
  FormSet& f = forms.others;
  f.print3d = new TPrint3DForm(d, s, printer, dialogs, &main);
  f.colorPrint = new TColorForm(d, s, printer, dialogs, [&main] { return WhiteRimChecked(main.Forms()); }, &main);
  f.tenji = new TTenjiForm(main, d, s, dialogs);
  f.options = new TColorSetteiForm(main, s, dialogs);
  f.help = new THelpForm();
  f.number = new TNumberForm(main, main.Session());
  f.jakusi = new TJakusiForm(main, main.Session());
  f.registration = new RegistrationDialog(s, printer, dialogs, &main);
  f.pdfExport = new PrintPdfExport(d, s, printer, dialogs, [&main] { return WhiteRimChecked(main.Forms()); });
  const auto diagramFile = [&main] { return main.Session().FileName; };
  f.print3d->Printer->NameJobsAfter(diagramFile);
  f.colorPrint->Printer->NameJobsAfter(diagramFile);
  main.AttachForms(f);
  return forms;
}

}  // namespace kelmo
