#include "braille/fold.h"

#include <array>

#include "braille/utf8.h"

namespace kelmo {
namespace {

// Runs of code points that fold by a fixed offset.
struct ShiftedRange {
  char32_t first;
  char32_t last;
  char32_t to;  // what first becomes
};

constexpr ShiftedRange kShifted[] = {
    {0xFF01, 0xFF5E, 0x21},  // full-width ASCII
    {0x00A5, 0x00A5, 0x5C},  // yen sign: the yen key, read as the backslash
    {0xFFE5, 0xFFE5, 0x5C},  // full-width yen sign
};

// Each entry: a character of the U+3000 block, then its half-width form.
// A hiragana entry serves the katakana 0x60 above it as well.
constexpr std::string_view kKanaFolds[] = {
    "\u3000 ", "、､", "。｡", "「｢", "」｣", "・･", "ーｰ",
    "゛ﾞ", "゜ﾟ", "\u3099ﾞ", "\u309Aﾟ",  // spacing and combining marks
    "ぁｧ", "あｱ", "ぃｨ", "いｲ", "ぅｩ", "うｳ", "ぇｪ", "えｴ", "ぉｫ", "おｵ",
    "かｶ", "がｶﾞ", "きｷ", "ぎｷﾞ", "くｸ", "ぐｸﾞ", "けｹ", "げｹﾞ", "こｺ", "ごｺﾞ",
    "さｻ", "ざｻﾞ", "しｼ", "じｼﾞ", "すｽ", "ずｽﾞ", "せｾ", "ぜｾﾞ", "そｿ", "ぞｿﾞ",
    "たﾀ", "だﾀﾞ", "ちﾁ", "ぢﾁﾞ", "っｯ", "つﾂ", "づﾂﾞ", "てﾃ", "でﾃﾞ", "とﾄ", "どﾄﾞ",
    "なﾅ", "にﾆ", "ぬﾇ", "ねﾈ", "のﾉ",
    "はﾊ", "ばﾊﾞ", "ぱﾊﾟ", "ひﾋ", "びﾋﾞ", "ぴﾋﾟ", "ふﾌ", "ぶﾌﾞ", "ぷﾌﾟ",
    "へﾍ", "べﾍﾞ", "ぺﾍﾟ", "ほﾎ", "ぼﾎﾞ", "ぽﾎﾟ",
    "まﾏ", "みﾐ", "むﾑ", "めﾒ", "もﾓ",
    "ゃｬ", "やﾔ", "ゅｭ", "ゆﾕ", "ょｮ", "よﾖ",
    "らﾗ", "りﾘ", "るﾙ", "れﾚ", "ろﾛ",
    // No half-width small wa, wi or we: the nearest plain kana.
    "ゎﾜ", "わﾜ", "ゐｲ", "ゑｴ", "をｦ", "んﾝ", "ゔｳﾞ", "ゕｶ", "ゖｹ",
    "ヷﾜﾞ", "ヸｲﾞ", "ヹｴﾞ", "ヺｦﾞ",
};

constexpr char32_t kBlock = 0x3000;
constexpr char32_t kHiragana = 0x3041;
constexpr char32_t kLastHiragana = 0x3096;
constexpr char32_t kKatakanaOffset = 0x60;

struct Folded {
  unsigned char len = 0;
  char bytes[2] = {};
};

constexpr std::array<Folded, 256> BuildKanaFolds() {
  std::array<Folded, 256> t{};
  for (std::string_view entry : kKanaFolds) {
    std::size_t pos = 0;
    const char32_t from = DecodeUtf8(entry, pos);
    if (from < kBlock || from >= kBlock + 256) throw "outside the U+3000 block";
    Folded f;
    while (pos < entry.size()) {
      const int b = ConverterByteOf(DecodeUtf8(entry, pos));
      if (b < 0 || f.len == 2) throw "not one or two converter characters";
      f.bytes[f.len++] = static_cast<char>(b);
    }
    t[from - kBlock] = f;
    if (from >= kHiragana && from <= kLastHiragana) t[from + kKatakanaOffset - kBlock] = f;
  }
  return t;
}
constexpr std::array<Folded, 256> kBlockFolds = BuildKanaFolds();

}  // namespace

std::string CharacterOfConverterByte(unsigned char b) {
  std::string out;
  AppendUtf8(out, b >= 0xA1 && b <= 0xDF ? char32_t{0xFF61} + (b - 0xA1) : char32_t{b});
  return out;
}

std::string FoldToConverterBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, pos);
    const int direct = ConverterByteOf(cp);
    if (direct >= 0) {
      out.push_back(static_cast<char>(direct));
    } else if (cp >= kBlock && cp < kBlock + 256) {
      const Folded& f = kBlockFolds[cp - kBlock];
      out.append(f.bytes, f.len);
    } else {
      for (const ShiftedRange& r : kShifted)
        if (cp >= r.first && cp <= r.last) out.push_back(static_cast<char>(cp - r.first + r.to));
    }
  }
  return out;
}

}  // namespace kelmo
