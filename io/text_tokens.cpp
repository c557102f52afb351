/*
 * Splits text at whitespace and converts between words and ints. Peek moves past the whitespace
 * but not the word, so Next only has to add the word's length.
 */
#include "io/text_tokens.h"

#include <charconv>

namespace kelmo {

bool TokenReader::Peek(std::string_view& word) {
  while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end < text_.size() && !IsSpace(text_[end])) ++end;
  word = text_.substr(pos_, end - pos_);
  return !word.empty();
}

bool TokenReader::Next(std::string_view& word) {
  if (!Peek(word)) return false;
  pos_ += word.size();
  return true;
}

bool ParseInt(std::string_view word, int& value) {
  // from_chars takes a minus but no plus; scanf, which older copies read
  // with, takes both.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
    // Without this, +-5 would lose its plus and be read as -5.
    if (!word.empty() && word.front() == '-') return false;
  }
  const char* end = word.data() + word.size();
  int v = 0;
  const auto [ptr, ec] = std::from_chars(word.data(), end, v);
  // Leftover characters, as in 12x, fail too, and value stays untouched.
  if (ec != std::errc() || ptr != end) return false;
  value = v;
  return true;
}

void AppendInt(std::string& out, int value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

}  // namespace kelmo
