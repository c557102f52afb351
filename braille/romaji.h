// Romaji typed on a desktop without a Japanese input method, composed into
// the half-width katakana that such an input method would commit.
#pragma once

#include <string>
#include <string_view>

namespace kelmo {

struct RomajiResult {
  std::string kana;     // UTF-8: half-width katakana and what passed through
  std::string pending;  // the typed tail that may still become kana ("k", "ky", "n")
};

// typed is the ASCII typed since the last confirmation; upper case reads as
// lower case. What cannot be romaji (digits, most symbols) passes through as
// typed. With final set nothing stays pending: a trailing n becomes ﾝ and any
// other leftover is committed as typed.
RomajiResult ComposeRomaji(std::string_view typed, bool final);

}  // namespace kelmo
