/*
 * Normalises a line for the analyser and answers questions of sound about katakana, from constant
 * tables and with no state between calls. PrepareForAnalysis makes one pass over the code points,
 * where a voicing mark may rewrite the character already written. VowelOf and MoraCount are
 * independent of that pass and expect katakana, since hiragana is in no vowel row.
 */
#include "braille/kana.h"

namespace kelmo {
namespace {

struct VowelRow {
  char vowel;
  std::u32string_view kana;
};

constexpr VowelRow kVowelRows[] = {
    {'a', U"アァカガサザタダナハバパマヤャラワヮヵ"},
    {'i', U"イィキギシジチヂニヒビピミリヰ"},
    {'u', U"ウゥクグスズツヅヌフブプムユュルヴ"},
    {'e', U"エェケゲセゼテデネヘベペメレヱヶ"},
    {'o', U"オォコゴソゾトドノホボポモヨョロヲ"},
};

// U+FF61 to U+FF9D in their full-width forms.
constexpr std::u32string_view kHalfWidthForms =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kHalfVoicedMark = 0xFF9E;
constexpr char32_t kHalfSemiVoicedMark = 0xFF9F;

// The voiced or semi-voiced form of a full-width kana, or 0 when it has none.
char32_t Voiced(char32_t kana, bool semi) {
  // ヴ does not follow ウ in the code chart, so the step of one below would give ェ.
  if (kana == U'ウ' && !semi) return U'ヴ';
  const std::u32string_view voiceable = semi ? U"ハヒフヘホ" : U"カキクケコサシスセソタチツテトハヒフヘホ";
  if (voiceable.find(kana) == std::u32string_view::npos) return 0;
  // ガ follows カ, and パ follows バ, in the code chart.
  return kana + (semi ? 2 : 1);
}

}  // namespace

std::string PrepareForAnalysis(std::string_view utf8) {
  std::u32string text = DecodeUtf8Text(utf8);
  std::u32string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c == U'\u3000' || c == U'\r' || c == U'\n' || c == U'\0') {
      out.push_back(U' ');
    } else if (c >= kFirstHalfWidth && c < kFirstHalfWidth + kHalfWidthForms.size()) {
      // The table is indexed by distance from U+FF61, so its order matters: ｶ (U+FF76) is entry
      // 21, カ.
      out.push_back(kHalfWidthForms[c - kFirstHalfWidth]);
    } else if ((c == kHalfVoicedMark || c == kHalfSemiVoicedMark) && !out.empty() &&
               Voiced(out.back(), c == kHalfSemiVoicedMark)) {
      // The base may also have been full-width in the input: カ followed by ﾞ becomes ガ too.
      out.back() = Voiced(out.back(), c == kHalfSemiVoicedMark);
    } else if (c == kHalfVoicedMark || c == kHalfSemiVoicedMark) {
      // A mark with nothing to voice, as at the line's start or after ア, stays as a character of
      // its own.
      out.push_back(c == kHalfVoicedMark ? U'゛' : U'゜');
    } else {
      out.push_back(c);
    }
  }
  return EncodeUtf8(out);
}

char VowelOf(char32_t katakana) {
  for (const VowelRow& row : kVowelRows)
    if (row.kana.find(katakana) != std::u32string_view::npos) return row.vowel;
  return 0;
}

int MoraCount(std::u32string_view kana) {
  int n = 0;
  // トーキョー gives 4: ト, ー, キ and ー count, ョ does not.
  for (char32_t c : kana)
    if (!IsSmallKana(c) && c != U' ') ++n;
  return n;
}

}  // namespace kelmo
