#include "ui/sheet_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/focus_speech.h"

namespace kelmo {

namespace {
// Just outside a stone (radius 27), inside half the grid step.
constexpr int kRingRadius = 30;
constexpr int kRingReach = kRingRadius + 4;

// The view as a screen reader sees it: a canvas whose description and value
// are what its owner says of it now.
class SheetAccessible : public QAccessibleWidget {
 public:
  explicit SheetAccessible(SheetView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description || t == QAccessible::Value)
      return static_cast<const SheetView*>(widget())->Description();
    return QAccessibleWidget::text(t);
  }
  // One child: the holder of what the sheet said last.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? FocusSpeech::Of(*widget()).Holder() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return c && c == FocusSpeech::Of(*widget()).Holder() ? 0 : -1;
  }
};

QAccessibleInterface* SheetFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(SheetView::staticMetaObject.className())) return nullptr;
  auto* view = qobject_cast<SheetView*>(object);
  return view ? new SheetAccessible(view) : nullptr;
}

// Registers the interface for every SheetView; once is enough.
void InstallSheetAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(&SheetFactory);
    return true;
  }();
  (void)installed;
}

QEvent::Type SpeakEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}
}  // namespace

SheetView::SheetView(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  InstallSheetAccessible();
  setFixedSize(picture.size());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect SheetView::RingBox(QPoint centre) {
  return QRect(centre.x() - kRingReach, centre.y() - kRingReach, 2 * kRingReach + 1, 2 * kRingReach + 1);
}

void SheetView::SetRing(std::optional<QPoint> centre) {
  if (ring_) update(RingBox(*ring_));
  ring_ = centre;
  if (ring_) update(RingBox(*ring_));
}

void SheetView::paintEvent(QPaintEvent* e) {
  const qreal ratio = devicePixelRatioF();
  const auto matches = [this, ratio] { return sharp_ && !sharp_->isNull() && sharp_->devicePixelRatio() == ratio; };
  if (ratio != 1 && !matches() && onPixelRatio) onPixelRatio();
  QPainter p(this);
  if (ratio != 1 && matches()) {
    const QRect& r = e->rect();
    p.drawImage(r, *sharp_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  } else {
    p.drawImage(e->rect(), picture_, e->rect());
  }
  if (!ring_ || !hasFocus() || !e->rect().intersects(RingBox(*ring_))) return;
  // Black outside, yellow inside: one of the two stands out on every colour
  // scheme, on stones of either colour and on the board.
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 7));
  p.drawEllipse(*ring_, kRingRadius, kRingRadius);
  p.setPen(QPen(QColor(255, 230, 0), 3));
  p.drawEllipse(*ring_, kRingRadius, kRingRadius);
}

void SheetView::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (onMouseDown) onMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void SheetView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (onMouseMove) onMouseMove(e->modifiers(), pos.x(), pos.y());
}

void SheetView::keyPressEvent(QKeyEvent* e) {
  if (onKeyPress && onKeyPress(*e)) return;
  QWidget::keyPressEvent(e);
}

bool SheetView::focusNextPrevChild(bool next) {
  if (onTab && onTab(next)) return true;
  return QWidget::focusNextPrevChild(next);
}

void SheetView::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (ring_) update(RingBox(*ring_));
  // After the view itself is announced, what it is on.
  Notify();
}

void SheetView::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (ring_) update(RingBox(*ring_));
}

QString SheetView::Description() const {
  if (!announced_.isEmpty()) return announced_;
  return onDescribe ? onDescribe() : QString();
}

void SheetView::DescriptionChanged() {
  announced_.clear();
  Notify();
}

void SheetView::Announce(const QString& text) {
  announced_ = text;
  Notify();
}

QAccessibleInterface* SheetView::SpokenChild() { return FocusSpeech::Of(*this).Current(); }

bool SheetView::event(QEvent* e) {
  if (e->type() != SpeakEvent()) return QWidget::event(e);
  speechPosted_ = false;
  Speak();
  return true;
}

void SheetView::Notify() {
  if (speechPosted_) return;
  speechPosted_ = true;
  // Low priority, as the repaint's own request: it comes after it.
  QCoreApplication::postEvent(this, new QEvent(SpeakEvent()), Qt::LowEventPriority);
}

void SheetView::Speak() {
  FocusSpeech::Of(*this).Say(Description());
  announced_.clear();
}

}  // namespace kelmo
