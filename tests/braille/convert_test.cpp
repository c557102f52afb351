/*
 * Checks how text bytes become braille cells, and what happens at the limits of the text and of
 * the output buffer. In the table tests a UTF-8 text goes through ConverterBytes, is converted
 * from an exactly sized block, and the cells left in the PendingBuffer are written out as dot
 * notation and compared with a string. Tests that need more than the cells, such as the unwritten
 * bytes, the overflow flag or a reused buffer, call ConvertToBraille themselves. A last test feeds
 * random bytes and checks only the ranges.
 */
#include "braille/convert.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "braille/dot_notation.h"
#include "converter_bytes.h"

namespace kelmo {
namespace {

using testing::ConverterBytes;

struct Case {
  const char* name;
  std::string text;   // UTF-8; half-width katakana stand for their bytes
  const char* cells;  // dot notation, one space between cells
};

std::string Notation(const PendingBuffer& out) {
  std::string s;
  for (int k = 0; k < out.PendingCount; ++k) {
    // A blank cell prints as "0", so an empty result means that no cell was written, not that a
    // blank one was.
    if (k > 0) s += ' ';
    s += DotNotation(out.PendingCells[k]);
  }
  return s;
}

// Converts from a heap block of exactly the text's size, so that reading
// past the end shows under the address sanitizer.
std::string Convert(const std::string& bytes) {
  const int n = static_cast<int>(bytes.size());
  auto exact = std::make_unique<unsigned char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), exact.get());
  PendingBuffer out;
  ConvertToBraille(exact.get(), n, out);
  // A text that overflows would leave only part of its cells, so the flag is checked before they
  // are compared. EXPECT and not ASSERT, because ASSERT can only be used in functions returning
  // void.
  EXPECT_FALSE(out.Overflow) << bytes;
  return Notation(out);
}

void ExpectCells(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(Convert(ConverterBytes(c.text)), c.cells) << c.name << ": " << c.text;
}

// The sign 3456 opens a run of digits. A comma ends the run, so "1,000" has a second sign before
// the zeros, while a full stop does not: "1.5" is 3456 1 2 15. The cells of "." and "?" depend on
// what stands before them: after a letter they are 256 and 236, otherwise 2 and 26.
TEST(ConvertToBraille, DigitsAndPunctuation) {
  ExpectCells({
      {"digits get one number sign per run", "123", "3456 1 12 14"},
      {"all digits", "0123456789", "3456 245 1 12 14 145 15 124 1245 125 24"},
      {"a space starts a new run", "1 2", "3456 1 0 3456 12"},
      {"comma inside a number", "1,000", "3456 1 2 3456 245 245 245"},
      {"explicit number sign", "1#2", "3456 1 3456 12"},
      {"no sign after #", "#12", "3456 1 12"},
      {"decimal point", "1.5", "3456 1 2 15"},
      {"full stop after a letter", "a.", "1 256"},
      {"full stop alone", ".", "2"},
      {"no sign after a full stop", "a.5", "1 256 15"},
      {"question after a letter", "a?", "1 236"},
      {"question after a capital", "A?", "1 236"},
      {"question alone", "?", "26"},
      {"question after a digit", "1?", "3456 1 26"},
      {"percent", "10%", "3456 1 245 56 1234"},
      {"ampersand", "&", "56 12346"},
      {"foreign-letter sign", "$go", "56 1245 135"},
      {"the rest of the punctuation", "!\"#'()*+,-/:;",
       "235 236 3456 3 2356 2356 16 26 2 35 34 25 23"},
      {"space is the blank cell", " ", "0"},
  });
}

// "<" and ">" look one byte ahead: with "=" the pair is a sign of its own, otherwise the byte
// after them is converted as usual, as the 1 in "<a".
TEST(ConvertToBraille, ComparisonSigns) {
  ExpectCells({
      {"equals", "=", "25 25"},
      {"less than or equal", "<=", "235 235"},
      {"less than", "<", "5 36"},
      {"less than, then a letter", "<a", "5 36 1"},
      {"greater than or equal", ">=", "256 256"},
      {"greater than", ">", "36 2"},
  });
}

// One or two backslashes join the byte after them, and the count changes the cells: 56 2356 for
// one before "(", 5 2356 for two. Where nothing joins, each gives a blank. Two are taken together
// from the left, so of three before "(" the first two become 0 0 and only the third joins the
// bracket; going one by one would give 0 5 2356.
TEST(ConvertToBraille, BackslashNotations) {
  ExpectCells({
      {"\\｢", "\\｢", "56 36"},
      {"\\｣", "\\｣", "36 23"},
      {"\\(", "\\(", "56 2356"},
      {"\\)", "\\)", "2356 23"},
      {"\\<", "\\<", "5 36 36"},
      {"\\>", "\\>", "36 36 2"},
      {"\\-", "\\-", "35"},
      {"\\ｰ", "\\ｰ", "35"},
      {"\\\\｢", "\\\\｢", "56 3"},
      {"\\\\｣", "\\\\｣", "6 23"},
      {"\\\\(", "\\\\(", "5 2356"},
      {"\\\\)", "\\\\)", "2356 2"},
      {"\\\\<", "\\\\<", "56 36 36"},
      {"\\\\>", "\\\\>", "36 36 23"},
      {"one backslash alone", "\\", "0"},
      {"two backslashes alone", "\\\\", "0 0"},
      {"one backslash, then a letter", "\\a", "0 1"},
      {"two backslashes, then a letter", "\\\\a", "0 0 1"},
      {"the dash takes only one backslash", "\\\\-", "0 0 35"},
      {"three backslashes", "\\\\\\(", "0 0 56 2356"},
  });
}

// Upper case gives the same cells as lower case, so a capital sign appears only where the text
// asks for one with @6@.
TEST(ConvertToBraille, Letters) {
  ExpectCells({
      {"lower case", "abcdefghijklmnopqrstuvwxyz",
       "1 12 14 145 15 124 1245 125 24 245 13 123 134 1345 135 1234 12345 1235 234 2345 136 "
       "1236 2456 1346 13456 1356"},
      {"upper case, no capital sign", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "1 12 14 145 15 124 1245 125 24 245 13 123 134 1345 135 1234 12345 1235 234 2345 136 "
       "1236 2456 1346 13456 1356"},
      {"Go", "Go", "1245 135"},
      {"capital sign typed by hand", "@6@go", "6 1245 135"},
      {"brackets", "[a]", "5 2356 1 2356 2"},
      {"caret, underscore, grave", "^_`", "45 36 4"},
      {"braces and bar", "{|}", "236 0 356"},
      {"tilde", "~", "36 36"},
  });
}

// A voiced or semi-voiced mark follows its kana in the text, but its cell goes in front: ｶﾞ is 5
// 16. A contracted sound changes the second cell too: ｷｬ is 4 16, with the cell of ｶ and not the
// 126 of ｷ. With ﾟ the small ya, yu and yo contract after any kana, even ｱ. A mark with no kana
// before it writes no cell.
TEST(ConvertToBraille, KanaAndMarks) {
  ExpectCells({
      {"half-width punctuation", "｡｢｣､･", "256 36 36 56 5"},
      {"a row", "ｱｲｳｴｵ", "1 12 14 124 24"},
      {"ka row", "ｶｷｸｹｺ", "16 126 146 1246 246"},
      {"sa row", "ｻｼｽｾｿ", "156 1256 1456 12456 2456"},
      {"ta row", "ﾀﾁﾂﾃﾄ", "135 1235 1345 12345 2345"},
      {"na row", "ﾅﾆﾇﾈﾉ", "13 123 134 1234 234"},
      {"ha row", "ﾊﾋﾌﾍﾎ", "136 1236 1346 12346 2346"},
      {"ma row", "ﾏﾐﾑﾒﾓ", "1356 12356 13456 123456 23456"},
      {"ya row", "ﾔﾕﾖ", "34 346 345"},
      {"ra row", "ﾗﾘﾙﾚﾛ", "15 125 145 1245 245"},
      {"wa, wo, n, small tsu, long vowel", "ﾜｦﾝｯｰ", "3 35 356 2 25"},
      {"gakkou", "ｶﾞｯｺｳ", "5 16 2 246 14"},
      {"kyatchi", "ｷｬｯﾁ", "4 16 2 1235"},
      {"ti-", "ﾃｨｰ", "4 1235 25"},
      {"va", "ｳﾞｧ", "256 136"},
      {"pya", "ﾋﾟｬ", "46 136"},
      {"semi-voiced contracted, any kana", "ﾋﾟｬﾋﾟｭﾋﾟｮｱﾟｬ", "46 136 46 1346 46 2346 46 136"},
      {"voiced mark on any kana", "ﾝﾞｯﾞ", "5 356 5 2"},
      {"semi-voiced mark on any kana", "ｱﾟ", "6 1"},
      {"lone voiced mark", "ﾞ", ""},
      {"lone voiced mark before kana", "ﾞｱ", "1"},
      {"small tsu and long vowel do not contract", "ｶｯｶｰ", "16 2 16 25"},
      {"bytes without a rule", "\x01\x7F\x80\xA0\xE0\xFF", ""},
  });
}

// What no rule writes is handed back, in order, for the caller to name.
TEST(ConvertToBraille, NamesTheBytesItCannotWrite) {
  const struct {
    // The literal "a\x01" "b" is in two parts because a hex escape takes every hex digit after it:
    // in one piece it would hold the byte 0x1B.
    const char* text;
    const char* cells;
    std::string unwritten;  // converter bytes
  } cases[] = {
      {"ﾞ", "", ConverterBytes("ﾞ")},
      {"aﾞbﾟ", "1 12", ConverterBytes("ﾞﾟ")},
      {"ｶﾞﾊﾟ", "5 16 6 136", ""},
      {"ｶｧ", "16 1", ""},
      {"a\x01" "b", "1 12", "\x01"},
  };
  for (const auto& c : cases) {
    PendingBuffer out;
    ConvertToBraille(ConverterBytes(c.text), out);
    EXPECT_EQ(Notation(out), c.cells) << c.text;
    // The length comes from UnwrittenCount, so the comparison needs no terminator and also catches
    // extra bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Unwritten), out.UnwrittenCount), c.unwritten) << c.text;
  }
}

// Each base kana followed by ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ in turn, with an optional
// mark between: one row of the contracted-sound tables.
std::string Row(const std::string& base, const std::string& mark = "") {
  // Row("ｶ", "ﾞ") starts ｶﾞｧｶﾞｨ: the base is repeated before every small kana, so each pair is
  // converted in the middle of a longer text.
  std::string s;
  for (const char* small : {"ｧ", "ｨ", "ｩ", "ｪ", "ｫ", "ｬ", "ｭ", "ｮ"}) s += base + mark + small;
  return s;
}

// A small kana that makes no special or contracted sound with the kana
// before it is written full size, that kana as usual: no kana is lost.
TEST(ConvertToBraille, SmallKanaWithoutASoundAreWrittenFullSize) {
  // ｶﾞｬ shows the rule: 5 16 for ｶﾞ, then 34, the cell of full-size ﾔ. The last case guards the
  // other side, sounds that must still contract.
  ExpectCells({
      {"ne + small e", "ﾈｪ", "1234 124"},
      {"sugoi nee", "ｽﾞｺﾞｲﾈｪ", "5 1456 5 246 12 1234 124"},
      {"a + small a", "ｱｧ", "1 1"},
      {"ka + small a", "ｶｧ", "16 1"},
      {"ga + small a", "ｶﾞｧ", "5 16 1"},
      {"ga + small ya", "ｶﾞｬ", "5 16 34"},
      {"a + small ya", "ｱｬ", "1 34"},
      {"pa + small a", "ﾊﾟｧ", "6 136 1"},
      {"n + small yo", "ﾝｮ", "356 345"},
      {"every lone small kana", "ｧｨｩｪｫｬｭｮ", "1 12 14 124 24 34 346 345"},
      {"after a letter", "aｬ", "1 34"},
      {"after the long-vowel sign", "ｰｧ", "25 1"},
      {"te + small ya is no sound", "ﾃｬ", "12345 34"},
      {"fu + small ya is no sound", "ﾌｬ", "1346 34"},
      {"u + small a is no sound", "ｳｧ", "14 1"},
      {"vu + small u is no sound", "ｳﾞｩ", "5 14 14"},
      {"the sounds themselves stay", "ｳｨﾃｨﾌｧﾃﾞｭｳﾞｫ", "26 12 4 1235 26 136 456 1345 256 2346"},
  });
}

// Each row mixes the sounds a kana has with the fallback for the rest: after ｲ only ｪ contracts,
// to 4 124, and ｧ gives 12 1. A voiced mark adds dot 5 to the first cell, as in 4 to 45 for ｷｬ, 26
// to 256 for ｸｧ and 46 to 456 for ﾃｭ. The voiced rows are not copies of the plain ones, though: ｷｪ
// contracts but ｷﾞｪ does not, and ｳﾞｨ takes 1236 where ｳｨ takes 12.
TEST(ConvertToBraille, ContractedSounds) {
  ExpectCells({
      {"ｲ", Row("ｲ"), "12 1 12 12 12 14 4 124 12 24 12 34 12 346 12 345"},
      {"ｳ", Row("ｳ"), "14 1 26 12 14 14 26 124 26 24 14 34 14 346 14 345"},
      {"ｷ", Row("ｷ"), "126 1 126 12 126 14 4 1246 126 24 4 16 4 146 4 246"},
      {"ｸ", Row("ｸ"), "26 16 26 126 146 14 26 1246 26 246 146 34 146 346 146 345"},
      {"ｼ", Row("ｼ"), "1256 1 1256 12 1256 14 4 12456 1256 24 4 156 4 1456 4 2456"},
      {"ｽ", Row("ｽ"), "1456 1 4 1256 1456 14 1456 124 1456 24 1456 34 1456 346 1456 345"},
      {"ﾁ", Row("ﾁ"), "1235 1 1235 12 1235 14 4 12345 1235 24 4 135 4 1345 4 2345"},
      {"ﾂ", Row("ﾂ"), "26 135 26 1235 1345 14 26 12345 26 2345 1345 34 1345 346 1345 345"},
      {"ﾃ", Row("ﾃ"), "12345 1 4 1235 12345 14 12345 124 12345 24 12345 34 46 1345 12345 345"},
      {"ﾄ", Row("ﾄ"), "2345 1 2345 12 26 1345 2345 124 2345 24 2345 34 2345 346 2345 345"},
      {"ﾆ", Row("ﾆ"), "123 1 123 12 123 14 4 1234 123 24 4 13 4 134 4 234"},
      {"ﾋ", Row("ﾋ"), "1236 1 1236 12 1236 14 4 12346 1236 24 4 136 4 1346 4 2346"},
      {"ﾌ", Row("ﾌ"), "26 136 26 1236 1346 14 26 12346 26 2346 1346 34 46 346 46 345"},
      {"ﾐ", Row("ﾐ"), "12356 1 12356 12 12356 14 12356 124 12356 24 4 1356 4 13456 4 23456"},
      {"ﾘ", Row("ﾘ"), "125 1 125 12 125 14 125 124 125 24 4 15 4 145 4 245"},
      {"ｶ takes none", Row("ｶ"), "16 1 16 12 16 14 16 124 16 24 16 34 16 346 16 345"},
      {"ｦ takes none", Row("ｦ"), "35 1 35 12 35 14 35 124 35 24 35 34 35 346 35 345"},
      {"ｳﾞ", Row("ｳ", "ﾞ"), "256 136 256 1236 5 14 14 256 12346 256 2346 5 14 34 456 346 456 345"},
      {"ｷﾞ", Row("ｷ", "ﾞ"), "5 126 1 5 126 12 5 126 14 5 126 124 5 126 24 45 16 45 146 45 246"},
      {"ｸﾞ", Row("ｸ", "ﾞ"), "256 16 256 126 5 146 14 256 1246 256 246 5 146 34 5 146 346 5 146 345"},
      {"ｼﾞ", Row("ｼ", "ﾞ"), "5 1256 1 5 1256 12 5 1256 14 45 12456 5 1256 24 45 156 45 1456 45 2456"},
      {"ｽﾞ", Row("ｽ", "ﾞ"), "5 1456 1 45 1256 5 1456 14 5 1456 124 5 1456 24 5 1456 34 5 1456 346 5 1456 345"},
      {"ﾁﾞ", Row("ﾁ", "ﾞ"), "5 1235 1 5 1235 12 5 1235 14 5 1235 124 5 1235 24 45 135 45 1345 45 2345"},
      {"ﾃﾞ", Row("ﾃ", "ﾞ"), "5 12345 1 45 1235 5 12345 14 5 12345 124 5 12345 24 5 12345 34 456 1345 5 12345 345"},
      {"ﾄﾞ", Row("ﾄ", "ﾞ"), "5 2345 1 5 2345 12 256 1345 5 2345 124 5 2345 24 5 2345 34 5 2345 346 5 2345 345"},
      {"ﾋﾞ", Row("ﾋ", "ﾞ"), "5 1236 1 5 1236 12 5 1236 14 5 1236 124 5 1236 24 45 136 45 1346 45 2346"},
      {"ｶﾞ takes none", Row("ｶ", "ﾞ"), "5 16 1 5 16 12 5 16 14 5 16 124 5 16 24 5 16 34 5 16 346 5 16 345"},
  });
}

// An at-sign before a digit 1-6 collects dots up to the next at-sign or the end of the text.
// Before certain other bytes it makes a fixed sign, and otherwise it is a blank. "@-" needs the
// closing at-sign, and without it the dash is lost as well: "@-a" is 0 0 1, not 0 35 1. "@@" is
// looked at as a pair, so "@@1" is 6 36 and does not start collecting dots.
TEST(ConvertToBraille, AtSignNotations) {
  ExpectCells({
      {"arbitrary cell", "@256@", "256"},
      {"capital sign", "@6@", "6"},
      {"other bytes inside are skipped", "@1x2ｱ@", "12"},
      {"a dot given twice is raised once", "@1166@", "16"},
      {"unfinished shows the dots so far", "@25", "25"},
      {"number sign after the closing at-sign", "@256@1", "256 3456 1"},
      {"at-sign not followed by 1-6 is a blank", "@a1@", "0 1 3456 1 0"},
      {"at-sign before 7", "@7", "0 3456 1245"},
      {"@.", "@.", "2 2 2"},
      {"@｡", "@｡", "2 2 2"},
      {"no number sign after @.", "@.5", "2 2 2 15"},
      {"@<", "@<", "246 25 25"},
      {"@>", "@>", "25 25 135"},
      {"@*", "@*", "35 35"},
      {"@:", "@:", "56 23"},
      {"@\"", "@\"", "356"},
      {"@^", "@^", "45"},
      {"@_", "@_", "36 36"},
      {"@-@", "@-@", "246 25 25 135"},
      {"@ｰ@", "@ｰ@", "246 25 25 135"},
      {"@- without the closing at-sign", "@-a", "0 0 1"},
      {"@ｰ without the closing at-sign", "@ｰ", "0 0"},
      {"@@*", "@@*", "26 26"},
      {"@@1", "@@1", "6 36"},
      {"@@2", "@@2", "5 2"},
      {"@@_", "@@_", "6 3"},
      {"@@ then something else", "@@a", "0 0 1"},
      {"at-sign alone", "@", "0"},
  });
}

// The bytes after n are in memory but not part of the text.
TEST(ConvertToBraille, LookAheadStopsAtTheEndOfTheText) {
  const struct {
    const char* text;
    // Counts converter bytes, not UTF-8 ones: ﾋﾟｬ has three, and with n = 2 it must give 6 1236,
    // where reading on would give 46 136.
    int n;
    const char* cells;
  } cases[] = {
      {"<=", 1, "5 36"},         {"ｶﾞ", 1, "16"},       {"ｷｬ", 1, "126"},
      {"ｶﾞｬ", 2, "5 16"},       {"ﾋﾟｬ", 2, "6 1236"},  {"\\\\(", 2, "0 0"},
      {"\\(", 1, "0"},           {"@-@", 2, "0 0"},     {"@@*", 2, "0 0"},
      {"@25@1", 3, "25"},
  };
  for (const auto& c : cases) {
    // Kept in a variable because the pointer passed below must stay valid during the call.
    const std::string bytes = ConverterBytes(c.text);
    PendingBuffer out;
    ConvertToBraille(reinterpret_cast<const unsigned char*>(bytes.data()), c.n, out);
    EXPECT_EQ(Notation(out), c.cells) << c.text << " n=" << c.n;
  }
}

// Two limits are tested. A text of 256 bytes is refused before any cell is stored, so the count is
// 0. Too many cells are noticed only on the way, so the first 256 stay: "~" and "%" take two each,
// which makes 127 * 2 + 2 = 256 fit and one more "a" overflow.
TEST(ConvertToBraille, RefusesWhatDoesNotFitTheBuffers) {
  const struct {
    const char* name;
    std::string text;
    bool overflow;
    int count;  // cells stored
  } cases[] = {
      {"255 bytes fit", std::string(255, 'a'), false, 255},
      {"256 bytes do not", std::string(256, 'a'), true, 0},
      {"256 cells fit", std::string(128, '~'), false, 256},
      {"two cells over the last place", std::string(127, '~') + "%", false, 256},
      {"257 cells do not", std::string(127, '~') + "%a", true, 256},
      {"258 cells do not", std::string(129, '~'), true, 256},
  };
  for (const auto& c : cases) {
    PendingBuffer out;
    ConvertToBraille(c.text, out);
    EXPECT_EQ(out.Overflow, c.overflow) << c.name;
    EXPECT_EQ(out.PendingCount, c.count) << c.name;
  }
}

TEST(ConvertToBraille, EachConversionStartsAfresh) {
  PendingBuffer out;
  ConvertToBraille(std::string(129, '~'), out);
  // Without a real overflow first, the checks below would prove nothing about clearing the flag
  // and the 256 old cells.
  ASSERT_TRUE(out.Overflow);
  ConvertToBraille("ab", out);
  EXPECT_FALSE(out.Overflow);
  EXPECT_EQ(Notation(out), "1 12");
  // An empty text must also clear the two cells of "ab".
  ConvertToBraille("", out);
  EXPECT_EQ(out.PendingCount, 0);
}

// Texts of the bytes the rules look at, and of any byte: cells stay six-dot
// patterns and the count stays within the buffer.
TEST(ConvertToBraille, RandomTextsGiveSixDotCellsWithinTheBuffer) {
  // Folded to single bytes first, so that picking by index never takes a piece of a UTF-8
  // sequence.
  const std::string interesting = ConverterBytes("@123456-ｰ\\<>=.?#%~a ｶｳﾃﾌﾟﾞｬｧｮ｢｣");
  std::mt19937 rng(4242);
  // Both ends are included, so empty texts and texts of full capacity can occur; for the same
  // reason the next range stops at size - 1.
  std::uniform_int_distribution<int> length(0, kInputTextCapacity);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(interesting.size()) - 1);
  std::uniform_int_distribution<int> any(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    // Two rounds in three draw from the bytes the rules look at, the third from all 256 values.
    for (int k = length(rng); k > 0; --k)
      bytes.push_back(round % 3 ? interesting[pick(rng)] : static_cast<char>(any(rng)));
    auto exact = std::make_unique<unsigned char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    // The overflow flag is not checked, as a long text may rightly set it; the cells stored must
    // keep to the ranges even then.
    PendingBuffer out;
    ConvertToBraille(exact.get(), static_cast<int>(bytes.size()), out);
    ASSERT_LE(out.PendingCount, kPendingCapacity) << "round " << round;
    for (int k = 0; k < out.PendingCount; ++k)
      ASSERT_LT(out.PendingCells[k], 64) << "round " << round << " cell " << k;
  }
}

}  // namespace
}  // namespace kelmo
