// Six-key braille: the keys pressed together while at least one of them is
// held make one cell, finished when the last of them comes up.
#pragma once

#include <optional>

#include "model/settings.h"

namespace kelmo {

constexpr int kDotCount = 6;
// Key code of Space; the same in the window toolkit's codes and in ASCII.
constexpr int kSpaceKey = 32;

// The dots (bit d for dot d + 1) whose key is this key code: the first byte
// of DotKeys[d] (lower case) or of DotKeysUpper[d] (the code a letter key
// reports). An empty entry matches nothing.
int DotsOfKey(const Settings& s, int key);

class Chord {
 public:
  // Idle: every key up, nothing pressed.
  void Reset();
  void KeyDown(const Settings& s, int key);
  // The cell of the chord this key-up finishes (0 when no dot went down,
  // e.g. Space alone), or nothing while a chord key is still held or when the
  // key plays no part (neither a dot key nor Space).
  std::optional<int> KeyUp(const Settings& s, int key);
  // True while a dot of this key is held in the chord.
  bool Holds(const Settings& s, int key) const;

  int Released[kDotCount] = {1, 1, 1, 1, 1, 1};  // 1 while dot d + 1's key is up
  int Pressed[kDotCount] = {};                   // 1 once it went down in this chord
};

}  // namespace kelmo
