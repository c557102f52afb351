#include "app/focus_speech.h"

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
