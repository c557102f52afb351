/*
 * Keeps spoken words as accessible children that exist only as interfaces, with no widget behind
 * them. Say registers each utterance and, if the owner has the focus, sends a focus event for it;
 * the tree runs from the owner through a holder to the current words. List boxes feed Say from a
 * focus filter and from their index signal. A separate factory gives plain top-level windows the
 * dialog role.
 */
#include "ui/focus_speech.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QEvent>
#include <QLabel>
#include <QWindow>

namespace kelmo {

FocusSpeech& FocusSpeech::Of(QWidget& owner) {
  // Only direct children count, so a nested widget's speech is never taken for its parent's.
  if (auto* speech = owner.findChild<FocusSpeech*>(QString(), Qt::FindDirectChildrenOnly)) return *speech;
  return *new FocusSpeech(owner);
}

namespace {

// Below the widget, above what it says: lists the child said last.
class SpeechHolder : public QAccessibleInterface {
 public:
  explicit SpeechHolder(FocusSpeech& speech, QWidget& owner) : speech_(&speech), owner_(&owner) {}
  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && speech_ ? speech_->Current() : nullptr;
  }
  int childCount() const override { return speech_ && speech_->Current() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* c) const override {
    // Must agree with child(): just the current utterance has index 0, and the one before it gets
    // -1.
    return c && speech_ && c == speech_->Current() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<FocusSpeech> speech_;
  QPointer<QWidget> owner_;
};

}  // namespace

FocusSpeech::FocusSpeech(QWidget& owner)
    : QObject(&owner), owner_(owner), holder_(QAccessible::registerAccessibleInterface(new SpeechHolder(*this, owner))) {}

FocusSpeech::~FocusSpeech() {
  // The children go before the holder they name as parent. An id of 0 was never registered.
  for (QAccessible::Id id : {current_, before_, holder_})
    if (id) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* FocusSpeech::Holder() const { return QAccessible::accessibleInterface(holder_); }

void FocusSpeech::Say(const QString& words) {
  // Two utterances stay alive: after A, B and C are said, A is deleted, B is before_ and C is
  // current_.
  if (before_) QAccessible::deleteAccessibleInterface(before_);
  before_ = current_;
  auto* spoken = new SpokenWords(&owner_, holder_, words);
  current_ = QAccessible::registerAccessibleInterface(spoken);
  // Without the focus the words are still kept for Current(), but no event is sent.
  if (!owner_.hasFocus()) return;
  QAccessibleEvent focus(spoken, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* FocusSpeech::Current() const {
  return current_ ? QAccessible::accessibleInterface(current_) : nullptr;
}

namespace {

// The name a screen reader gives the box: its own, or its label's.
QString NameOf(const QWidget& box) {
  if (!box.accessibleName().isEmpty()) return box.accessibleName();
  // The whole window is searched, since a label is seldom a child of its box. A label "&Size"
  // gives "Size"; with no label the name is empty.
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
  // The box is the parent, so the reference cannot outlive it.
  explicit ValueOnFocus(QComboBox& box) : QObject(&box), box_(box) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // After the box itself is announced, which follows this event.
    if (e->type() == QEvent::FocusIn)
      QMetaObject::invokeMethod(this, [this] { SayValue(box_); }, Qt::QueuedConnection);
    // The event is only watched; the box must still handle it.
    return false;
  }

 private:
  QComboBox& box_;
};

}  // namespace

void MakeBoxesSpoken(QWidget& window) {
  // Call this once per window: each call adds another filter and connection, and boxes created
  // later are not covered.
  for (QWidget* owner : window.findChildren<QWidget*>()) {
    auto* list = qobject_cast<QComboBox*>(owner);
    if (list && !list->isEditable()) {
      list->installEventFilter(new ValueOnFocus(*list));
      QObject::connect(list, qOverload<int>(&QComboBox::currentIndexChanged), list, [list] { SayValue(*list); });
      continue;
    }
    // Spin boxes and editable list boxes go on to the naming of their inner text box; other
    // widgets are skipped.
    if (!qobject_cast<QAbstractSpinBox*>(owner) && !list) continue;
    auto* inner = owner->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!inner) continue;
    const QString name = NameOf(*owner);
    if (!name.isEmpty()) inner->setAccessibleName(name);
  }
}


namespace {
QAccessibleInterface* WindowRoleFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  // Returning nullptr leaves the object to the other factories, so dialogs, main windows and menus
  // keep their own roles.
  if (!w || !w->isWindow() || qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w) || qobject_cast<QMenu*>(w))
    return nullptr;
  const Qt::WindowType type = w->windowType();
  // Popups, tool tips and splash screens are windows too, but must not be called dialogs.
  if (type != Qt::Window && type != Qt::Tool && type != Qt::Dialog) return nullptr;
  return new QAccessibleWidget(w, QAccessible::Dialog);
}
}  // namespace

void InstallWindowRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(&WindowRoleFactory);
    return true;
  }();
  (void)installed;
}


QWindow* SpokenWords::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

// Looked up by id each time, so a deleted holder gives nullptr rather than a dangling pointer.
QAccessibleInterface* SpokenWords::parent() const { return QAccessible::accessibleInterface(holder_); }

QRect SpokenWords::rect() const {
  if (!owner_) return {};
  return QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
}

QAccessible::State SpokenWords::state() const {
  QAccessible::State s;
  s.focusable = true;
  // Read live from the owner, so the previous utterance also reports the focus while the widget
  // has it.
  s.focused = owner_ && owner_->hasFocus();
  return s;
}

}  // namespace kelmo
