// What braille cannot write of a text, named rather than lost: the
// command line says it on stderr, the writing window in its status line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "braille/convert.h"

namespace kelmo {

// Characters left out, each named once, in the order they came: printable
// ones as they are, controls and broken bytes by number; after the first
// kShownAtMost a "…" stands for the rest, so that a long text of kanji is
// one short line.
class DroppedCharacters {
 public:
  // One character: its code point (kBadUtf8 for a broken byte) and bytes.
  void Add(char32_t cp, std::string_view bytes);
  // Every character of utf8.
  void AddAll(std::string_view utf8);
  // Space-separated; empty when nothing was left out.
  const std::string& List() const { return list_; }

  static constexpr std::size_t kShownAtMost = 60;

 private:
  std::unordered_set<std::string> seen_;
  std::string list_;
};

// FoldToConverterBytes of utf8, one character at a time, naming in dropped
// each character that folds to nothing.
std::string FoldNamingDropped(std::string_view utf8, DroppedCharacters& dropped);

// The bytes the converter could not write in its last conversion into cells.
void NameUnwritten(const PendingBuffer& cells, DroppedCharacters& dropped);

}  // namespace kelmo
