// The main window's editing around the mouse: the undo history and its
// menu, the keyboard on the sheet with its point cursor, and what a screen
// reader hears of the controls.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QComboBox>

#include "app/edit_history.h"
#include "ui/focus_speech.h"
#include "app/main_window.h"
#include "app/sheet_accessible.h"
#include "model/point_cursor.h"
#include "ui/sheet_view.h"

namespace kelmo {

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

void MainWindow::BuildEditMenu() {
  // After 保存, before 印刷.
  editMenu_ = new QMenu(QStringLiteral("編集(&D)"), this);
  editMenu_->setObjectName(QStringLiteral("HensyuuM"));
  menuBar()->insertMenu(printMenu_->menuAction(), editMenu_);
  undoAction_ = editMenu_->addAction(QStringLiteral("元に戻す(&U)"));
  undoAction_->setObjectName(QStringLiteral("UndoM"));
  redoAction_ = editMenu_->addAction(QStringLiteral("やり直し(&R)"));
  redoAction_->setObjectName(QStringLiteral("RedoM"));
  undoAction_->setShortcuts(QKeySequence::Undo);
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The palettes and the options undo too; the text boxes of the braille
  // window keep these keys for their own text.
  for (QAction* a : {undoAction_, redoAction_}) {
    a->setShortcutContext(Qt::ApplicationShortcut);
    a->setEnabled(false);
  }
  connect(undoAction_, &QAction::triggered, this, [this] { StepThroughHistory(true); });
  connect(redoAction_, &QAction::triggered, this, [this] { StepThroughHistory(false); });
  QUndoStack& stack = history_->Stack();
  connect(&stack, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
    undoAction_->setText(StepItemText(QStringLiteral("元に戻す"), QStringLiteral("(&U)"), step));
  });
  connect(&stack, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
    redoAction_->setText(StepItemText(QStringLiteral("やり直し"), QStringLiteral("(&R)"), step));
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
  keys(openAction_, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
  keys(saveAction_, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
  keys(saveAsAction_, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  keys(tactilePrintAction_, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
  colourPrintAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  keys(helpAction_, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
  keys(quitAction_, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindow::SetUpKeyboard() {
  sheetView_->setFocusPolicy(Qt::StrongFocus);
  sheetView_->setAccessibleName(SheetName(0));
  sheetView_->onKeyPress = [this](const QKeyEvent& e) { return SheetKeyPress(e); };
  sheetView_->onTab = [this](bool next) { return SheetTab(next); };
  sheetView_->onDescribe = [this] { return SheetDescription(d_, session_); };
  // The scroll box itself is no stop: Tab goes straight to the sheet.
  sheetScroll_->setFocusPolicy(Qt::NoFocus);

  topMarginLabel_->setBuddy(topMarginSpin_);
  // Its label says トップ; the reader hears what it is.
  topMarginSpin_->setAccessibleName(QStringLiteral("上の余白 トップ"));
  displayLabel_->setBuddy(displayCombo_);
  MakeBoxesSpoken(*this);
  InstallWindowRoles();
  fileNameBox_->setAccessibleName(QStringLiteral("ファイル名"));
  // The order of the layout: the file name along the top, the left column
  // from トップ down, then the sheet.
  QWidget* order[] = {fileNameBox_,        topMarginSpin_, blackStoneRadio_, whiteStoneRadio_, starRadio_,
                      numberedStoneRadio_, brailleRadio_,  displayCombo_,    answerMarkRadio_, sheetView_};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

bool MainWindow::RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId) {
  const bool kept = history_->Record(text, edit, mergeId);
  if (kept) UpdateChanged();
  return kept;
}

void MainWindow::UpdateChanged() {
  // A diagram that holds something but has no file of its own yet is a
  // change even with nothing to undo.
  session_.Changed = !history_->IsClean() || (!ownFile_ && HoldsSomething(d_));
  setWindowModified(session_.Changed);
}

// A new diagram or an opened file: a history of its own, the cursor at the
// top left of the first board and the keys on the sheet.
void MainWindow::StartEditing() {
  history_->Clear();
  UpdateChanged();
  session_.PointCursor = kCursorStart;
  sheetView_->setAccessibleName(SheetName(d_.BoardKind));
  // After a file dialog the window manager need not give the window back
  // its activation (openbox does not after 開く): it is asked for.
  FocusSheet();
  ShowPointCursor();
}

void MainWindow::StepApplied() {
  {
    const QSignalBlocker quiet(topMarginSpin_);
    topMarginSpin_->setValue(d_.TopMargin);
  }
  SyncModeButton();
  DrawDiagram();
  sheetView_->DescriptionChanged();
}

// Undo and redo say the step and what is now at the point: "元に戻す 黒石 盤1 2の2 空き".
void MainWindow::StepThroughHistory(bool undo) {
  const QUndoStack& stack = history_->Stack();
  const QString words = undo ? QStringLiteral("元に戻す ") + stack.undoText() : QStringLiteral("やり直し ") + stack.redoText();
  if (undo)
    history_->Undo();
  else
    history_->Redo();
  sheetView_->Announce(words + QLatin1Char(' ') + SheetDescription(d_, session_));
}

// After an undo gave back a mode (a numbered stone's number): its button, if
// the one checked does not already place it.
void MainWindow::SyncModeButton() {
  const int mode = session_.EditMode;
  const bool numbered = IsNumberedStone(mode);
  if (numbered && !numberedStoneRadio_->isChecked()) {
    const QSignalBlocker quiet(numberedStoneRadio_);
    numberedStoneRadio_->setChecked(true);
    forms_.ShowPalettes(true, false);
  }
  forms_.RepaintNumberPalette();
}

bool MainWindow::MovePointCursor(CursorMove move) {
  if (!IsBoardKind(d_.BoardKind)) return false;
  if (!MoveCursor(d_, session_.PointCursor, move)) return false;
  ShowPointCursor();
  return true;
}

void MainWindow::ShowPointCursor() {
  if (!IsBoardKind(d_.BoardKind)) {
    sheetView_->SetRing(std::nullopt);
    return;
  }
  const QPoint centre(IntersectionX(d_, session_.PointCursor), IntersectionY(d_, session_.PointCursor));
  sheetView_->SetRing(centre);
  sheetScroll_->ensureVisible(centre.x(), centre.y(), 40, 40);
  sheetView_->DescriptionChanged();
}

void MainWindow::ClickAtPointCursor(Qt::MouseButton button) {
  if (!IsBoardKind(d_.BoardKind)) return;
  // Braille is first written from the keyboard on the caption line above
  // the boards, not on a point.
  int x = 0, y = 0;
  if (button == Qt::LeftButton && BrailleCursorShown() && session_.WriteX < 0 && CaptionLineClick(d_, x, y)) {
    PictureMouseDown(button, Qt::NoModifier, x, y);
    sheetView_->DescriptionChanged();
    return;
  }
  PictureMouseDown(button, Qt::NoModifier, IntersectionX(d_, session_.PointCursor),
                   IntersectionY(d_, session_.PointCursor));
  sheetView_->DescriptionChanged();
}

void MainWindow::FocusSheet() {
  raise();
  activateWindow();
  // A modal dialog closing can leave no window of the program active (X
  // focused this one while the dialog still blocked it, and says no more):
  // the keys were with the program a moment ago, so they are here.
  if (isVisible() && !QApplication::activeWindow()) QApplication::setActiveWindow(this);
  sheetView_->setFocus();
}

bool MainWindow::FocusToolWindow() { return forms_.FocusOpenToolWindow(); }

void MainWindow::ChooseAnswerMark(int mark) {
  if (!forms_.PickAnswerMark(mark)) session_.EditMode = mark;
}

}  // namespace kelmo
