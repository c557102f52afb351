#include "braille/chords.h"

namespace kelmo {

int DotsOfKey(const Settings& s, int key) {
  auto is = [key](const std::string& entry) {
    return !entry.empty() && static_cast<unsigned char>(entry[0]) == key;
  };
  int dots = 0;
  for (int d = 0; d < kDotCount; ++d)
    if (is(s.DotKeys[d]) || is(s.DotKeysUpper[d])) dots |= 1 << d;
  return dots;
}

void Chord::Reset() { *this = Chord{}; }

void Chord::KeyDown(const Settings& s, int key) {
  const int dots = DotsOfKey(s, key);
  for (int d = 0; d < kDotCount; ++d)
    if (dots & (1 << d)) {
      Released[d] = 0;
      Pressed[d] = 1;
    }
}

std::optional<int> Chord::KeyUp(const Settings& s, int key) {
  const int dots = DotsOfKey(s, key);
  for (int d = 0; d < kDotCount; ++d)
    if (dots & (1 << d)) Released[d] = 1;
  if (dots == 0 && key != kSpaceKey) return std::nullopt;
  for (int d = 0; d < kDotCount; ++d)
    if (Released[d] == 0) return std::nullopt;
  int cell = 0;
  for (int d = 0; d < kDotCount; ++d) {
    if (Pressed[d] == 1) cell |= 1 << d;
    Pressed[d] = 0;
  }
  return cell;
}

bool Chord::Holds(const Settings& s, int key) const {
  const int dots = DotsOfKey(s, key);
  for (int d = 0; d < kDotCount; ++d)
    if ((dots & (1 << d)) && Released[d] == 0) return true;
  return false;
}

}  // namespace kelmo
