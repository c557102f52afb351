// Unicode text (as Linux text boxes hold it) to the bytes the braille
// converter reads: ASCII 0x20-0x7E and half-width katakana as the code page
// 932 single bytes 0xA1-0xDF.
#pragma once

#include <string>
#include <string_view>

#include "braille/utf8.h"

namespace kelmo {

// ASCII and half-width katakana are kept; full-width ASCII becomes ASCII;
// hiragana and full-width katakana become half-width katakana with the voiced
// marks split off (が -> ｶﾞ); Japanese punctuation becomes its half-width
// form. Control characters, malformed UTF-8 and everything without a
// half-width form are dropped, so the result never holds a double-byte
// character.
std::string FoldToConverterBytes(std::string_view utf8);

// The converter's byte for a printable ASCII character or a half-width
// katakana (U+FF61-U+FF9F -> 0xA1-0xDF); -1 for anything else.
constexpr int ConverterByteOf(char32_t cp) {
  if (cp >= 0x20 && cp <= 0x7E) return static_cast<int>(cp);
  if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<int>(cp - 0xFF61 + 0xA1);
  return -1;
}

// The character a converter byte stands for, as UTF-8: ASCII as it is,
// 0xA1-0xDF as the half-width katakana; any other byte as the code point of
// its value, for naming.
std::string CharacterOfConverterByte(unsigned char b);

}  // namespace kelmo
