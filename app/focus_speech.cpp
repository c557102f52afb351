#include "app/focus_speech.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QWindow>

namespace kelmo {

FocusSpeech& FocusSpeech::Of(QWidget& owner) {
  if (auto* speech = owner.findChild<FocusSpeech*>(QString(), Qt::FindDirectChildrenOnly)) return *speech;
  return *new FocusSpeech(owner);
}

FocusSpeech::FocusSpeech(QWidget& owner) : QObject(&owner), owner_(owner) {}

FocusSpeech::~FocusSpeech() {
  for (QAccessible::Id id : {current_, before_})
    if (id) QAccessible::deleteAccessibleInterface(id);
}

void FocusSpeech::Say(const QString& words) {
  if (before_) QAccessible::deleteAccessibleInterface(before_);
  before_ = current_;
  auto* spoken = new SpokenWords(&owner_, words);
  current_ = QAccessible::registerAccessibleInterface(spoken);
  if (!owner_.hasFocus()) return;
  QAccessibleEvent focus(spoken, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* FocusSpeech::Current() const {
  return current_ ? QAccessible::accessibleInterface(current_) : nullptr;
}

namespace {

// The name a screen reader gives the box: its own, or its label's.
QString NameOf(const QComboBox& box) {
  if (!box.accessibleName().isEmpty()) return box.accessibleName();
  for (const QLabel* label : box.window()->findChildren<QLabel*>())
    if (label->buddy() == &box) return label->text().remove(QLatin1Char('&')).trimmed();
  return {};
}

void SayValue(QComboBox& box) {
  const QString name = NameOf(box);
  FocusSpeech::Of(box).Say(name.isEmpty() ? box.currentText() : name + QLatin1Char(' ') + box.currentText());
}

class ValueOnFocus : public QObject {
 public:
  explicit ValueOnFocus(QComboBox& box) : QObject(&box), box_(box) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // After the box itself is announced, which follows this event.
    if (e->type() == QEvent::FocusIn)
      QMetaObject::invokeMethod(this, [this] { SayValue(box_); }, Qt::QueuedConnection);
    return false;
  }

 private:
  QComboBox& box_;
};

}  // namespace

void SpeakValueOf(QComboBox& box) {
  box.installEventFilter(new ValueOnFocus(box));
  QObject::connect(&box, qOverload<int>(&QComboBox::currentIndexChanged), &box, [&box] { SayValue(box); });
}

QWindow* SpokenWords::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QAccessibleInterface* SpokenWords::parent() const { return QAccessible::queryAccessibleInterface(owner_.data()); }

QRect SpokenWords::rect() const {
  if (!owner_) return {};
  return QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
}

QAccessible::State SpokenWords::state() const {
  QAccessible::State s;
  s.focusable = true;
  s.focused = owner_ && owner_->hasFocus();
  return s;
}

}  // namespace kelmo
