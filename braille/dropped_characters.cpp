/*
 * Collects the characters a text loses on its way to braille into one short, space-separated list.
 * Losses come from two stages: characters that fold to no converter byte, caught by
 * FoldNamingDropped, and bytes a conversion left in Unwritten, passed on by NameUnwritten. Both
 * end in Add, so one collector handed to both names a repeated character once.
 */
#include "braille/dropped_characters.h"

#include <cstdio>

#include "braille/fold.h"

namespace kelmo {

void DroppedCharacters::Add(char32_t cp, std::string_view bytes) {
  std::string shown(bytes);
  char buf[16];
  if (cp == kBadUtf8) {
    std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(bytes[0]));
    shown = buf;
  } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) {
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    shown = buf;
  }
  // The 61st different character appends the "…" and takes seen_ past the limit; from then on the
  // first test returns before inserting, so neither seen_ nor list_ grows.
  if (seen_.size() > kShownAtMost || !seen_.insert(shown).second) return;
  list_ += seen_.size() > kShownAtMost ? " …" : (list_.empty() ? "" : " ") + shown;
}

void DroppedCharacters::AddAll(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    Add(cp, utf8.substr(start, pos - start));
  }
}

std::string FoldNamingDropped(std::string_view utf8, DroppedCharacters& dropped) {
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    const std::string_view character = utf8.substr(start, pos - start);
    const std::size_t before = folded.size();
    folded += FoldToConverterBytes(character);
    if (folded.size() == before) dropped.Add(cp, character);
  }
  return folded;
}

void NameUnwritten(const PendingBuffer& cells, DroppedCharacters& dropped) {
  for (int k = 0; k < cells.UnwrittenCount; ++k) dropped.AddAll(CharacterOfConverterByte(cells.Unwritten[k]));
}

}  // namespace kelmo
