/*
 * Sorts a key event into undo, redo or neither, claims the first two from application shortcuts,
 * and edits the box itself.
 */
#include "ui/text_box_undo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kelmo {

namespace {
enum class TextKey { None, Undo, Redo };

TextKey TextKeyOf(const QKeyEvent& e) {
  // The comparisons below are exact, so a leftover keypad flag would defeat them; Ctrl+Shift+Y
  // matches none and gives None.
  const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
  if (m == Qt::ControlModifier && e.key() == Qt::Key_Z) return TextKey::Undo;
  if (m == Qt::ControlModifier && e.key() == Qt::Key_Y) return TextKey::Redo;
  if (m == (Qt::ControlModifier | Qt::ShiftModifier) && e.key() == Qt::Key_Z) return TextKey::Redo;
  return TextKey::None;
}
}  // namespace

bool KeepTextUndoKeys(QLineEdit& box, QEvent& e) {
  if (e.type() != QEvent::ShortcutOverride && e.type() != QEvent::KeyPress) return false;
  auto& key = static_cast<QKeyEvent&>(e);
  const TextKey what = TextKeyOf(key);
  if (what == TextKey::None) return false;
  // Taking the override keeps the application's undo from firing.
  key.accept();
  // An accepted ShortcutOverride is followed by a KeyPress for the same stroke; acting on both
  // would undo two steps.
  if (e.type() == QEvent::KeyPress) {
    if (what == TextKey::Undo)
      box.undo();
    else
      box.redo();
  }
  return true;
}

}  // namespace kelmo
