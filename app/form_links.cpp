#include "app/form_links.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "app/main_form.h"
#include "app/sheet_view.h"
#include "braille/tenji_form.h"
#include "options/color_settei_form.h"
#include "options/form_placement.h"
#include "options/help_form.h"
#include "palettes/jakusi_form.h"
#include "palettes/number_form.h"
#include "print/color_form.h"
#include "print/pdf_export.h"
#include "print/print3d_form.h"
#include "print/registration_dialog.h"

namespace kelmo {

namespace {
// The options and the help window are not modal: the menu item brings them up.
void ShowNonModal(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

// Enables item when the window exists and connects it to open.
template <typename Form, typename Open>
void LinkItem(TIgo_Ruvo_MainForm& main, QAction* item, Form* form, Open open) {
  item->setEnabled(form != nullptr);
  if (form) QObject::connect(item, &QAction::triggered, &main, [form, open] { open(form); });
}

// The main window's menu keys in a tool window: the items' own keys act
// there as in the main window, and Alt with a menu's letter brings the main
// window up with that menu open (or runs an item of the bar itself).
void ShareMenuKeys(TIgo_Ruvo_MainForm& main, QWidget* tool) {
  if (!tool) return;
  tool->addActions(main.ShortcutActions());
  for (QAction* top : main.menuBar()->actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(top->text());
    if (letter.isEmpty()) continue;
    auto* key = new QShortcut(letter, tool);
    QObject::connect(key, &QShortcut::activated, &main, [&main, top] {
      if (!top->isEnabled() || !main.isVisible()) return;
      main.raise();
      main.activateWindow();
      if (top->menu())
        main.menuBar()->setActiveAction(top);
      else
        top->trigger();
    });
  }
}

void ShowPalette(QWidget* palette, const TIgo_Ruvo_MainForm& main, bool shown) {
  if (!palette) return;
  if (shown && !palette->isVisible()) PlaceBesideEditor(*palette, main.AreasToKeepClear());
  palette->setVisible(shown);
}
}  // namespace

void LinkForms(TIgo_Ruvo_MainForm& main, const FormSet& forms) {
  for (QWidget* tool : std::initializer_list<QWidget*>{forms.tenji, forms.number, forms.jakusi})
    ShareMenuKeys(main, tool);
  // The print dialogs are modal.
  LinkItem(main, main.Print3DM, forms.print3d, [](QDialog* w) { w->exec(); });
  LinkItem(main, main.C1, forms.colorPrint, [](QDialog* w) { w->exec(); });
  LinkItem(main, main.RegistrationM, forms.registration, [](QDialog* w) { w->exec(); });
  // ＰＤＦファイルで保存's three choices.
  const std::pair<QAction*, PdfChoice> pdfItems[] = {{main.PdfSave3DM, PdfChoice::Tactile},
                                                     {main.PdfSaveColorM, PdfChoice::Colour},
                                                     {main.PdfSaveBothM, PdfChoice::Both}};
  for (const auto& [item, choice] : pdfItems)
    LinkItem(main, item, forms.pdfExport, [&main, choice = choice](PrintPdfExport* e) {
      e->Save(&main, choice, main.Session().FileName);
    });
  LinkItem(main, main.ColorSetteiM, forms.options, [](QWidget* w) { ShowNonModal(w); });
  LinkItem(main, main.H1, forms.help, [](QWidget* w) { ShowNonModal(w); });
}

void ShowNumberPalette(const TIgo_Ruvo_MainForm& main, bool shown) {
  ShowPalette(main.Forms().number, main, shown);
}

void ShowAnswerPalette(const TIgo_Ruvo_MainForm& main, bool shown) {
  ShowPalette(main.Forms().jakusi, main, shown);
}

void RepaintNumberPalette(const FormSet& forms) {
  if (forms.number) forms.number->DrawNumberPalette();
}

bool FocusOpenToolWindow(const FormSet& forms) {
  for (auto* palette : {static_cast<QWidget*>(forms.number), static_cast<QWidget*>(forms.jakusi)}) {
    if (!palette || !palette->isVisible()) continue;
    palette->raise();
    palette->activateWindow();
    // The palette's picture is the one control in it.
    if (QWidget* picture = palette->findChild<SheetView*>()) picture->setFocus();
    return true;
  }
  if (forms.tenji && forms.tenji->isVisible()) {
    forms.tenji->TakeKeys();
    return true;
  }
  return false;
}

bool PickAnswerMark(const FormSet& forms, int mark) {
  if (!forms.jakusi) return false;
  forms.jakusi->ChooseMark(mark);
  return true;
}

void ShowTenjiForWriting(const FormSet& forms) {
  if (forms.tenji) forms.tenji->ShowForWriting();
}

void MirrorDisplayToTenji(const FormSet& forms, int index) {
  if (forms.tenji) forms.tenji->SetDisplayIndex(index);
}

bool WhiteRimChecked(const FormSet& forms) { return forms.options && forms.options->WhiteRimChecked(); }

void HideOtherForms(const FormSet& forms) {
  for (QWidget* w : std::initializer_list<QWidget*>{forms.tenji, forms.options, forms.help, forms.number, forms.jakusi})
    if (w) w->hide();
}

}  // namespace kelmo
