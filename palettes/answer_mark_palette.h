// The answer-mark palette: the forty marks of low-vision answer sheets in a
// 10 x 4 grid. The selected mark is the main window's EditMode (50 to 89);
// the palette keeps only whether it shows that mark highlighted.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

class EditorLink;
class SheetView;

class AnswerMarkPalette : public QWidget {
  Q_OBJECT
 public:
  // The palette only sets EditMode; the editor gets the keys back on Enter.
  AnswerMarkPalette(EditorLink& editor, EditingSession& session, QWidget* parent = nullptr);

  // Paints the grid without any highlight.
  void DrawAnswerPalette();
  // What a click on mark (50 to 89) does: it becomes EditMode, highlighted.
  void ChooseMark(int mark);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  SheetView* paletteView_ = nullptr;

  void PictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

  EditorLink& editor_;
  EditingSession& session_;
  // Recolours EditMode's field in both pictures.
  void Highlight(QRgb from, QRgb to);
  QImage picture_;
  QImage sharp_;  // for a screen of a pixel ratio other than 1
  bool highlighted_ = false;
};

}  // namespace kelmo
