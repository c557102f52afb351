// Code-point level facts about katakana that the reading step needs.
#pragma once

#include <string>
#include <string_view>

#include "braille/utf8.h"

namespace kelmo {

constexpr char32_t kLongVowelMark = U'ー';

constexpr bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == kLongVowelMark; }
constexpr bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
// Small kana share the mora of the kana before them.
constexpr bool IsSmallKana(char32_t c) {
  return c == U'ァ' || c == U'ィ' || c == U'ゥ' || c == U'ェ' || c == U'ォ' || c == U'ャ' ||
         c == U'ュ' || c == U'ョ' || c == U'ヮ';
}
constexpr bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Full-width letters and digits as ASCII; anything else unchanged.
constexpr char32_t Narrow(char32_t c) {
  return (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ') || (c >= U'０' && c <= U'９') ? c - 0xFEE0 : c;
}
constexpr char32_t ToKatakana(char32_t c) { return IsHiragana(c) ? c + 0x60 : c; }

// The vowel a kana ends in: 'a', 'i', 'u', 'e', 'o', or 0 for ン, ッ, ー and
// anything that is not a kana.
char VowelOf(char32_t katakana);

// Morae of a katakana text: every kana but the small ones, ッ, ン and ー
// included; digits and letters count one each.
int MoraCount(std::u32string_view kana);

// The line as the analyser reads it best: half-width katakana full-width
// with their marks composed (ｶﾞｯｺｳ -> ガッコウ, as the romaji method types),
// the ideographic space and line ends as plain spaces.
std::string PrepareForAnalysis(std::string_view utf8);

}  // namespace kelmo
