// The sheet from the keyboard: the point cursor's moves, Space/Enter and
// Delete/Backspace as the two mouse buttons at the cursor, the mode keys,
// the answer marks' digits and the two reading keys.
#pragma once

#include <QString>

class QKeyEvent;

namespace kelmo {

class MainWindow;

// What a mode key says: the mode button's text as a mode ("黒石モード").
QString ModeWords(const QString& buttonText);

class SheetKeys {
 public:
  explicit SheetKeys(MainWindow& main) : main_(main) {}

  // True when the key was for the sheet.
  bool KeyPress(const QKeyEvent& e);
  // Tab and Shift+Tab between the two boards; false when the focus leaves
  // the sheet.
  bool Tab(bool next);

 private:
  MainWindow& main_;
};

}  // namespace kelmo
