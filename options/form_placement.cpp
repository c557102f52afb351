#include "options/form_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelmo {

namespace {
QRect FreeArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}
}  // namespace

void MoveOnDesktop(QWidget& form, const QPoint& designedAt) {
  const QRect area = FreeArea();
  if (area.isEmpty()) {
    form.move(designedAt);
    return;
  }
  // The palettes were laid out for a large desktop; on a small one they
  // would open out of reach.
  const int x = std::max(area.left(), std::min(designedAt.x(), area.right() + 1 - form.width()));
  const int y = std::max(area.top(), std::min(designedAt.y(), area.bottom() + 1 - form.height()));
  form.move(x, y);
}

void CentreOnDesktop(QWidget& form) {
  const QRect area = FreeArea();
  if (!area.isEmpty()) form.move(area.center() - form.rect().center());
}

}  // namespace kelmo
