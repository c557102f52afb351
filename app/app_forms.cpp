#include "app/app_forms.h"

#include <QScreen>

#include "app/main_form.h"
#include "options/color_settei_form.h"
#include "options/help_form.h"
#include "palettes/jakusi_form.h"
#include "palettes/number_form.h"
#include "print/color_form.h"
#include "print/pdf_export.h"
#include "print/print3d_form.h"
#include "print/registration_dialog.h"
#include "writer/braille_writing_window.h"

namespace kelmo {

std::unique_ptr<TIgo_Ruvo_MainForm> CreateEditor(Diagram& d, Settings& s, Dialogs& dialogs,
                                                 PrinterHolder& printer, const QString& settingsPath) {
  auto editor = std::make_unique<TIgo_Ruvo_MainForm>(d, s, dialogs, settingsPath);
  TIgo_Ruvo_MainForm& main = *editor;
  if (const QScreen* screen = main.screen()) {
    const QRect area = screen->availableGeometry();
    main.move(area.center() - main.rect().center());
  }
  // The braille window opens beside the main window's place at start, even
  // when the main window has been moved before it is first wanted.
  const QRect startFrame = main.frameGeometry();

  FormSet f;
  f.print3d = WindowOnDemand<TPrint3DForm>([&d, &s, &printer, &dialogs, &main] { return std::make_unique<TPrint3DForm>(d, s, printer, dialogs, &main); });
  f.colorPrint = WindowOnDemand<TColorForm>([&d, &s, &printer, &dialogs, &main] {
    return std::make_unique<TColorForm>(d, s, printer, dialogs, [&main] { return main.WhiteRim(); }, &main);
  });
  f.tenji = WindowOnDemand<TTenjiForm>([&d, &s, &dialogs, &main, startFrame] {
    auto w = std::make_unique<TTenjiForm>(main, d, main.Session(), s, dialogs);
    w->PlaceBeside(startFrame);
    return w;
  });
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
