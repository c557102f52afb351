/*
 * Checks how text is made fit to show: control characters are escaped, long values are cut with an
 * ellipsis, and ambiguous names are quoted.
 */
#include "io/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmo {
namespace {

TEST(ShownText, ControlCharactersWrittenOutOtherBytesKept) {
  // A hex escape takes in every hex digit after it, so "\x9B" and "\xA8" end their literals before
  // "2J" and "b". The NUL case passes its length, 4, or the string would end at the NUL.
  const struct {
    const char* what;
    std::string text, escaped;
  } cases[] = {
      {"plain Japanese", "黒先白死 a.kel", "黒先白死 a.kel"},
      {"ESC of a colour sequence", "\x1b[31mred", "\\x1B[31mred"},
      {"line ends and a tab", "a\r\nb\tc", "a\\x0D\\x0Ab\\x09c"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
      {"C1 CSI as UTF-8", "x\xC2\x9B" "2J", "xU+009B2J"},
      {"line separator", "a\xE2\x80\xA8" "b", "aU+2028b"},
      {"Shift_JIS bytes of a file name stay", "\x8C\xE9.kel", "\x8C\xE9.kel"},
      {"a lone lead byte at the end", "a\xC2", "a\xC2"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text), c.escaped) << c.what;
}

TEST(ShownText, ValuesCutAtSixtyCharactersNotInsideOne) {
  EXPECT_EQ(ShownValue(std::string(60, 'a')), std::string(60, 'a'));
  EXPECT_EQ(ShownValue(std::string(100000, 'a')), std::string(60, 'a') + "…");
  std::string wide;
  for (int k = 0; k < 61; ++k) wide += "碁";
  // Each character is three bytes in UTF-8, so sixty of them keep 180 bytes.
  EXPECT_EQ(ShownValue(wide), wide.substr(0, 60 * 3) + "…");
  // The limit counts characters before escaping: two ESCs become eight.
  EXPECT_EQ(ShownValue("\x1b\x1b\x1b", 2), "\\x1B\\x1B…");
}

TEST(ShownText, NamesQuotedOnlyWhenTheyCouldForgeAFieldOrALine) {
  // A backslash alone needs no quotes, but is doubled once a space brings them.
  const struct {
    std::string name, shown;
  } cases[] = {
      {"out/set-01.kel", "out/set-01.kel"},
      {"out/my set-01.kel", "\"out/my set-01.kel\""},
      {"out/a\nb-01.kel", "\"out/a\\x0Ab-01.kel\""},
      {"out/\x1b[2J-01.kel", "\"out/\\x1B[2J-01.kel\""},
      {"\"quoted\" name", "\"\\\"quoted\\\" name\""},
      {"\"q.kel", "\"\\\"q.kel\""},
      {"back\\slash.kel", "back\\slash.kel"},
      {"back\\ slash.kel", "\"back\\\\ slash.kel\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace kelmo
