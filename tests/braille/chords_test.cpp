// Six-key chords: which key events make which cells.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "braille/chords.h"

namespace kelmo {
namespace {

// Events are written "vF" (key F down) and "^F" (up), separated by spaces.
// Letters are given as the upper-case codes a keyboard reports; "_" is Space
// and "~" a key without a code (0).
std::vector<int> Play(Chord& chord, const Settings& s, const std::string& events) {
  std::vector<int> cells;
  std::istringstream in(events);
  for (std::string e; in >> e;) {
    // "_" and "~" are translated before the plain character, so neither can stand for itself. The
    // cast keeps codes above 127 from turning negative.
    const int key = e[1] == '_' ? kSpaceKey : e[1] == '~' ? 0 : static_cast<unsigned char>(e[1]);
    if (e[0] == 'v') {
      chord.KeyDown(s, key);
    } else if (const auto cell = chord.KeyUp(s, key)) {
      // What counts is that a cell came back, not its value: Space alone returns the empty cell 0,
      // which still goes into the list.
      cells.push_back(*cell);
    }
  }
  return cells;
}

Settings WithKeys(std::array<std::string, 6> keys) {
  Settings s;
  s.DotKeys = keys;
  // Has to follow the assignment, as it works from the keys just stored; the events carry
  // upper-case codes, so "a" must match 'A'.
  RebuildDotKeysUpper(s);
  return s;
}

struct Case {
  const char* what;
  Settings settings;
  const char* events;
  // Dot n adds 2^(n-1): F is 1, J is 8 and K is 16, so "vF vJ ^F vK ^J ^K" gives one cell, 1 + 8 +
  // 16 = 25, when the last key comes up.
  std::vector<int> cells;
};

TEST(ChordTest, KeyEventsMakeCells) {
  const Settings standard;
  const Case cases[] = {
      {"F and J together", standard, "vF vJ ^F ^J", {9}},
      {"F and J released in the other order", standard, "vF vJ ^J ^F", {9}},
      {"F released before J goes down still one chord", standard, "vF vJ ^F vK ^J ^K", {25}},
      {"F then D: two cells", standard, "vF ^F vD ^D", {1, 2}},
      {"all six keys", standard, "vF vD vS vJ vK vL ^L ^K ^J ^S ^D ^F", {63}},
      {"lower-case code matches too", standard, "vf ^f", {1}},
      {"Space alone finishes an empty chord", standard, "v_ ^_", {0}},
      {"Space while F is held is ignored", standard, "vF v_ ^_ ^F", {1}},
      {"other letters neither start nor finish", standard, "vA ^A vF vQ ^Q ^F", {1}},
      {"a key-up whose key-down went elsewhere adds nothing", standard, "^J", {0}},
      {"one letter for dots 1 and 4", WithKeys({"a", "d", "s", "a", "k", "l"}), "vA ^A", {9}},
      {"custom keys replace the default ones", WithKeys({"a", "d", "s", "j", "k", "l"}),
       "vF ^F vA ^A", {1}},
      {"an empty key matches no key", WithKeys({"", "d", "s", "j", "k", "l"}), "v~ vD ^~ ^D", {2}},
  };
  for (const Case& c : cases) {
    // A new chord for each case, or keys left held would join the next one.
    Chord chord;
    EXPECT_EQ(Play(chord, c.settings, c.events), c.cells) << c.what;
  }
}

TEST(ChordTest, ResetForgetsAHeldKey) {
  const Settings s;
  Chord chord;
  // Leaves F down, so no cell is finished yet; without the reset, F would still be held when D
  // comes up and no cell would follow.
  Play(chord, s, "vF vJ ^J");
  chord.Reset();
  EXPECT_EQ(Play(chord, s, "vD ^D"), std::vector<int>{2}) << "F no longer counts as held or pressed";
}

}  // namespace
}  // namespace kelmo
