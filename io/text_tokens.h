// Whitespace-separated integers and words, the way both text files are read,
// and the integer text they are written with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

// Whitespace as the C library sees it in the "C" locale.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Walks a text word by word; a word is a run of non-whitespace bytes.
class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text) {}

  // The next word, left in place; false when only whitespace remains.
  bool Peek(std::string_view& word);
  // The next word, consumed.
  bool Next(std::string_view& word);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A whole word as a decimal int with an optional sign. Anything else, and any
// value outside int's range, is not an integer.
bool ParseInt(std::string_view word, int& value);

void AppendInt(std::string& out, int value);

}  // namespace kelmo
