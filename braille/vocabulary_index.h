// The word tables of the reading step (the Go words, the words braille
// writes as two) in a lookup structure: each line's words are looked up by
// their first character, not compared with every entry in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "braille/go_vocabulary.h"
#include "braille/morpheme.h"

namespace kelmo {

class VocabularyIndex {
 public:
  // An entry of an earlier table wins over one of a later table with the same surface.
  explicit VocabularyIndex(std::initializer_list<Vocabulary> tables);

  // How many words from i on spell an entry exactly, the longest entry
  // first; 0 when none does. found is set when one does.
  std::size_t Match(const std::vector<Morpheme>& words, std::size_t i, const VocabularyEntry** found) const;

 private:
  // Entries by the bytes of their first character, the longest first.
  std::unordered_map<std::uint32_t, std::vector<const VocabularyEntry*>> byFirstCharacter_;
};

}  // namespace kelmo
