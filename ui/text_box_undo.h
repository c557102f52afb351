// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a text box edit its text, as in any
// text box, although the same keys undo the diagram everywhere else.
#pragma once

class QEvent;
class QLineEdit;

namespace kelmo {

// For an event filter on box: true when the event was one of those keys and
// has been dealt with (the box's own undo or redo).
bool KeepTextUndoKeys(QLineEdit& box, QEvent& e);

}  // namespace kelmo
