// From the analyser's words to the braille reading of a line: katakana as
// pronounced, numbers as digits, punctuation the converter takes, and one
// space between words.
#pragma once

#include <string>
#include <vector>

#include "braille/morpheme.h"
#include "braille/vocabulary_index.h"

namespace kelmo {

struct LineReading {
  std::string text;     // UTF-8, of the characters IsReadingCharacter takes
  std::string dropped;  // characters that have no braille here, in order, UTF-8
};

// What a reading may hold: full-width katakana and ー, ASCII digits and
// letters, ? ! _ $ and the space, ｡ ､ ｢ ｣, and the decimal point and the
// thousands comma inside numbers (1.5, 10,000).
bool IsReadingCharacter(char32_t c);

LineReading ReadMorphemes(const std::vector<Morpheme>& words, const VocabularyIndex& vocabulary);

}  // namespace kelmo
