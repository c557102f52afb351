#include "app/sheet_keys.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/sheet_accessible.h"
#include "app/sheet_view.h"
#include "model/point_cursor.h"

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
constexpr ModeKey kModeKeys[] = {
    {Qt::Key_B, &MainWindow::blackStoneRadio}, {Qt::Key_W, &MainWindow::whiteStoneRadio},
    {Qt::Key_S, &MainWindow::starRadio},       {Qt::Key_N, &MainWindow::numberedStoneRadio},
    {Qt::Key_T, &MainWindow::brailleRadio},    {Qt::Key_A, &MainWindow::answerMarkRadio},
};

constexpr int kReadBoardKey = Qt::Key_R;
constexpr int kReadBrailleKey = Qt::Key_K;

// The numbered answer mark a digit chooses: 1 to 9, 0 for 10, in the colour
// of the mark (or stone) chosen now.
int AnswerMarkOfDigit(int mode, int digit) {
  const bool white = mode == kWhite || (mode >= 60 && mode <= 69) || mode == 71;
  const int n = digit == 0 ? 10 : digit;
  return (white ? 60 : kAnswerFirst) + n - 1;
}

}  // namespace

QString ModeWords(const QString& buttonText) { return buttonText + QStringLiteral("モード"); }

bool SheetKeys::KeyPress(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = e.key();
  for (const MoveKey& m : kMoveKeys)
    if (key == m.key) {
      main_.MovePointCursor(m.move);
      return true;
    }
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      main_.ClickAtPointCursor(Qt::LeftButton);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      main_.ClickAtPointCursor(Qt::RightButton);
      return true;
    case kReadBoardKey:
      main_.sheetView->Announce(BoardReadingWords(main_.Document(), main_.Session()));
      return true;
    case Qt::Key_F6:
      return main_.FocusToolWindow();
    case kReadBrailleKey:
      main_.sheetView->Announce(BrailleReadingWords(main_.Document()));
      return true;
    default:
      break;
  }
  for (const ModeKey& m : kModeKeys)
    if (key == m.key) {
      QRadioButton* button = main_.*m.button;
      button->click();
      main_.sheetView->Announce(ModeWords(button->text()));
      return true;
    }
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && main_.answerMarkRadio->isChecked()) {
    main_.ChooseAnswerMark(AnswerMarkOfDigit(main_.Session().EditMode, key - Qt::Key_0));
    return true;
  }
  return false;
}

bool SheetKeys::Tab(bool next) {
  return main_.MovePointCursor(next ? CursorMove::NextBoard : CursorMove::PreviousBoard);
}

}  // namespace kelmo
