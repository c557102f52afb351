// The answer-mark palette: the forty marks of low-vision answer sheets in a
// 10 x 4 grid. The selected mark is the main window's EditMode (50 to 89);
// the palette keeps nothing of its own.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {
class SheetView;
}

class TJakusiForm : public QWidget {
  Q_OBJECT
 public:
  // Needs nothing of the editor: the palette only sets EditMode.
  explicit TJakusiForm(kelmo::EditingSession& session, QWidget* parent = nullptr);

  // Paints the grid without any highlight.
  void DrawAnswerPalette();

  kelmo::SheetView* Image1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();
  void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

  kelmo::EditingSession& session_;
  QImage picture_;
};
