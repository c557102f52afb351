// One word of a line as the morphological analyser gives it.
#pragma once

#include <string>

namespace kelmo {

struct Morpheme {
  std::string surface;        // UTF-8, as written
  std::string pos[4];         // part of speech and its three subdivisions ("*" when none)
  std::string inflection;     // conjugated form (連用形, 基本形 ...), "*" when none
  std::string base;           // dictionary form
  std::string reading;        // katakana; empty for a word the dictionary does not know
  std::string pronunciation;  // katakana with ー; empty when unknown
  bool spaceBefore = false;   // the line had white space right before it
};

}  // namespace kelmo
