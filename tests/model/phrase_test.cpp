// Messages put into words: the phrase of the language chosen, its %N filled
// in once, with what fills them taken as it is.
#include "model/phrase.h"

#include <gtest/gtest.h>

namespace kelmo {
namespace {

// Places count from 1, so the first text given fills %1. The cases below fill all three places or
// only the first.
constexpr Phrase kAtPlace{"line %1, column %2: %3", "%1 行 %2 列: %3"};
constexpr Phrase kNotAPoint{"a value that is no point (%1)", "点ではない値です（%1）"};
// The English percent sign ends the text with no digit after it, so filling must cope with a %
// that is the last character. The Japanese one is full-width and no place mark at all.
constexpr Phrase kScale{"50.00 to 300.99 %", "50.00～300.99％"};

TEST(Message, FillsItsPhraseInTheLanguageChosen) {
  const struct {
    const char* what;
    // One object is asked for both languages, so an inner Message must be put into words together
    // with the outer one, not when it is built.
    Message message;
    const char* english;
    const char* japanese;
  } cases[] = {
      {"a message within a message", Message(kAtPlace, {"2", "8", Message(kNotAPoint, {"[a9]"})}),
       "line 2, column 8: a value that is no point ([a9])", "2 行 8 列: 点ではない値です（[a9]）"},
      {"what fills a place is not filled again", Message(kNotAPoint, {"%1%2"}), "a value that is no point (%1%2)",
       "点ではない値です（%1%2）"},
      {"a place nothing fills stays as written", Message(kAtPlace, {"3"}), "line 3, column %2: %3",
       "3 行 %2 列: %3"},
      {"a percent sign that is no place", Message(kScale), "50.00 to 300.99 %", "50.00～300.99％"},
      {"a text said the same in both", Message("/tmp/a.sgf"), "/tmp/a.sgf", "/tmp/a.sgf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.message.In(Language::kEnglish), c.english) << c.what;
    EXPECT_EQ(c.message.In(Language::kJapanese), c.japanese) << c.what;
    EXPECT_FALSE(c.message.empty()) << c.what;
  }
  // Only a Message built from nothing is expected to count as empty; one with unfilled places does
  // not.
  EXPECT_TRUE(Message().empty());
  EXPECT_EQ(Message().In(Language::kJapanese), "");
}

}  // namespace
}  // namespace kelmo
