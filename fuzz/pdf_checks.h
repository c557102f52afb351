// What every PDF our writer makes must be, checked by the targets that make
// one: its header and end marker, and every object the cross-reference
// table lists starting where the table says. Returns the table's count of
// objects (entry 0, the free one, included).
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "fuzz_input.h"

namespace kelmo::fuzz {

inline int CheckPdfStructure(std::string_view text) {
  KELMO_FUZZ_CHECK(text.substr(0, 9) == "%PDF-1.4\n");
  KELMO_FUZZ_CHECK(text.size() > 7 && text.substr(text.size() - 6) == "%%EOF\n");
  const size_t table = text.rfind("\nxref\n");
  KELMO_FUZZ_CHECK(table != std::string_view::npos);
  size_t at = table + 6;
  const size_t line = text.find('\n', at);
  KELMO_FUZZ_CHECK(line != std::string_view::npos);
  int count = 0;
  std::from_chars(text.data() + text.find(' ', at) + 1, text.data() + line, count);
  at = line + 1 + 20;  // entry 0, the free one
  for (int object = 1; object < count; ++object, at += 20) {
    KELMO_FUZZ_CHECK(at + 20 <= text.size());
    size_t offset = 0;
    std::from_chars(text.data() + at, text.data() + at + 10, offset);
    const std::string head = std::to_string(object) + " 0 obj\n";
    KELMO_FUZZ_CHECK(offset < text.size() && text.substr(offset, head.size()) == head);
  }
  return count;
}

}  // namespace kelmo::fuzz
