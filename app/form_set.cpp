#include "app/form_set.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QVariant>
#include <QWindow>
#include <utility>

#include "app/focus_speech.h"
#include "app/main_window.h"
#include "app/sheet_view.h"
#include "options/form_placement.h"
#include "options/help_window.h"
#include "options/options_dialog.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "print/colour_print_dialog.h"
#include "print/pdf_export.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "writer/braille_writing_window.h"

namespace kelmo {

namespace {

// Every other window is transient for the editor's: the window manager keeps
// it above the editor (never hidden behind it after F6 or Esc), not above
// Qt's hidden leader window.
void KeepAboveEditor(QWidget& w, MainWindow* main) {
  if (!main) return;
  w.winId();
  main->winId();
  if (w.windowHandle() && w.windowHandle()->transientParent() != main->windowHandle())
    w.windowHandle()->setTransientParent(main->windowHandle());
}

// When a window of the editor's closes, the keys go back to the sheet.
class SheetOnClose : public QObject {
 public:
  SheetOnClose(MainWindow& main, QObject* parent) : QObject(parent), main_(main) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide && main_.isVisible()) main_.FocusSheet();
    return QObject::eventFilter(watched, e);
  }

 private:
  MainWindow& main_;
};

// The options and the help window are not modal: the menu item brings them
// up beside the editor, Esc closes them and the keys go back to the sheet.
void ShowNonModal(QWidget* w, MainWindow& main) {
  constexpr const char* kLinked = "kelmoLinked";
  if (!w->property(kLinked).toBool()) {
    w->setProperty(kLinked, true);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, w, &QWidget::close);
    w->installEventFilter(new SheetOnClose(main, w));
    KeepAboveEditor(*w, &main);
    PlaceBesideEditor(*w, main.AreasToKeepClear());
  }
  w->show();
  w->raise();
  w->activateWindow();
}

// A modal window run from the menu: afterwards the keys are on the sheet.
void RunModal(QDialog* w, MainWindow& main) {
  KeepAboveEditor(*w, &main);
  w->exec();
  main.FocusSheet();
}

// Enables item when the window can be had and connects it to open, which
// builds the window on its first use.
template <typename Window, typename Open>
void LinkItem(MainWindow& main, QAction* item, WindowOnDemand<Window>& window, Open open) {
  item->setEnabled(window.Available());
  if (window.Available())
    QObject::connect(item, &QAction::triggered, &main, [&window, open] { open(window.Get()); });
}

// The main window's menu keys in a tool window, once: the items' own keys
// act there as in the main window, and Alt with a menu's letter brings the
// main window up with that menu open (or runs an item of the bar itself).
void ShareMenuKeys(MainWindow* main, QWidget& tool) {
  constexpr const char* kShared = "kelmoMenuKeys";
  if (!main || tool.property(kShared).toBool()) return;
  tool.setProperty(kShared, true);
  tool.addActions(main->ShortcutActions());
  for (QAction* top : main->menuBar()->actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(top->text());
    if (letter.isEmpty()) continue;
    auto* key = new QShortcut(letter, &tool);
    QObject::connect(key, &QShortcut::activated, main, [main, top] {
      if (!top->isEnabled() || !main->isVisible()) return;
      main->raise();
      main->activateWindow();
      if (top->menu())
        main->menuBar()->setActiveAction(top);
      else
        top->trigger();
    });
  }
}

// A palette coming up opens beside the editor, off its boards, with the
// editor's menu keys.
template <typename Window>
void SetShown(WindowOnDemand<Window>& window, bool shown, MainWindow* main) {
  if (shown) {
    if (Window* w = window.Get()) {
      ShareMenuKeys(main, *w);
      KeepAboveEditor(*w, main);
      if (main && !w->isVisible()) PlaceBesideEditor(*w, main->AreasToKeepClear());
      w->show();
    }
  } else if (Window* w = window.Built()) {
    w->hide();
  }
}

}  // namespace

FormSet::FormSet() = default;
FormSet::~FormSet() = default;
FormSet::FormSet(FormSet&&) noexcept = default;
FormSet& FormSet::operator=(FormSet&&) noexcept = default;

void FormSet::LinkMenu(MainWindow& main) {
  main_ = &main;
  // The print dialogs are modal.
  const auto modal = [&main](QDialog* w) { RunModal(w, main); };
  LinkItem(main, main.tactilePrintAction, tactilePrint, modal);
  LinkItem(main, main.colourPrintAction, colourPrint, modal);
  LinkItem(main, main.registrationAction, registration, modal);
  // ＰＤＦファイルで保存's three choices.
  const std::pair<QAction*, PdfChoice> pdfItems[] = {{main.saveTactilePdfAction, PdfChoice::Tactile},
                                                     {main.saveSwellPdfAction, PdfChoice::Swell},
                                                     {main.saveColourPdfAction, PdfChoice::Colour},
                                                     {main.saveBothPdfsAction, PdfChoice::Both}};
  for (const auto& [item, choice] : pdfItems)
    LinkItem(main, item, pdfExport, [&main, choice = choice](PrintPdfExport* e) {
      e->Save(&main, choice, main.Session().FileName);
      main.FocusSheet();
    });
  const auto nonModal = [&main](QWidget* w) { ShowNonModal(w, main); };
  LinkItem(main, main.optionsAction, options, nonModal);
  LinkItem(main, main.helpAction, help, nonModal);
}

void FormSet::ShowPalettes(bool numberShown, bool answerShown) {
  SetShown(numberPalette, numberShown, main_);
  SetShown(answerPalette, answerShown, main_);
}

void FormSet::RepaintNumberPalette() {
  if (NumberedStonePalette* w = numberPalette.Built()) w->DrawNumberPalette();
}

void FormSet::ShowForWriting() {
  if (BrailleWritingWindow* w = brailleWriter.Get()) {
    ShareMenuKeys(main_, *w);
    KeepAboveEditor(*w, main_);
    w->ShowForWriting();
  }
}

bool FormSet::FocusOpenToolWindow() {
  for (QWidget* palette :
       {static_cast<QWidget*>(numberPalette.Built()), static_cast<QWidget*>(answerPalette.Built())}) {
    if (!palette || !palette->isVisible()) continue;
    palette->raise();
    palette->activateWindow();
    // The palette's picture is the one control in it.
    if (QWidget* picture = palette->findChild<SheetView*>()) picture->setFocus();
    return true;
  }
  BrailleWritingWindow* writer = brailleWriter.Built();
  if (writer && writer->isVisible()) {
    writer->TakeKeys();
    return true;
  }
  return false;
}

bool FormSet::PickAnswerMark(int mark) {
  AnswerMarkPalette* palette = answerPalette.Built();
  if (!palette) return false;
  palette->ChooseMark(mark);
  return true;
}

void FormSet::MirrorDisplay(int index) {
  if (BrailleWritingWindow* w = brailleWriter.Built()) w->SetDisplayIndex(index);
}

void FormSet::HideAll() {
  const std::initializer_list<QWidget*> windows = {brailleWriter.Built(), options.Built(), help.Built(),
                                                   numberPalette.Built(), answerPalette.Built()};
  for (QWidget* w : windows)
    if (w) w->hide();
}

}  // namespace kelmo
