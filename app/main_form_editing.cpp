// The main window's editing around the mouse: the undo history and its
// menu, the keyboard on the sheet with its point cursor, and what a screen
// reader hears of the controls.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QComboBox>

#include "app/edit_history.h"
#include "app/main_form.h"
#include "app/sheet_accessible.h"
#include "app/sheet_keys.h"
#include "app/sheet_view.h"
#include "model/point_cursor.h"

using namespace kelmo;

namespace {

bool HoldsSomething(const Diagram& d) {
  if (d.BrailleCellCount > 0) return true;
  for (const auto& board : d.Grid)
    for (const auto& column : board)
      for (int p : column)
        if (p != kEmpty) return true;
  return false;
}

// The menu texts of the two history items: what they would undo or redo.
QString StepItemText(const QString& verb, const QString& accelerator, const QString& step) {
  if (step.isEmpty()) return verb + accelerator;
  return verb + QStringLiteral(": ") + step + accelerator;
}

}  // namespace

void TIgo_Ruvo_MainForm::BuildEditMenu() {
  // After 保存, before 印刷.
  HensyuuM = new QMenu(QStringLiteral("　編集(&D)"), this);
  HensyuuM->setObjectName(QStringLiteral("HensyuuM"));
  menuBar()->insertMenu(PrintM->menuAction(), HensyuuM);
  UndoM = HensyuuM->addAction(QStringLiteral("元に戻す(&U)"));
  UndoM->setObjectName(QStringLiteral("UndoM"));
  RedoM = HensyuuM->addAction(QStringLiteral("やり直し(&R)"));
  RedoM->setObjectName(QStringLiteral("RedoM"));
  UndoM->setShortcuts(QKeySequence::Undo);
  RedoM->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The palettes and the options undo too; the text boxes of the braille
  // window keep these keys for their own text.
  for (QAction* a : {UndoM, RedoM}) {
    a->setShortcutContext(Qt::ApplicationShortcut);
    a->setEnabled(false);
  }
  connect(UndoM, &QAction::triggered, this, [this] { history_->Undo(); });
  connect(RedoM, &QAction::triggered, this, [this] { history_->Redo(); });
  QUndoStack& stack = history_->Stack();
  connect(&stack, &QUndoStack::canUndoChanged, UndoM, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, RedoM, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
    UndoM->setText(StepItemText(QStringLiteral("元に戻す"), QStringLiteral("(&U)"), step));
  });
  connect(&stack, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
    RedoM->setText(StepItemText(QStringLiteral("やり直し"), QStringLiteral("(&R)"), step));
  });
  connect(&stack, &QUndoStack::indexChanged, this, [this] { UpdateChanged(); });
  connect(history_.get(), &EditHistory::cleanChanged, this, [this] { UpdateChanged(); });
  connect(history_.get(), &EditHistory::stepApplied, this, [this] { StepApplied(); });

  // Standard keys where the desktop has them, the usual ones otherwise.
  auto keys = [](QAction* a, QKeySequence::StandardKey standard, QKeySequence fallback) {
    QList<QKeySequence> bound = QKeySequence::keyBindings(standard);
    if (!bound.contains(fallback)) bound.append(fallback);
    a->setShortcuts(bound);
  };
  keys(OpenM, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
  keys(UwaSaveM, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
  keys(NameSaveM, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  keys(Print3DM, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
  C1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  keys(H1, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
  keys(E1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TIgo_Ruvo_MainForm::SetUpKeyboard() {
  keys_ = std::make_unique<SheetKeys>(*this);
  Image1->setFocusPolicy(Qt::StrongFocus);
  Image1->setAccessibleName(SheetName(0));
  Image1->onKeyPress = [this](const QKeyEvent& e) { return keys_->KeyPress(e); };
  Image1->onTab = [this](bool next) { return keys_->Tab(next); };
  Image1->onDescribe = [this] { return SheetDescription(d_, session_); };
  // The scroll box itself is no stop: Tab goes straight to the sheet.
  ScrollBox1->setFocusPolicy(Qt::NoFocus);

  Label2->setBuddy(TopE);
  Label1->setBuddy(HyoujiCB);
  FileNameE->setAccessibleName(QStringLiteral("ファイル名"));
  // The order of the layout: the file name along the top, the left column
  // from トップ down, then the sheet.
  QWidget* order[] = {FileNameE, TopE, KuroRB, SiroRB, HosiRB, NumRB, TenjiRB, HyoujiCB, RadioButton1, Image1};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

bool TIgo_Ruvo_MainForm::RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId) {
  const bool kept = history_->Record(text, edit, mergeId);
  if (kept) UpdateChanged();
  return kept;
}

void TIgo_Ruvo_MainForm::UpdateChanged() {
  // A diagram that holds something but has no file of its own yet is a
  // change even with nothing to undo.
  session_.Changed = !history_->IsClean() || (!ownFile_ && HoldsSomething(d_)) ? 1 : 0;
}

// A new diagram or an opened file: a history of its own, the cursor at the
// top left of the first board and the keys on the sheet.
void TIgo_Ruvo_MainForm::StartEditing() {
  history_->Clear();
  UpdateChanged();
  session_.PointCursor = kCursorStart;
  Image1->setAccessibleName(SheetName(d_.BoardKind));
  Image1->setFocus();
  ShowPointCursor();
}

void TIgo_Ruvo_MainForm::StepApplied() {
  {
    const QSignalBlocker quiet(TopE);
    TopE->setValue(d_.TopMargin);
  }
  SyncModeButton();
  DrawDiagram(0);
  Image1->DescriptionChanged();
}

// After an undo gave back a mode (a numbered stone's number): its button, if
// the one checked does not already place it.
void TIgo_Ruvo_MainForm::SyncModeButton() {
  const int mode = session_.EditMode;
  const bool numbered = mode >= kNumberedFirst && mode <= kNumberedLast;
  if (numbered && !NumRB->isChecked()) {
    const QSignalBlocker quiet(NumRB);
    NumRB->setChecked(true);
    forms_.ShowPalettes(true, false);
  }
  forms_.RepaintNumberPalette();
}

bool TIgo_Ruvo_MainForm::MovePointCursor(CursorMove move) {
  if (!IsBoardKind(d_.BoardKind)) return false;
  if (!MoveCursor(d_, session_.PointCursor, move)) return false;
  ShowPointCursor();
  return true;
}

void TIgo_Ruvo_MainForm::ShowPointCursor() {
  if (!IsBoardKind(d_.BoardKind)) {
    Image1->SetRing(std::nullopt);
    return;
  }
  const QPoint centre(IntersectionX(d_, session_.PointCursor), IntersectionY(d_, session_.PointCursor));
  Image1->SetRing(centre);
  ScrollBox1->ensureVisible(centre.x(), centre.y(), 40, 40);
  Image1->DescriptionChanged();
}

void TIgo_Ruvo_MainForm::ClickAtPointCursor(Qt::MouseButton button) {
  if (!IsBoardKind(d_.BoardKind)) return;
  Image1MouseDown(button, Qt::NoModifier, IntersectionX(d_, session_.PointCursor),
                  IntersectionY(d_, session_.PointCursor));
  Image1->DescriptionChanged();
}

void TIgo_Ruvo_MainForm::FocusSheet() {
  raise();
  activateWindow();
  Image1->setFocus();
}

bool TIgo_Ruvo_MainForm::FocusToolWindow() { return forms_.FocusOpenToolWindow(); }

void TIgo_Ruvo_MainForm::ChooseAnswerMark(int mark) {
  if (!forms_.PickAnswerMark(mark)) session_.EditMode = mark;
}
