#include "app/sheet_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelmo {

SheetView::SheetView(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setFixedSize(picture.size());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), picture_, e->rect());
}

void SheetView::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (onMouseDown) onMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void SheetView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (onMouseMove) onMouseMove(e->modifiers(), pos.x(), pos.y());
}

}  // namespace kelmo
