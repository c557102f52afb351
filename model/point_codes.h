// What a board point holds, as a .kel file stores it: every code and range
// named once, and one row of data per code that the painter, the palettes,
// the words a screen reader says and the SGF files all read.
#pragma once

#include <array>
#include <cstddef>

namespace kelmo {

// PointCode values
enum : int {
  kEmpty = 0,
  kBlack = 1,
  kWhite = 2,
  kStar = 3,
  // Answer marks for low-vision answer sheets: numbers 1 to 10 on a black
  // stone, the same in a black-rimmed white stone, a triangle on either, the
  // letters ａ to ｈ and the kana イ to ヌ.
  kAnswerFirst = 50,
  kAnswerOnBlackFirst = 50,  // black stone with 1
  kAnswerOnBlackLast = 59,   // black stone with 10
  kAnswerOnWhiteFirst = 60,
  kAnswerOnWhiteLast = 69,
  kTriangleOnBlack = 70,
  kTriangleOnWhite = 71,
  kLetterMarkFirst = 72,  // ａ
  kLetterMarkLast = 79,   // ｈ
  kKanaMarkFirst = 80,    // イ
  kKanaMarkLast = 89,     // ヌ
  kAnswerLast = 89,
  // Numbered stones 1 to 19: the odd numbers black's, the even white's.
  kNumberedFirst = 101,
  kNumberedLast = 119,
};

constexpr int kAnswerNumbers = 10;  // numbers 1 to 10 of each colour
constexpr int kNumberedStones = kNumberedLast - kNumberedFirst + 1;

constexpr bool IsAnswerMark(int code) { return code >= kAnswerFirst && code <= kAnswerLast; }
constexpr bool IsNumberedStone(int code) { return code >= kNumberedFirst && code <= kNumberedLast; }
// The number 1 to 19 of a numbered stone.
constexpr int NumberedStoneNumber(int code) { return code - kNumberedFirst + 1; }
constexpr int NumberedStoneCode(int number) { return kNumberedFirst + number - 1; }
// The number 1 to 10 of a numbered answer mark, 0 for every other code.
constexpr int AnswerMarkNumber(int code) {
  if (code >= kAnswerOnBlackFirst && code <= kAnswerOnBlackLast) return code - kAnswerOnBlackFirst + 1;
  if (code >= kAnswerOnWhiteFirst && code <= kAnswerOnWhiteLast) return code - kAnswerOnWhiteFirst + 1;
  return 0;
}
constexpr int NumberedAnswerMark(bool onBlack, int number) {
  return (onBlack ? kAnswerOnBlackFirst : kAnswerOnWhiteFirst) + number - 1;
}

// How a code is drawn.
enum class MarkShape {
  kNone,           // empty, or a code no layout knows
  kStone,          // a plain black or white stone
  kStar,           // the star point's five-pointed star
  kNumberedStone,  // a stone of the Number colour with its number in braille or ink
  kNumeral,        // an answer mark: a number on a black or in a rimmed white stone
  kTriangle,       // an answer mark: a triangular ring on a black or in a rimmed white stone
  kGlyph,          // an answer mark: a letter or kana on the board
};

// The row of one code.
struct PointMark {
  MarkShape shape = MarkShape::kNone;
  bool black = false;      // the stone is black (kStone, kNumeral, kTriangle, kNumberedStone)
  int number = 0;          // kNumeral 1 to 10, kNumberedStone 1 to 19
  bool squareInside = false;  // kNumberedStone: a square inside, else a disc
  // kGlyph: the glyph as the sheet and the pages draw it (full width), as
  // the palette shows it (half width) and as an SGF label writes it, UTF-8.
  const char* glyph = nullptr;
  const char* narrowGlyph = nullptr;
  const char* sgfLabel = nullptr;
};

namespace point_codes_detail {

struct Glyph {
  const char* wide;
  const char* narrow;
  const char* sgf;
};
// ａ to ｈ (72 to 79) and イ to ヌ (80 to 89).
constexpr Glyph kGlyphs[kAnswerLast - kLetterMarkFirst + 1] = {
    {"ａ", "a", "a"},   {"ｂ", "b", "b"},   {"ｃ", "c", "c"},   {"ｄ", "d", "d"},   {"ｅ", "e", "e"},
    {"ｆ", "f", "f"},   {"ｇ", "g", "g"},   {"ｈ", "h", "h"},   {"イ", "ｲ", "イ"}, {"ロ", "ﾛ", "ロ"},
    {"ハ", "ﾊ", "ハ"}, {"ニ", "ﾆ", "ニ"}, {"ホ", "ﾎ", "ホ"}, {"ヘ", "ﾍ", "ヘ"}, {"ト", "ﾄ", "ト"},
    {"チ", "ﾁ", "チ"}, {"リ", "ﾘ", "リ"}, {"ヌ", "ﾇ", "ヌ"},
};

constexpr std::size_t kCodes = kNumberedLast + 1;

constexpr std::array<PointMark, kCodes> BuildMarks() {
  std::array<PointMark, kCodes> rows{};
  rows[kBlack] = {MarkShape::kStone, true};
  rows[kWhite] = {MarkShape::kStone, false};
  rows[kStar] = {MarkShape::kStar};
  for (int n = 1; n <= kAnswerNumbers; ++n) {
    rows[NumberedAnswerMark(true, n)] = {MarkShape::kNumeral, true, n};
    rows[NumberedAnswerMark(false, n)] = {MarkShape::kNumeral, false, n};
  }
  rows[kTriangleOnBlack] = {MarkShape::kTriangle, true};
  rows[kTriangleOnWhite] = {MarkShape::kTriangle, false};
  for (int code = kLetterMarkFirst; code <= kKanaMarkLast; ++code) {
    const Glyph& g = kGlyphs[code - kLetterMarkFirst];
    rows[code] = {MarkShape::kGlyph, false, 0, false, g.wide, g.narrow, g.sgf};
  }
  for (int n = 1; n <= kNumberedStones; ++n)
    rows[NumberedStoneCode(n)] = {MarkShape::kNumberedStone, n % 2 == 1, n, n % 2 == 1};
  return rows;
}

inline constexpr std::array<PointMark, kCodes> kMarks = BuildMarks();
inline constexpr PointMark kNoMark{};

}  // namespace point_codes_detail

// The row of code; a code without a mark (empty, unknown, out of range) has
// the row of kNone.
constexpr const PointMark& MarkOf(int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= point_codes_detail::kMarks.size())
    return point_codes_detail::kNoMark;
  return point_codes_detail::kMarks[static_cast<std::size_t>(code)];
}

}  // namespace kelmo
