#include "braille/vocabulary_index.h"

#include <algorithm>
#include <string_view>

#include "braille/fold.h"

namespace kelmo {
namespace {

// The UTF-8 bytes of the first character of text, packed; 0 for none.
std::uint32_t FirstCharacterKey(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t end = 0;
  DecodeUtf8(text, end);
  std::uint32_t key = 0;
  for (std::size_t k = 0; k < end; ++k) key = key << 8 | static_cast<unsigned char>(text[k]);
  return key;
}

}  // namespace

VocabularyIndex::VocabularyIndex(std::initializer_list<Vocabulary> tables) {
  for (const Vocabulary& table : tables)
    for (std::size_t e = 0; e < table.count; ++e)
      byFirstCharacter_[FirstCharacterKey(table.entries[e].surface)].push_back(&table.entries[e]);
  for (auto& [key, entries] : byFirstCharacter_)
    std::stable_sort(entries.begin(), entries.end(), [](const VocabularyEntry* a, const VocabularyEntry* b) {
      return a->surface.size() > b->surface.size();
    });
}

std::size_t VocabularyIndex::Match(const std::vector<Morpheme>& words, std::size_t i,
                                   const VocabularyEntry** found) const {
  const auto bucket = byFirstCharacter_.find(FirstCharacterKey(words[i].surface));
  if (bucket == byFirstCharacter_.end()) return 0;
  for (const VocabularyEntry* entry : bucket->second) {
    const std::string_view surface = entry->surface;
    std::size_t used = 0, j = i;
    while (j < words.size() && used < surface.size() &&
           surface.compare(used, words[j].surface.size(), words[j].surface) == 0) {
      used += words[j].surface.size();
      ++j;
    }
    if (used == surface.size()) {
      *found = entry;
      return j - i;
    }
  }
  return 0;
}

}  // namespace kelmo
