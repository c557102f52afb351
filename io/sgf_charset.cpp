/*
 * Finds out which encoding an SGF file's bytes are in and turns its values into UTF-8.
 * FindCharsetProperty reads the declared name and CharsetFromName maps it to an iconv name and a
 * byte layout; for files without one, IsValidUtf8, GuessedCharsets and TextLikelihood supply the
 * test, the candidates and a score to compare decodings by. CharacterLength works from the layout
 * alone, on raw bytes and without iconv, so text can be stepped over before it is decoded.
 * TextDecoder keeps one iconv descriptor open for many values and resets it before each.
 */
#include "io/sgf_charset.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>

#include "braille/fold.h"

namespace kelmo {
namespace {

struct CharsetAlias {
  std::string_view folded;  // lower case, without '-', '_' and spaces
  std::string_view iconv;
  ByteLayout layout;
};

// Only the incoming name is folded, so an entry must be spelled in folded form or it cannot match.
constexpr CharsetAlias kAliases[] = {
    {"utf8", "UTF-8", ByteLayout::Utf8},
    {"usascii", "UTF-8", ByteLayout::Utf8},
    {"ascii", "UTF-8", ByteLayout::Utf8},
    {"shiftjis", "CP932", ByteLayout::ShiftJis},
    {"sjis", "CP932", ByteLayout::ShiftJis},
    {"cp932", "CP932", ByteLayout::ShiftJis},
    {"windows31j", "CP932", ByteLayout::ShiftJis},
    {"ms932", "CP932", ByteLayout::ShiftJis},
    {"xsjis", "CP932", ByteLayout::ShiftJis},
    {"eucjp", "EUC-JP", ByteLayout::EucJp},
    {"xeucjp", "EUC-JP", ByteLayout::EucJp},
    {"gb2312", "GB18030", ByteLayout::Gb18030},
    {"gbk", "GB18030", ByteLayout::Gb18030},
    {"gb18030", "GB18030", ByteLayout::Gb18030},
    {"cp936", "GB18030", ByteLayout::Gb18030},
    {"euccn", "GB18030", ByteLayout::Gb18030},
    {"xgbk", "GB18030", ByteLayout::Gb18030},
    {"big5", "CP950", ByteLayout::Big5},
    {"cp950", "CP950", ByteLayout::Big5},
    {"euckr", "CP949", ByteLayout::Uhc},
    {"cp949", "CP949", ByteLayout::Uhc},
    {"ksc56011987", "CP949", ByteLayout::Uhc},
    {"iso88591", "ISO-8859-1", ByteLayout::Single},
    {"latin1", "ISO-8859-1", ByteLayout::Single},
};

struct ByteRange {
  uint8_t first;
  uint8_t last;
};

// The lead bytes of a double-byte layout and the bytes that may follow one.
struct DoubleByteRule {
  ByteLayout layout;
  ByteRange leads[2];
  ByteRange trails[3];
};

constexpr DoubleByteRule kDoubleByteRules[] = {
    {ByteLayout::ShiftJis, {{0x81, 0x9F}, {0xE0, 0xFC}}, {{0x40, 0x7E}, {0x80, 0xFC}, {0, 0}}},
    // A four-byte GB18030 character is two such pairs: lead, digit, lead, digit.
    {ByteLayout::Gb18030, {{0x81, 0xFE}, {0, 0}}, {{0x30, 0x39}, {0x40, 0x7E}, {0x80, 0xFE}}},
    {ByteLayout::Big5, {{0x81, 0xFE}, {0, 0}}, {{0x40, 0x7E}, {0xA1, 0xFE}, {0, 0}}},
    {ByteLayout::Uhc, {{0x81, 0xFE}, {0, 0}}, {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}},
};

template <std::size_t N>
bool InRanges(const ByteRange (&ranges)[N], uint8_t b) {
  // A range whose last is 0 is padding for a shorter list. Without that test a zero byte would
  // match {0, 0} and count as a trail byte.
  for (const ByteRange& r : ranges)
    if (r.last != 0 && b >= r.first && b <= r.last) return true;
  return false;
}

bool IsNameChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Characters of Go problem texts in Japanese, Chinese and Korean: a
// decoding that yields them is the likelier one.
constexpr std::string_view kGoCharacters[] = {
    "黒", "黑", "白", "先", "後", "后", "死", "活", "劫", "手", "目", "眼", "生", "殺", "杀", "吃",
    "提", "打", "断", "斷", "連", "连", "接", "扳", "立", "虎", "尖", "跳", "飛", "飞", "正", "解",
    "失", "敗", "败", "変", "变", "化", "図", "图", "圖", "題", "题", "問", "问", "棋", "子", "角",
    "辺", "边", "中", "下", "上", "左", "右", "做", "成", "功", "気", "气", "氣", "紧", "緊", "双",
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "第", "是", "的", "不", "好", "能",
    "否", "番", "净", "浄", "着", "狙", "筋", "石", "取", "劫", "应", "応", "攻", "守", "局", "参",
    "考", "失", "败", "误", "誤", "答", "这", "那", "在", "了", "有", "和", "可", "以", "也", "就",
    // Korean: the Go terms and the commonest syllables
    "흑", "백", "선", "후", "사", "활", "패", "수", "돌", "집", "귀", "변", "정", "답", "실", "이",
    "다", "는", "의", "에", "가", "고", "하", "지", "을", "를", "기", "서", "리", "로", "도", "어",
    "자", "한", "해", "있", "것", "나", "그", "니", "면", "잡", "살", "죽", "문", "제",
};

// Expects the bytes of exactly one character. The first match ends the search, so a character that
// stands in the list twice still counts once.
bool IsGoCharacter(std::string_view utf8) {
  for (std::string_view c : kGoCharacters)
    if (c == utf8) return true;
  return false;
}

struct CodeRange {
  char32_t first;
  char32_t last;
  int score;
};

// What a character counts towards its text being the text a problem holds.
constexpr CodeRange kLikelihood[] = {
    {0x3000, 0x303F, 2},    // CJK punctuation
    {0x3040, 0x30FF, 2},    // hiragana, katakana
    {0x4E00, 0x9FFF, 1},    // ideographs
    {0xFF01, 0xFF5E, 2},    // full-width forms
    {0x2460, 0x24FF, 1},    // circled numbers
    {0xE000, 0xF8FF, -3},   // private use
    {0x3400, 0x4DBF, -2},   // rare ideographs
    {0xF900, 0xFAFF, -2},   // compatibility ideographs
    {0x10000, 0x10FFFF, -3},
};

}  // namespace

std::string FindCharsetProperty(std::string_view bytes) {
  // Each candidate must stand at the start of a name and be followed by "[", with white space
  // allowed between; otherwise the search goes on behind it. In "LOCA[x]" the letter before "CA"
  // rules it out.
  for (std::size_t at = bytes.find("CA"); at != std::string_view::npos;
       at = bytes.find("CA", at + 2)) {
    // "CA" must be a whole property name, not the end of another one.
    if (at > 0 && IsNameChar(bytes[at - 1])) continue;
    std::size_t k = at + 2;
    while (k < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[k]))) ++k;
    if (k >= bytes.size() || bytes[k] != '[') continue;
    const std::size_t close = bytes.find(']', k + 1);
    // A value that is not closed counts as no charset given.
    if (close == std::string_view::npos) return "";
    std::string value(bytes.substr(k + 1, close - k - 1));
    // White space is dropped anywhere in the value, so a name broken over two lines still reads as
    // one: "Shift JIS" gives "ShiftJIS".
    value.erase(std::remove_if(value.begin(), value.end(),
                               [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                value.end());
    return value;
  }
  return "";
}

// Case, "-", "_" and spaces do not matter: "Shift_JIS" and "shift-jis" both fold to "shiftjis" and
// give CP932.
SgfCharset CharsetFromName(std::string_view sgfName) {
  std::string folded;
  for (char c : sgfName)
    if (c != '-' && c != '_' && c != ' ')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const CharsetAlias& a : kAliases)
    if (a.folded == folded) return {std::string(a.iconv), a.layout};
  // The name goes on unfolded because iconv may know it under that spelling; TextDecoder::Known
  // tells whether it does.
  return {std::string(sgfName), ByteLayout::Utf8};
}

const std::vector<SgfCharset>& GuessedCharsets() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<SgfCharset> kGuessed = {
      {"CP932", ByteLayout::ShiftJis},
      {"GB18030", ByteLayout::Gb18030},
      {"CP950", ByteLayout::Big5},
      {"CP949", ByteLayout::Uhc},
  };
  return kGuessed;
}

// at must lie inside bytes. Broken or cut-off characters give a shorter length instead of an
// error, and the length does not run past the end of bytes. In ShiftJis the bytes 95 5C are one
// character of length 2, so that 5C is not taken for a backslash.
std::size_t CharacterLength(ByteLayout layout, std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(bytes[k]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  const std::size_t left = bytes.size() - at;
  switch (layout) {
    case ByteLayout::Single: return 1;
    case ByteLayout::Utf8: {
      // Takes the lead byte and up to three continuation bytes without checking that the lead asks
      // for that many. An ASCII byte ends the character, so a "]" after a broken one is still
      // seen.
      std::size_t n = 1;
      while (n < 4 && n < left && (byte(at + n) & 0xC0) == 0x80) ++n;
      return n;
    }
    case ByteLayout::EucJp: {
      // 0x8F opens a three-byte character, other leads a two-byte one. A trail byte outside A1..FE
      // ends it early.
      const std::size_t want = lead == 0x8F ? 3 : 2;
      std::size_t n = 1;
      while (n < want && n < left && byte(at + n) >= 0xA1 && byte(at + n) <= 0xFE) ++n;
      return n;
    }
    case ByteLayout::ShiftJis:
    case ByteLayout::Gb18030:
    case ByteLayout::Big5:
    case ByteLayout::Uhc:
      // Both bytes must fit the rule; otherwise the lead counts as a character alone. That also
      // covers one-byte half-width kana in ShiftJis: B1 is in no lead range and gives 1.
      for (const DoubleByteRule& rule : kDoubleByteRules)
        if (rule.layout == layout)
          return InRanges(rule.leads, lead) && left > 1 && InRanges(rule.trails, byte(at + 1)) ? 2 : 1;
      break;
  }
  return 1;
}

// Stops at the first bad sequence. Empty and pure ASCII input count as valid.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (DecodeUtf8(bytes, pos) == kBadUtf8) return false;
  }
  return true;
}

// iconv_open reports failure as (iconv_t)-1, not as null. known_ is worked out from cd_, so cd_
// must stay declared before it in the class.
TextDecoder::TextDecoder(const std::string& iconvName)
    : cd_(iconv_open("UTF-8", iconvName.c_str())), known_(cd_ != reinterpret_cast<iconv_t>(-1)) {}

TextDecoder::~TextDecoder() {
  if (known_) iconv_close(static_cast<iconv_t>(cd_));
}

bool TextDecoder::Decode(std::string_view bytes, std::string& out) {
  if (!known_) return false;
  iconv_t cd = static_cast<iconv_t>(cd_);
  // Without the reset, shift state left by an earlier value, perhaps one that failed halfway,
  // could change how this one reads.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each value
  const std::size_t before = out.size();
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  // iconv moves in and inLeft on as it converts, so each round continues where the last stopped.
  // Text longer than the buffer takes several rounds, and empty input appends nothing and
  // succeeds.
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    // E2BIG only means that the buffer is full: what it holds has been appended and the next round
    // goes on. Any other error takes back everything this call added, so out does not end in half
    // a value.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // EILSEQ, or a character cut off by the end of the value.
      out.resize(before);
      return false;
    }
  }
  return true;
}

// ASCII scores nothing, as it reads alike in the candidate charsets. 黒先で gives 3 + 3 + 2 = 8: two
// listed characters and one hiragana. Scores add up per character, so they compare decodings of
// the same bytes, not texts of different length.
int TextLikelihood(std::string_view utf8) {
  int score = 0, hangul = 0, halfWidthKana = 0;
  bool ideographs = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t at = pos;
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c < 0x80) continue;
    const bool common = IsGoCharacter(utf8.substr(at, pos - at));
    if (c >= 0xAC00 && c <= 0xD7A3) {
      hangul += common ? 3 : 1;
      continue;
    }
    if (c >= 0xFF61 && c <= 0xFF9F) {
      ++halfWidthKana;
      continue;
    }
    // Must come before the branch for listed characters, which leaves the round early; otherwise a
    // text whose ideographs are all listed would seem to have none.
    ideographs = ideographs || (c >= 0x4E00 && c <= 0x9FFF);
    if (common) {
      score += 3;
      continue;
    }
    // Holds for a character in none of the ranges. The ranges do not overlap, so their order does
    // not affect the score.
    int s = -1;  // Latin, Greek, Cyrillic, box drawing: not what problems hold
    for (const CodeRange& r : kLikelihood)
      if (c >= r.first && c <= r.last) {
        s = r.score;
        break;
      }
    score += s;
  }
  // Korean text and older Japanese text in half-width kana hold no
  // ideographs; a Chinese text read as either mixes them in.
  const int unmixed = hangul + halfWidthKana;
  // Four half-width kana alone score 4; beside one listed ideograph they score 3 - 4 = -1.
  return score + (ideographs ? -unmixed : unmixed);
}

}  // namespace kelmo
