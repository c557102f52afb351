// Words a Go teacher writes in captions, with their braille readings. These
// readings win over the dictionary's: it splits 黒先 into クロ サキ, reads 中手
// ナカテ and 白石 as a family name.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelmo {

struct VocabularyEntry {
  std::string_view surface;  // as written, UTF-8
  std::string_view reading;  // braille kana, UTF-8 (katakana, ー, ASCII digits)
};

struct Vocabulary {
  const VocabularyEntry* entries = nullptr;
  std::size_t count = 0;
};

Vocabulary GoVocabulary();

// Words the dictionary holds as one that braille writes as two: particles
// made of a particle and a verb (という ト イウ, について ニ ツイテ), adverbs
// made of もう and a word (もう一度 モー 1ド).
Vocabulary WordsWrittenAsTwo();

}  // namespace kelmo
