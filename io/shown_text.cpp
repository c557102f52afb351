/*
 * Makes text fit to show by walking its bytes and writing control characters out as visible codes.
 * ControlAt decides at one position; EscapedText and QuotedName step by the length it returns and
 * copy one byte when it returns 0. ShownValue cuts first and escapes after, so a cut never splits
 * a written-out code.
 */
#include "io/shown_text.h"

#include <cstdio>

namespace kelmo {
namespace {

// The length of the control character that starts at text[k] (0 for none),
// and how it is written out.
std::size_t ControlAt(std::string_view text, std::size_t k, std::string& written) {
  // Past the end this reads as 0, which none of the later byte tests match, so a sequence cut
  // short there is no control.
  const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
  char buffer[16];
  const unsigned b = byte(k);
  if (b < 0x20 || b == 0x7F) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
    written = buffer;
    return 1;
  }
  unsigned cp = 0;
  std::size_t length = 0;
  if (b == 0xC2 && byte(k + 1) >= 0x80 && byte(k + 1) <= 0x9F) {
    cp = byte(k + 1);
    length = 2;
  } else if (b == 0xE2 && byte(k + 1) == 0x80 && (byte(k + 2) == 0xA8 || byte(k + 2) == 0xA9)) {
    // E2 80 A8 gives 0x2000 + 0xA8 - 0x80 = 0x2028, the line separator.
    cp = 0x2000 + byte(k + 2) - 0x80;
    length = 3;
  }
  if (length == 0) return 0;
  std::snprintf(buffer, sizeof buffer, "U+%04X", cp);
  written = buffer;
  return length;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::string written;
  for (std::size_t k = 0; k < text.size();) {
    if (const std::size_t n = ControlAt(text, k, written)) {
      out += written;
      k += n;
    } else {
      out += text[k++];
    }
  }
  return out;
}

std::string ShownValue(std::string_view text, std::size_t limit) {
  std::size_t characters = 0, end = 0;
  for (; end < text.size(); ++end) {
    if (IsContinuation(text[end])) continue;
    // The cut waits for a character beyond the limit: with limit 3, "abc" stays whole and "abcd"
    // becomes "abc…".
    if (characters == limit) return EscapedText(text.substr(0, end)) + "…";
    ++characters;
  }
  return EscapedText(text);
}

std::string QuotedName(std::string_view name) {
  const std::string escaped = EscapedText(name);
  const bool plain = escaped == name && name.find(' ') == std::string_view::npos &&
                     (name.empty() || name.front() != '"');
  if (plain) return std::string(name);
  std::string out = "\"";
  std::string written;
  for (std::size_t k = 0; k < name.size();) {
    if (const std::size_t n = ControlAt(name, k, written)) {
      out += written;
      k += n;
      continue;
    }
    // The name's own backslashes are doubled, so a literal \x1B in it differs from an ESC byte
    // written out.
    if (name[k] == '"' || name[k] == '\\') out += '\\';
    out += name[k++];
  }
  return out + "\"";
}

}  // namespace kelmo
