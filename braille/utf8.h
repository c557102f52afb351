// UTF-8 as the braille steps read and write it: one code point at a time,
// malformed bytes skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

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

std::u32string DecodeUtf8Text(std::string_view utf8);  // malformed bytes dropped
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace kelmo
