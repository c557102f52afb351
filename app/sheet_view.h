// Image1: the visible sheet picture inside the scroll box. It shows the
// main window's picture and hands mouse events back to it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kelmo {

class SheetView : public QWidget {
  Q_OBJECT
 public:
  SheetView(const QImage& picture, QWidget* parent);

  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;
  std::function<void(Qt::KeyboardModifiers, int, int)> onMouseMove;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  const QImage& picture_;
};

}  // namespace kelmo
