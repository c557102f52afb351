#include "braille/reading_numbers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "braille/kana.h"

namespace kelmo {
namespace {

constexpr std::u32string_view kKanjiDigits = U"〇一二三四五六七八九";

int DigitValue(char32_t c) {
  const char32_t n = Narrow(c);
  if (IsAsciiDigit(n)) return static_cast<int>(n - U'0');
  if (c == U'零') return 0;
  const std::size_t k = kKanjiDigits.find(c);
  return k == std::u32string_view::npos ? -1 : static_cast<int>(k);
}

int SmallUnit(char32_t c) { return c == U'十' ? 10 : c == U'百' ? 100 : c == U'千' ? 1000 : 0; }
std::uint64_t LargeUnit(char32_t c) { return c == U'万' ? 10000ULL : c == U'億' ? 100000000ULL : 0; }

// 1,000 and 12,345,678: the commas fall between groups of three.
bool IsThousandsGrouped(std::u32string_view whole) {
  const std::size_t first = whole.find(U',');
  if (first == std::u32string_view::npos) return true;
  if (first == 0 || first > 3) return false;
  for (std::size_t k = first; k < whole.size(); k += 4)
    if (whole[k] != U',' || whole.size() - k < 4 || whole.substr(k + 1, 3).find(U',') != std::u32string_view::npos)
      return false;
  return true;
}

// Braille writes a number without thousands commas (1000), and from five
// digits on with the units 万, 億 and 兆 in kana, a space before the digits
// that follow: 12000 -> 1マン 2000, 300000000 -> 3オク. Numbers listed with a
// comma (2,3) stay as they are.
std::u32string BrailleDigits(const std::u32string& digits) {
  const std::size_t point = digits.find(U'.');
  std::u32string whole = digits.substr(0, point);
  const std::u32string fraction = point == std::u32string::npos ? std::u32string() : digits.substr(point);
  if (!IsThousandsGrouped(whole)) return digits;
  whole.erase(std::remove(whole.begin(), whole.end(), U','), whole.end());
  if (whole.size() < 5 || whole.size() > 16 || whole.front() == U'0') return whole + fraction;
  constexpr std::u32string_view kUnits[] = {U"", U"マン", U"オク", U"チョー"};
  const std::size_t groups = (whole.size() + 3) / 4;
  std::u32string out;
  bool lastGroupWritten = false;
  for (std::size_t g = 0; g < groups; ++g) {
    const std::size_t end = whole.size() - 4 * (groups - 1 - g);
    const std::size_t begin = g == 0 ? 0 : end - 4;
    const std::size_t nonZero = whole.find_first_not_of(U'0', begin);
    lastGroupWritten = nonZero < end;
    if (!lastGroupWritten) continue;
    if (!out.empty()) out.push_back(U' ');
    out.append(whole, nonZero, end - nonZero);
    out += kUnits[groups - 1 - g];
  }
  // 10000.5: a fraction needs the ones it belongs to.
  if (!fraction.empty() && !lastGroupWritten) return whole + fraction;
  return out + fraction;
}

}  // namespace

bool IsNumberSeparator(char32_t c) { return c == U'.' || c == U',' || c == U'．' || c == U'，'; }

std::optional<std::u32string> DigitsOf(std::u32string_view numeral) {
  if (numeral.empty() || numeral.size() > 16) return std::nullopt;
  bool units = false;
  for (char32_t c : numeral) {
    if (SmallUnit(c) || LargeUnit(c))
      units = true;
    else if (DigitValue(c) < 0 && !IsNumberSeparator(c))
      return std::nullopt;
  }
  if (!units) {  // written digit by digit
    std::u32string out;
    for (char32_t c : numeral)
      out.push_back(IsNumberSeparator(c) ? (c == U',' || c == U'，' ? U',' : U'.') : U'0' + DigitValue(c));
    return BrailleDigits(out);
  }
  std::uint64_t total = 0, section = 0;
  std::int64_t run = -1;  // digits written before a unit; -1 when none
  for (char32_t c : numeral) {
    if (const int d = DigitValue(c); d >= 0) {
      run = (run < 0 ? 0 : run) * 10 + d;
      if (run > 9999) return std::nullopt;  // 万 groups of four; nothing of ours overflows
    } else if (const int small = SmallUnit(c)) {
      section += static_cast<std::uint64_t>(run < 0 ? 1 : run) * small;
      run = -1;
    } else if (const std::uint64_t large = LargeUnit(c)) {
      section += run < 0 ? 0 : static_cast<std::uint64_t>(run);
      total += (section == 0 ? 1 : section) * large;
      section = 0;
      run = -1;
    } else {
      return std::nullopt;  // a separator between units
    }
  }
  total += section + (run < 0 ? 0 : static_cast<std::uint64_t>(run));
  std::u32string out;
  for (const char ch : std::to_string(total)) out.push_back(static_cast<char32_t>(ch));
  return BrailleDigits(out);
}

namespace {

// Native readings of the numerals (ひと, ふた, みっ ...) stay kana.
constexpr std::u32string_view kNativeStarts[] = {U"ヒト", U"フタ", U"ミッ", U"ヨッ", U"イツ",
                                                 U"ムッ", U"ヤッ", U"ココノ", U"トオ"};

}  // namespace

std::u32string KanaOfNumber(const std::u32string& surface, const std::u32string& reading) {
  for (std::u32string_view native : kNativeStarts)
    if (reading.compare(0, native.size(), native) == 0) return reading;
  if (std::optional<std::u32string> digits = DigitsOf(surface)) return *digits;
  return reading;
}

namespace {

// What a Go teacher counts, and the months: the dictionary has some of these
// as words of their own, with everyday readings (三目 ミツメ, 一目 ヒトメ) or
// with the numeral in its reading (１２月 ジュウニガツ).
struct Counter {
  char32_t kanji;
  std::u32string_view reading;
};
constexpr Counter kCounters[] = {
    {U'目', U"モク"}, {U'手', U"テ"}, {U'子', U"シ"}, {U'眼', U"ガン"},
    {U'路', U"ロ"},   {U'問', U"モン"}, {U'月', U"ガツ"},
};

}  // namespace

std::optional<std::u32string> CountedWord(const std::u32string& surface) {
  if (surface.size() < 2) return std::nullopt;
  for (const Counter& c : kCounters) {
    if (surface.back() != c.kanji) continue;
    const std::u32string_view numeral(surface.data(), surface.size() - 1);
    if (numeral.find_first_not_of(U"一二三四五六七八九十0123456789０１２３４５６７８９") != std::u32string_view::npos)
      return std::nullopt;
    if (std::optional<std::u32string> digits = DigitsOf(numeral)) return *digits + std::u32string(c.reading);
  }
  return std::nullopt;
}

std::optional<std::u32string_view> CounterAfterNumber(std::string_view surface) {
  const std::u32string s = DecodeUtf8Text(surface);
  if (s.size() != 1) return std::nullopt;
  for (const Counter& c : kCounters)
    if (c.kanji == s[0]) return c.reading;
  return std::nullopt;
}

namespace {

// The days of the month and counts of days said with カ (ふつか to とおか,
// じゅうよっか, はつか, にじゅうよっか); the others are ニチ, and 1 stays so
// (イチニチ, and ツイタチ is written in kana by hand).
constexpr std::u32string_view kDaysSaidKa[] = {U"2", U"3", U"4", U"5", U"6", U"7", U"8",
                                               U"9", U"10", U"14", U"20", U"24"};
constexpr std::u32string_view kDayCounter = U"ニチ";

}  // namespace

std::optional<std::u32string> NativeDayCount(std::u32string_view number, std::u32string_view counterReading) {
  if (counterReading.substr(0, kDayCounter.size()) != kDayCounter) return std::nullopt;
  for (std::u32string_view day : kDaysSaidKa)
    if (number == day) return U"カ" + std::u32string(counterReading.substr(kDayCounter.size()));
  return std::nullopt;
}

}  // namespace kelmo
