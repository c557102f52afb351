// Words a screen reader says while a widget has the focus. Orca 43 over Qt
// 6.4 drops a focus event for the object it is already on, and reads a
// changed name or description as an object rather than as text; what it
// does speak is a new child taking the focus, as a table's cells do. So each
// utterance is a new child, handed the focus, under a holder below the
// widget that lists it (Orca drops a focus whose object has no index in its
// parent).
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;

namespace kelmo {

class FocusSpeech : public QObject {
  Q_OBJECT
 public:
  // The speech of owner, made on first use; it goes with owner.
  static FocusSpeech& Of(QWidget& owner);
  ~FocusSpeech() override;

  // Hands words over now: spoken while owner has the focus.
  void Say(const QString& words);
  // The child said last, nullptr before any.
  QAccessibleInterface* Current() const;
  // What holds the children: the one child of owner's a screen reader finds.
  QAccessibleInterface* Holder() const;

 private:
  explicit FocusSpeech(QWidget& owner);

  QWidget& owner_;
  QAccessible::Id holder_ = 0;
  // The child said last, and the one before it (a screen reader may still
  // ask the old focus for its state).
  QAccessible::Id current_ = 0;
  QAccessible::Id before_ = 0;
};

// What a screen reader needs of the boxes of window, once it is built: the
// text box inside each spin box and editable list box takes its owner's name
// (a screen reader lands on it, and would find it unnamed), and each list box
// that cannot be typed into says its name and value as it gets the focus and
// whenever the value changes (Orca over Qt 6.4 names it alone).
void MakeBoxesSpoken(QWidget& window);

// The windows besides the main one are dialogs to a screen reader (a plain
// QWidget window is a "filler" to it). Once is enough.
void InstallWindowRoles();

// One utterance: a child of the widget that says words and has the focus
// while the widget does.
class SpokenWords : public QAccessibleInterface {
 public:
  SpokenWords(QWidget* owner, QAccessible::Id holder, QString words)
      : owner_(owner), holder_(holder), words_(std::move(words)) {}
  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

 private:
  QPointer<QWidget> owner_;
  QAccessible::Id holder_;
  QString words_;
};

}  // namespace kelmo
