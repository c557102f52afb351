#include "ui/form_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

namespace kelmo {

namespace {

int ClampInto(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The four places beside r for a window of size frame, the free axis pulled
// into slide: right, left, below, above.
std::array<QRect, 4> PlacesBeside(const QRect& r, const QSize& frame, const QRect& slide) {
  const int w = frame.width(), h = frame.height();
  const int y = ClampInto(r.bottom() + 1 - h, slide.top(), slide.bottom() + 1 - h);
  const int x = ClampInto(r.right() + 1 - w, slide.left(), slide.right() + 1 - w);
  return {QRect(QPoint(r.right() + 1, y), frame), QRect(QPoint(r.left() - w, y), frame),
          QRect(QPoint(x, r.bottom() + 1), frame), QRect(QPoint(x, r.top() - h), frame)};
}

// Over the editor's window a tool window may lie only below and right of
// the view's upper left corner: on the sheet or the window's lower and right
// edges, never on the menus, the file name or the tool column.
bool ClearOfControls(const QRect& place, const KeepClear& areas) {
  const QRect over = place.intersected(areas.window);
  return over.isEmpty() || (over.top() >= areas.view.top() && over.left() >= areas.view.left());
}

}  // namespace

QPoint PlaceBeside(const QRect& freeArea, const QSize& frame, const KeepClear& areas) {
  // Beside the sheet or the boards a window slides along them no further up
  // or left than the view, clear of the controls.
  QRect onTheSheet = freeArea;
  if (!areas.view.isEmpty()) onTheSheet &= QRect(areas.view.topLeft(), freeArea.bottomRight());
  if (onTheSheet.width() < frame.width() || onTheSheet.height() < frame.height()) onTheSheet = freeArea;
  const struct {
    QRect beside;
    bool overTheWindow;
  } tries[] = {{areas.window, false}, {areas.sheet, true}, {areas.boards, true}};
  QRect mostWanted;  // the last one given: what must stay clear above all
  for (const auto& t : tries) {
    if (t.beside.isEmpty()) continue;
    mostWanted = t.beside;
    for (const QRect& place : PlacesBeside(t.beside, frame, t.overTheWindow ? onTheSheet : freeArea))
      if (freeArea.contains(place) && !place.intersects(t.beside) &&
          (!t.overTheWindow || ClearOfControls(place, areas)))
        return place.topLeft();
  }
  // No room anywhere: of the places pulled into the free area, the one that
  // covers least of it, the lower right corner when all cover as much.
  auto pulledIn = [&](const QPoint& at) { return QRect(PulledInto(freeArea, at, frame), frame); };
  auto covered = [&](const QRect& place) {
    const QRect c = place.intersected(mostWanted);
    return c.isEmpty() ? 0LL : static_cast<long long>(c.width()) * c.height();
  };
  QRect best = pulledIn(freeArea.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height()));
  for (const auto& t : tries) {
    if (t.beside.isEmpty()) continue;
    for (const QRect& place : PlacesBeside(t.beside, frame, freeArea)) {
      const QRect candidate = pulledIn(place.topLeft());
      if (covered(candidate) < covered(best)) best = candidate;
    }
  }
  return best.topLeft();
}

QPoint PulledInto(const QRect& freeArea, const QPoint& at, const QSize& frame) {
  return QPoint(ClampInto(at.x(), freeArea.left(), freeArea.right() + 1 - frame.width()),
                ClampInto(at.y(), freeArea.top(), freeArea.bottom() + 1 - frame.height()));
}

QSize FitClient(const QSize& wanted, const QSize& decoration, const QRect& freeArea) {
  return wanted.boundedTo(freeArea.size() - decoration).expandedTo(QSize(1, 1));
}

QRect FreeAreaOf(const QWidget& form) {
  const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize FrameSizeOf(const QWidget& form) {
  const QSize framed = form.frameGeometry().size();
  if (framed != form.size()) return framed;
  const int titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
  const int border = 2 * form.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &form);
  return form.size() + QSize(border, titleBar + border);
}

namespace {
// What move() takes to put form's frame at frameAt. Once framed, move()
// places the frame; before, it places the client area, and the frame the
// window manager puts around it would stick out above and left.
QPoint MoveTargetFor(const QWidget& form, const QPoint& frameAt) {
  if (form.frameGeometry().size() != form.size()) return frameAt;
  const int titleBar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
  const int border = form.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &form);
  return frameAt + QPoint(border, titleBar + border);
}

// Marks a tool window placed once, so that a later showing keeps the
// user's own place when it does no harm.
constexpr const char* kPlacedProperty = "kelmoPlaced";
}  // namespace

void PlaceBesideEditor(QWidget& form, const KeepClear& areas) {
  const QRect area = FreeAreaOf(form);
  if (area.isEmpty()) return;
  const QRect now(form.frameGeometry().topLeft(), FrameSizeOf(form));
  if (form.property(kPlacedProperty).toBool() && area.contains(now) && !now.intersects(areas.boards) &&
      ClearOfControls(now, areas))
    return;
  form.move(MoveTargetFor(form, PlaceBeside(area, FrameSizeOf(form), areas)));
  form.setProperty(kPlacedProperty, true);
}

void CentreOnDesktop(QWidget& form) {
  const QRect area = FreeAreaOf(form);
  if (area.isEmpty()) return;
  // The frame centred, its title bar never above the free area.
  const QSize frame = FrameSizeOf(form);
  const QPoint centred = area.center() - QRect(QPoint(), frame).center();
  form.move(MoveTargetFor(form, PulledInto(area, centred, frame)));
}

}  // namespace kelmo
