#include "io/settings_file.h"

#include <array>
#include <tuple>
#include <utility>

#include "io/file_access.h"
#include "io/text_tokens.h"

namespace kelmo {
namespace {

// The numbers in file order, for reading (Settings) and writing (const).
// The colours go black, white, board, line, star, number: not the options
// dialog's order, but the one stored files have.
template <class S>
auto NumberFields(S& s) {
  auto& c = s.Colors;
  auto& p = s.PrintStrength;
  return std::array{&c.Black.r,  &c.Black.g,  &c.Black.b,
                    &c.White.r,  &c.White.g,  &c.White.b,
                    &c.Board.r,  &c.Board.g,  &c.Board.b,
                    &c.Line.r,   &c.Line.g,   &c.Line.b,
                    &c.Star.r,   &c.Star.g,   &c.Star.b,
                    &c.Number.r, &c.Number.g, &c.Number.b,
                    &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
                    &s.InkFontSize, &s.InkBold,
                    &s.PrintOffsetXIndex, &s.PrintOffsetYIndex,
                    &s.PrintScaleWhole, &s.PrintScaleFraction,
                    &s.PrintInkDisplay, &s.PrintFontSizeIndex};
}

// A dot key is its own byte as a one-letter word, as older copies write
// it. A cleared key, and a byte that cannot stand as a word (a blank or a
// control byte), are written in forms older copies read as '-' (the first
// letter of the word): "--" for no key, "-" and two hex digits for the byte.
constexpr char kNoKeyWord[] = "--";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool NeedsHexForm(unsigned char b) { return b <= 0x20 || b == 0x7F; }

void AppendKey(std::string& out, const std::string& key) {
  if (key.empty()) {
    out += kNoKeyWord;
    return;
  }
  const auto b = static_cast<unsigned char>(key[0]);
  if (!NeedsHexForm(b)) {
    out += key[0];
    return;
  }
  out += '-';
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 0xF];
}

int HexValue(char c) {
  for (int v = 0; v < 16; ++v)
    if (kHexDigits[v] == c || (v >= 10 && kHexDigits[v] + ('a' - 'A') == c)) return v;
  return -1;
}

std::string KeyFromWord(std::string_view word) {
  if (word == kNoKeyWord) return std::string();
  if (word.size() == 3 && word[0] == '-') {
    const int high = HexValue(word[1]), low = HexValue(word[2]);
    if (high >= 0 && low >= 0 && NeedsHexForm(static_cast<unsigned char>(high * 16 + low)))
      return std::string(1, static_cast<char>(high * 16 + low));
  }
  return std::string(1, word[0]);
}

}  // namespace

std::string FormatSettingsText(const Settings& s) {
  std::string out;
  for (const int* v : NumberFields(s)) {
    AppendInt(out, *v);
    out += ' ';
  }
  for (const std::string& key : s.DotKeys) {
    AppendKey(out, key);
    out += ' ';
  }
  return out;
}

void ReadSettingsText(std::string_view text, Settings& s) {
  TokenReader tokens(text);
  std::string_view word;
  for (int* v : NumberFields(s)) {
    if (!tokens.Peek(word) || !ParseInt(word, *v)) break;
    tokens.Next(word);
  }
  for (std::string& key : s.DotKeys) {
    if (!tokens.Next(word)) break;
    key = KeyFromWord(word);
  }
  RebuildDotKeysUpper(s);
}

SettingsFault FindSettingsFault(std::string_view text) {
  constexpr std::size_t kNumbers = std::tuple_size_v<decltype(NumberFields(std::declval<Settings&>()))>;
  TokenReader tokens(text);
  std::string_view word;
  std::size_t numbers = 0, keys = 0;
  while (numbers < kNumbers && tokens.Next(word)) {
    int value;
    if (ParseInt(word, value)) {
      ++numbers;
      continue;
    }
    const std::size_t sign = word[0] == '+' || word[0] == '-' ? 1 : 0;
    const bool digits = word.size() > sign && word.find_first_not_of("0123456789", sign) == std::string_view::npos;
    return digits ? SettingsFault::NumberTooLarge : SettingsFault::WordForNumber;
  }
  while (tokens.Next(word))
    if (++keys > Settings().DotKeys.size()) return SettingsFault::TooManyItems;
  return SettingsFault::None;
}

Message SettingsFaultMessage(SettingsFault fault) {
  // By SettingsFault, None first.
  static constexpr Phrase kFaults[] = {
      {"", ""},
      {"a number too large for a setting", "設定の値として大きすぎる数があります"},
      {"a word where a number belongs", "数のあるべきところに数でない語があります"},
      {"more items than a settings file holds", "設定ファイルより多くの項目があります"},
  };
  if (fault == SettingsFault::None) return Message();
  return Message(kFaults[static_cast<int>(fault)]);
}

bool ReadSettingsFile(const std::string& path, Settings& s, SettingsFault* fault, int* error) {
  std::string text;
  if (ReadWholeFile(path, text, kTextFileLimit, error) != ReadStatus::Ok) return false;
  ReadSettingsText(text, s);
  if (fault) *fault = FindSettingsFault(text);
  return true;
}

void MergeChangedSettings(const Settings& before, const Settings& after, Settings& into) {
  const auto was = NumberFields(before), now = NumberFields(after);
  const auto target = NumberFields(into);
  for (std::size_t k = 0; k < target.size(); ++k)
    if (*was[k] != *now[k]) *target[k] = *now[k];
  for (std::size_t k = 0; k < into.DotKeys.size(); ++k)
    if (before.DotKeys[k] != after.DotKeys[k]) into.DotKeys[k] = after.DotKeys[k];
  RebuildDotKeysUpper(into);
}

bool SameSettings(const Settings& a, const Settings& b) {
  return FormatSettingsText(a) == FormatSettingsText(b);
}

bool WriteSettingsFile(const std::string& path, const Settings& s) {
  return WriteFileAtomically(path, FormatSettingsText(s));
}

}  // namespace kelmo
