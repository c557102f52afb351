// The numbered-stone palette: the strip of numbers 1 to 19. The number it
// shows is the main window's EditMode (101 to 119 place stone 1 to 19); the
// palette keeps nothing of its own.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/diagram.h"
#include "model/editing_session.h"

namespace kelmo {

class EditorLink;
class SheetView;

class NumberedStonePalette : public QWidget {
  Q_OBJECT
 public:
  NumberedStonePalette(EditorLink& editor, EditingSession& session, QWidget* parent = nullptr);

  // Paints the whole strip from EditMode; the selected number stands 5
  // pixels higher on yellow.
  void DrawNumberPalette();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  SheetView* paletteView_ = nullptr;

  void UncheckModeButton();
  void PictureMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

  EditorLink& editor_;
  EditingSession& session_;
  QImage picture_;
  QImage sharp_;  // for a screen of a pixel ratio other than 1
};

}  // namespace kelmo
