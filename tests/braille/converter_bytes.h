// Test texts are written in UTF-8; the converter reads code page 932 bytes.
// Half-width katakana become their single byte and every other byte is kept,
// so raw bytes can still be given as \x escapes.
#pragma once

#include <string>
#include <string_view>

#include "braille/fold.h"

namespace kelmo::testing {

inline std::string ConverterBytes(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp >= 0xFF61 && cp <= 0xFF9F)
      out.push_back(static_cast<char>(cp - 0xFF61 + 0xA1));
    else
      out.append(utf8.substr(start, pos - start));
  }
  return out;
}

}  // namespace kelmo::testing
