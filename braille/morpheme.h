// One word of a line as the morphological analyser gives it.
#pragma once

#include <string>

namespace kelmo {

// The part of speech (pos[0]) as the reading's rules ask about it: compared
// once when the word is read, not at every rule.
enum class WordClass : unsigned char { Other, Noun, Verb, Adjective, Particle, Auxiliary, Prefix, Symbol };

struct Morpheme {
  std::string surface;        // UTF-8, as written
  std::string pos[4];         // part of speech and its three subdivisions ("*" when none)
  WordClass word = WordClass::Other;  // of pos[0]
  std::string inflection;     // conjugated form (連用形, 基本形 ...), "*" when none
  std::string base;           // dictionary form
  std::string reading;        // katakana; empty for a word the dictionary does not know
  std::string pronunciation;  // katakana with ー; empty when unknown
  bool spaceBefore = false;   // the line had white space right before it
};

}  // namespace kelmo
