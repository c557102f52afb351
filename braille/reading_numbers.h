// Numerals in a braille reading: Sino-Japanese numerals as ASCII digits
// (the converter adds the number sign), native ones in kana.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelmo {

// The decimal point and the thousands comma, ASCII or full-width.
bool IsNumberSeparator(char32_t c);

// 二十五 -> 25, 三百 -> 300, 一九 -> 19, １．５ -> 1.5, 一万二千 -> 1マン 2000;
// nullopt for what is not a plain numeral (何, 数).
std::optional<std::u32string> DigitsOf(std::u32string_view numeral);

// A numeral word as written and as the dictionary reads it: ヒトツ and
// フタリ stay kana, サン and ニジュウゴ become digits.
std::u32string KanaOfNumber(const std::u32string& surface, const std::u32string& reading);

// 三目 -> 3モク, １２月 -> 12ガツ: a numeral and one counter of the Go board
// (目 手 子 眼 路 問) or a month, which the dictionary holds as a word of its
// own with an everyday reading (三目 ミツメ, 一目 ヒトメ) or the numeral in kana.
std::optional<std::u32string> CountedWord(const std::u32string& surface);

// The reading of one of those counters written as a word of its own after a
// number (12 月 ガツ, not ツキ; 何 手 テ, not シュ); nullopt for other words.
std::optional<std::u32string_view> CounterAfterNumber(std::string_view surface);

// Days counted the native way (三日 ミッカ, 十日 トオカ, 二十日 ハツカ) are the
// digits and カ in braille: 3カ, 10カカン. The reading of a counter of days
// (ニチ, ニチカン, ニチメ) after number, so mended; nullopt when it needs none.
std::optional<std::u32string> NativeDayCount(std::u32string_view number, std::u32string_view counterReading);

}  // namespace kelmo
