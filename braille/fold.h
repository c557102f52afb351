// Unicode text (as Linux text boxes hold it) to the bytes the braille
// converter reads: ASCII 0x20-0x7E and half-width katakana as the code page
// 932 single bytes 0xA1-0xDF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

// ASCII and half-width katakana are kept; full-width ASCII becomes ASCII;
// hiragana and full-width katakana become half-width katakana with the voiced
// marks split off (が -> ｶﾞ); Japanese punctuation becomes its half-width
// form. Control characters, malformed UTF-8 and everything without a
// half-width form are dropped, so the result never holds a double-byte
// character.
std::string FoldToConverterBytes(std::string_view utf8);

constexpr char32_t kBadUtf8 = 0xFFFFFFFF;

// The code point at s[pos] (pos < s.size()), advancing pos past it. A
// malformed, overlong, surrogate or truncated sequence gives kBadUtf8 and
// advances by one byte, so decoding resynchronises on the next byte.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return kBadUtf8;
  }
  if (s.size() - pos < len) {
    ++pos;
    return kBadUtf8;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[pos + k]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kBadUtf8;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kBadUtf8;
  }
  pos += len;
  return cp;
}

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
