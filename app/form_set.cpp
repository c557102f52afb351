#include "app/form_set.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QVariant>
#include <QWindow>
#include <utility>

#include "ui/focus_speech.h"
#include "ui/sheet_view.h"
#include "ui/form_placement.h"
#include "options/help_window.h"
#include "options/options_dialog.h"
#include "palettes/answer_mark_palette.h"
#include "palettes/numbered_stone_palette.h"
#include "print/colour_print_dialog.h"
#include "print/pdf_export.h"
#include "print/registration_dialog.h"
#include "print/tactile_print_dialog.h"
#include "ui/editor_link.h"
#include "ui/form_placement.h"
#include "ui/sheet_view.h"
#include "writer/braille_writing_window.h"

namespace kelmo {

namespace {

// Every other window is transient for the editor's: the window manager keeps
// it above the editor (never hidden behind it after F6 or Esc), not above
// Qt's hidden leader window.
void KeepAboveEditor(QWidget& w, QMainWindow* main) {
  if (!main) return;
  w.winId();
  main->winId();
  if (w.windowHandle() && w.windowHandle()->transientParent() != main->windowHandle())
    w.windowHandle()->setTransientParent(main->windowHandle());
}

// When a window of the editor's closes, the keys go back to the sheet.
class SheetOnClose : public QObject {
 public:
  SheetOnClose(QMainWindow& main, EditorLink& editor, QObject* parent)
      : QObject(parent), main_(main), editor_(editor) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide && main_.isVisible()) editor_.FocusSheet();
    return QObject::eventFilter(watched, e);
  }

 private:
  QMainWindow& main_;
  EditorLink& editor_;
};

// The options and the help window are not modal: the menu item brings them
// up beside the editor, Esc closes them and the keys go back to the sheet.
void ShowNonModal(QWidget* w, QMainWindow& main, EditorLink& editor) {
  constexpr const char* kLinked = "kelmoLinked";
  if (!w->property(kLinked).toBool()) {
    w->setProperty(kLinked, true);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, w, &QWidget::close);
    w->installEventFilter(new SheetOnClose(main, editor, w));
    KeepAboveEditor(*w, &main);
    PlaceBesideEditor(*w, editor.AreasToKeepClear());
  }
  w->show();
  w->raise();
  w->activateWindow();
}

// A modal window run from the menu: afterwards the keys are on the sheet.
void RunModal(QDialog* w, QMainWindow& main, EditorLink& editor) {
  KeepAboveEditor(*w, &main);
  w->exec();
  editor.FocusSheet();
}

// Enables item when the window can be had and connects it to open, which
// builds the window on its first use.
template <typename Window, typename Open>
void LinkItem(QMainWindow& main, QAction* item, WindowOnDemand<Window>& window, Open open) {
  item->setEnabled(window.Available());
  if (window.Available())
    QObject::connect(item, &QAction::triggered, &main, [&window, open] { open(window.Get()); });
}

// The main window's menu keys in a tool window, once: the items' own keys
// act there as in the main window, and Alt with a menu's letter brings the
// main window up with that menu open (or runs an item of the bar itself).
void ShareMenuKeys(QMainWindow* main, QWidget& tool) {
  constexpr const char* kShared = "kelmoMenuKeys";
  if (!main || tool.property(kShared).toBool()) return;
  tool.setProperty(kShared, true);
  // The items that have a key of their own (Ctrl+O, ...).
  for (QAction* a : main->findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) tool.addAction(a);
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
void SetShown(WindowOnDemand<Window>& window, bool shown, QMainWindow* main, EditorLink* editor) {
  if (shown) {
    if (Window* w = window.Get()) {
      ShareMenuKeys(main, *w);
      KeepAboveEditor(*w, main);
      if (editor && !w->isVisible()) PlaceBesideEditor(*w, editor->AreasToKeepClear());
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

void FormSet::LinkMenu(QMainWindow& main, EditorLink& editor, const FormMenu& items,
                       std::function<std::string()> diagramFile) {
  main_ = &main;
  editor_ = &editor;
  // The print dialogs are modal.
  const auto modal = [&main, &editor](QDialog* w) { RunModal(w, main, editor); };
  LinkItem(main, items.tactilePrint, tactilePrint, modal);
  LinkItem(main, items.colourPrint, colourPrint, modal);
  LinkItem(main, items.registration, registration, modal);
  const std::pair<QAction*, PdfChoice> pdfItems[] = {{items.saveTactilePdf, PdfChoice::Tactile},
                                                     {items.saveSwellPdf, PdfChoice::Swell},
                                                     {items.saveColourPdf, PdfChoice::Colour},
                                                     {items.saveBothPdfs, PdfChoice::Both}};
  for (const auto& [item, choice] : pdfItems)
    LinkItem(main, item, pdfExport, [&main, &editor, diagramFile, choice = choice](PrintPdfExport* e) {
      e->Save(&main, choice, diagramFile());
      editor.FocusSheet();
    });
  const auto nonModal = [&main, &editor](QWidget* w) { ShowNonModal(w, main, editor); };
  LinkItem(main, items.options, options, nonModal);
  LinkItem(main, items.help, help, nonModal);
}

void FormSet::ShowPalettes(bool numberShown, bool answerShown) {
  SetShown(numberPalette, numberShown, main_, editor_);
  SetShown(answerPalette, answerShown, main_, editor_);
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
