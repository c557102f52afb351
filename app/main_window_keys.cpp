// The sheet from the keyboard: the point cursor's moves, Space/Enter and
// Delete/Backspace as the two mouse buttons at the cursor, the mode keys,
// the answer marks' digits and the two reading keys.
#include <QKeyEvent>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/sheet_accessible.h"
#include "model/point_cursor.h"
#include "ui/sheet_view.h"

namespace kelmo {

namespace {

struct MoveKey {
  int key;
  CursorMove move;
};
constexpr MoveKey kMoveKeys[] = {
    {Qt::Key_Left, CursorMove::Left},          {Qt::Key_Right, CursorMove::Right},
    {Qt::Key_Up, CursorMove::Up},              {Qt::Key_Down, CursorMove::Down},
    {Qt::Key_Home, CursorMove::FirstColumn},   {Qt::Key_End, CursorMove::LastColumn},
    {Qt::Key_PageUp, CursorMove::FirstRow},    {Qt::Key_PageDown, CursorMove::LastRow},
};

struct ModeKey {
  int key;
  QRadioButton* MainWindow::*button;
};

constexpr int kReadBoardKey = Qt::Key_R;
constexpr int kReadBrailleKey = Qt::Key_K;

// The numbered answer mark a digit chooses: 1 to 9, 0 for 10, in the colour
// of the mark (or stone) chosen now.
int AnswerMarkOfDigit(int mode, int digit) {
  const PointMark& now = MarkOf(mode);
  const bool onWhite = !now.black && (now.shape == MarkShape::kStone || now.shape == MarkShape::kNumeral ||
                                      now.shape == MarkShape::kTriangle);
  return NumberedAnswerMark(!onWhite, digit == 0 ? kAnswerNumbers : digit);
}

QString ModeWords(const QString& buttonText) { return buttonText + QStringLiteral("モード"); }

}  // namespace

bool MainWindow::SheetKeyPress(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e.key();
  for (const MoveKey& m : kMoveKeys)
    if (key == m.key) {
      MovePointCursor(m.move);
      return true;
    }
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ClickAtPointCursor(Qt::LeftButton);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      ClickAtPointCursor(Qt::RightButton);
      return true;
    case kReadBoardKey:
      sheetView_->Announce(BoardReadingWords(d_, session_));
      return true;
    case Qt::Key_F6:
      return FocusToolWindow();
    case kReadBrailleKey:
      sheetView_->Announce(BrailleReadingWords(d_));
      return true;
    default:
      break;
  }
  // Inside the window: the buttons are its own.
  static constexpr ModeKey kModeKeys[] = {
      {Qt::Key_B, &MainWindow::blackStoneRadio_}, {Qt::Key_W, &MainWindow::whiteStoneRadio_},
      {Qt::Key_S, &MainWindow::starRadio_},       {Qt::Key_N, &MainWindow::numberedStoneRadio_},
      {Qt::Key_T, &MainWindow::brailleRadio_},    {Qt::Key_A, &MainWindow::answerMarkRadio_},
  };
  for (const ModeKey& m : kModeKeys)
    if (key == m.key) {
      QRadioButton* button = this->*m.button;
      button->click();
      sheetView_->Announce(ModeWords(button->text()));
      return true;
    }
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && answerMarkRadio_->isChecked()) {
    ChooseAnswerMark(AnswerMarkOfDigit(session_.EditMode, key - Qt::Key_0));
    return true;
  }
  return false;
}

bool MainWindow::SheetTab(bool next) {
  return MovePointCursor(next ? CursorMove::NextBoard : CursorMove::PreviousBoard);
}

}  // namespace kelmo
