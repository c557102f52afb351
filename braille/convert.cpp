#include "braille/convert.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "braille/fold.h"

namespace kelmo {
namespace {

// The cells one rule emits: at most four. count 0 emits nothing.
struct Cells {
  unsigned char count = 0;
  unsigned char cell[4] = {};
};

// "246 25 25 135" -> four cells; "0" is the blank cell; "" is nothing.
constexpr Cells ParseCells(std::string_view dots) {
  Cells out;
  bool open = false;
  unsigned char cell = 0;
  for (std::size_t k = 0; k <= dots.size(); ++k) {
    const char ch = k < dots.size() ? dots[k] : ' ';
    if (ch == ' ') {
      if (open) out.cell[out.count++] = cell;
      open = false;
      cell = 0;
    } else if (ch >= '1' && ch <= '6') {
      cell |= static_cast<unsigned char>(1 << (ch - '1'));
      open = true;
    } else if (ch == '0') {
      open = true;
    } else {
      throw "dot numbers are 0 to 6";
    }
  }
  return out;
}

// Tables name characters as UTF-8 (ASCII or half-width katakana); the
// scanner sees their converter bytes.
struct Key {
  unsigned char len = 0;
  unsigned char b[2] = {};
};

constexpr Key ToKey(std::string_view utf8) {
  Key key;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int b = ConverterByteOf(DecodeUtf8(utf8, pos));
    if (b < 0 || key.len == 2) throw "not a short run of converter characters";
    key.b[key.len++] = static_cast<unsigned char>(b);
  }
  return key;
}

constexpr unsigned char ByteOf(std::string_view utf8) {
  const Key key = ToKey(utf8);
  if (key.len != 1) throw "one character expected";
  return key.b[0];
}

constexpr unsigned char kFirstKana = 0xA6;  // ｦ
constexpr unsigned char kLastKana = 0xDD;   // ﾝ
constexpr unsigned char kFirstSmall = 0xA7; // ｧ
constexpr unsigned char kSmallYa = 0xAC;    // ｬ
constexpr unsigned char kLastSmall = 0xAE;  // ｮ
constexpr unsigned char kVoicedMark = 0xDE; // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ
constexpr int kKanaCount = kLastKana - kFirstKana + 1;
constexpr int kSmallCount = kLastSmall - kFirstSmall + 1;

constexpr Cells kNumberSign = ParseCells("3456");
constexpr Cells kFullStop = ParseCells("256");       // "." not after a digit
constexpr Cells kLetterQuestion = ParseCells("236"); // "?" after a letter
constexpr Cells kVoicedSign = ParseCells("5");
constexpr Cells kSemiVoicedSign = ParseCells("6");

struct Single {
  std::string_view ch;
  std::string_view dots;
};

// A character by itself. Upper-case letters read as lower case (no capital
// sign; the user types "@6@" for it). A small kana that makes no sound with
// the kana before it is written as its full-size kana (ねぇ ネエ).
constexpr Single kSingles[] = {
    {" ", "0"}, {"!", "235"}, {"\"", "236"}, {"#", "3456"}, {"$", "56"},
    {"%", "56 1234"}, {"&", "56 12346"}, {"'", "3"}, {"(", "2356"},
    {")", "2356"}, {"*", "16"}, {"+", "26"}, {",", "2"}, {"-", "35"},
    {".", "2"}, {"/", "34"}, {":", "25"}, {";", "23"}, {"=", "25 25"},
    {"?", "26"},
    {"0", "245"}, {"1", "1"}, {"2", "12"}, {"3", "14"}, {"4", "145"},
    {"5", "15"}, {"6", "124"}, {"7", "1245"}, {"8", "125"}, {"9", "24"},
    {"[", "5 2356"}, {"]", "2356 2"}, {"^", "45"}, {"_", "36"}, {"`", "4"},
    {"{", "236"}, {"|", "0"}, {"}", "356"}, {"~", "36 36"},
    {"a", "1"}, {"b", "12"}, {"c", "14"}, {"d", "145"}, {"e", "15"},
    {"f", "124"}, {"g", "1245"}, {"h", "125"}, {"i", "24"}, {"j", "245"},
    {"k", "13"}, {"l", "123"}, {"m", "134"}, {"n", "1345"}, {"o", "135"},
    {"p", "1234"}, {"q", "12345"}, {"r", "1235"}, {"s", "234"},
    {"t", "2345"}, {"u", "136"}, {"v", "1236"}, {"w", "2456"},
    {"x", "1346"}, {"y", "13456"}, {"z", "1356"},
    {"｡", "256"}, {"｢", "36"}, {"｣", "36"}, {"､", "56"}, {"･", "5"},
    {"ｱ", "1"}, {"ｲ", "12"}, {"ｳ", "14"}, {"ｴ", "124"}, {"ｵ", "24"},
    {"ｶ", "16"}, {"ｷ", "126"}, {"ｸ", "146"}, {"ｹ", "1246"}, {"ｺ", "246"},
    {"ｻ", "156"}, {"ｼ", "1256"}, {"ｽ", "1456"}, {"ｾ", "12456"}, {"ｿ", "2456"},
    {"ﾀ", "135"}, {"ﾁ", "1235"}, {"ﾂ", "1345"}, {"ﾃ", "12345"}, {"ﾄ", "2345"},
    {"ﾅ", "13"}, {"ﾆ", "123"}, {"ﾇ", "134"}, {"ﾈ", "1234"}, {"ﾉ", "234"},
    {"ﾊ", "136"}, {"ﾋ", "1236"}, {"ﾌ", "1346"}, {"ﾍ", "12346"}, {"ﾎ", "2346"},
    {"ﾏ", "1356"}, {"ﾐ", "12356"}, {"ﾑ", "13456"}, {"ﾒ", "123456"}, {"ﾓ", "23456"},
    {"ﾔ", "34"}, {"ﾕ", "346"}, {"ﾖ", "345"},
    {"ﾗ", "15"}, {"ﾘ", "125"}, {"ﾙ", "145"}, {"ﾚ", "1245"}, {"ﾛ", "245"},
    {"ﾜ", "3"}, {"ｦ", "35"}, {"ﾝ", "356"}, {"ｯ", "2"}, {"ｰ", "25"},
    {"ｧ", "1"}, {"ｨ", "12"}, {"ｩ", "14"}, {"ｪ", "124"}, {"ｫ", "24"},
    {"ｬ", "34"}, {"ｭ", "346"}, {"ｮ", "345"},
};

constexpr std::array<Cells, 256> BuildSingles() {
  std::array<Cells, 256> t{};
  for (const Single& s : kSingles) {
    const unsigned char b = ByteOf(s.ch);
    t[b] = ParseCells(s.dots);
    if (b >= 'a' && b <= 'z') t[b - 'a' + 'A'] = t[b];
  }
  return t;
}
constexpr std::array<Cells, 256> kSingleCells = BuildSingles();

// A kana followed by a small kana, columns ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ: the special and
// contracted sounds of the braille rules. "" (and every kana not listed) is no
// sound of its own: the kana is written, then the small kana full size.
struct PairRow {
  std::string_view kana;
  std::string_view dots[kSmallCount];
};

constexpr PairRow kContractedRows[] = {
    {"ｲ", {"", "", "", "4 124", "", "", "", ""}},
    {"ｳ", {"", "26 12", "", "26 124", "26 24", "", "", ""}},
    {"ｷ", {"", "", "", "4 1246", "", "4 16", "4 146", "4 246"}},
    {"ｸ", {"26 16", "26 126", "", "26 1246", "26 246", "", "", ""}},
    {"ｼ", {"", "", "", "4 12456", "", "4 156", "4 1456", "4 2456"}},
    {"ｽ", {"", "4 1256", "", "", "", "", "", ""}},
    {"ﾁ", {"", "", "", "4 12345", "", "4 135", "4 1345", "4 2345"}},
    {"ﾂ", {"26 135", "26 1235", "", "26 12345", "26 2345", "", "", ""}},
    {"ﾃ", {"", "4 1235", "", "", "", "", "46 1345", ""}},
    {"ﾄ", {"", "", "26 1345", "", "", "", "", ""}},
    {"ﾆ", {"", "", "", "4 1234", "", "4 13", "4 134", "4 234"}},
    {"ﾋ", {"", "", "", "4 12346", "", "4 136", "4 1346", "4 2346"}},
    {"ﾌ", {"26 136", "26 1236", "", "26 12346", "26 2346", "", "46 346", "46 345"}},
    {"ﾐ", {"", "", "", "", "", "4 1356", "4 13456", "4 23456"}},
    {"ﾘ", {"", "", "", "", "", "4 15", "4 145", "4 245"}},
};

// The same after kana + ﾞ.
constexpr PairRow kVoicedContractedRows[] = {
    {"ｳ", {"256 136", "256 1236", "", "256 12346", "256 2346", "", "456 346", "456 345"}},
    {"ｷ", {"", "", "", "", "", "45 16", "45 146", "45 246"}},
    {"ｸ", {"256 16", "256 126", "", "256 1246", "256 246", "", "", ""}},
    {"ｼ", {"", "", "", "45 12456", "", "45 156", "45 1456", "45 2456"}},
    {"ｽ", {"", "45 1256", "", "", "", "", "", ""}},
    {"ﾁ", {"", "", "", "", "", "45 135", "45 1345", "45 2345"}},
    {"ﾃ", {"", "45 1235", "", "", "", "", "456 1345", ""}},
    {"ﾄ", {"", "", "256 1345", "", "", "", "", ""}},
    {"ﾋ", {"", "", "", "", "", "45 136", "45 1346", "45 2346"}},
};

using PairTable = std::array<std::array<Cells, kSmallCount>, kKanaCount>;

template <std::size_t N>
constexpr PairTable BuildPairs(const PairRow (&rows)[N]) {
  PairTable t{};
  for (const PairRow& row : rows)
    for (int k = 0; k < kSmallCount; ++k)
      t[ByteOf(row.kana) - kFirstKana][k] = ParseCells(row.dots[k]);
  return t;
}
constexpr PairTable kContracted = BuildPairs(kContractedRows);
constexpr PairTable kVoicedContracted = BuildPairs(kVoicedContractedRows);

// Any kana + ﾟ + ｬ ｭ ｮ: the kana itself does not matter (ﾋﾟｬ ﾋﾟｭ ﾋﾟｮ).
constexpr Cells kSemiVoicedContracted[] = {
    ParseCells("46 136"), ParseCells("46 1346"), ParseCells("46 2346")};

// Notations that start with a lead character and look at what follows. For
// each lead the first entry whose follow matches wins, so longer follows come
// first and the last entry (empty follow) is what the lead does otherwise.
struct Notation {
  char lead;
  Key follow;
  Cells cells;
};

constexpr Notation N(char lead, std::string_view follow, std::string_view dots) {
  return {lead, ToKey(follow), ParseCells(dots)};
}

constexpr Notation kNotations[] = {
    N('<', "=", "235 235"),
    N('<', "", "5 36"),
    N('>', "=", "256 256"),
    N('>', "", "36 2"),
    // Brackets and dashes: one or two backslashes (the yen key) choose the form.
    N('\\', "\\｢", "56 3"),
    N('\\', "\\｣", "6 23"),
    N('\\', "\\(", "5 2356"),
    N('\\', "\\)", "2356 2"),
    N('\\', "\\<", "56 36 36"),
    N('\\', "\\>", "36 36 23"),
    N('\\', "\\", "0 0"),
    N('\\', "｢", "56 36"),
    N('\\', "｣", "36 23"),
    N('\\', "(", "56 2356"),
    N('\\', ")", "2356 23"),
    N('\\', "<", "5 36 36"),
    N('\\', ">", "36 36 2"),
    N('\\', "-", "35"),
    N('\\', "ｰ", "35"),
    N('\\', "", "0"),
    // Symbols without a key. "@" + dots 1-6 is the arbitrary cell, read apart.
    N('@', ".", "2 2 2"),
    N('@', "｡", "2 2 2"),
    N('@', "<", "246 25 25"),
    N('@', ">", "25 25 135"),
    N('@', "*", "35 35"),
    N('@', ":", "56 23"),
    N('@', "\"", "356"),
    N('@', "^", "45"),
    N('@', "_", "36 36"),
    N('@', "-@", "246 25 25 135"),
    N('@', "ｰ@", "246 25 25 135"),
    N('@', "-", "0 0"),
    N('@', "ｰ", "0 0"),
    N('@', "@*", "26 26"),
    N('@', "@1", "6 36"),
    N('@', "@2", "5 2"),
    N('@', "@_", "6 3"),
    N('@', "@", "0 0"),
    N('@', "", "0"),
};

constexpr bool EachLeadEndsWithItsFallback() {
  constexpr std::size_t n = std::size(kNotations);
  for (std::size_t k = 0; k < n; ++k) {
    const bool last = k + 1 == n || kNotations[k + 1].lead != kNotations[k].lead;
    if (last != (kNotations[k].follow.len == 0)) return false;
  }
  return true;
}
static_assert(EachLeadEndsWithItsFallback(), "a lead's entries are together and end with an empty follow");

// Index of each lead's first notation; -1 for bytes that lead none.
constexpr std::array<signed char, 256> BuildNotationStart() {
  std::array<signed char, 256> t{};
  for (signed char& v : t) v = -1;
  for (std::size_t k = std::size(kNotations); k-- > 0;)
    t[static_cast<unsigned char>(kNotations[k].lead)] = static_cast<signed char>(k);
  return t;
}
constexpr std::array<signed char, 256> kNotationStart = BuildNotationStart();

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsDot(unsigned char c) { return c >= '1' && c <= '6'; }
constexpr bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsSmallKana(unsigned char c) { return c >= kFirstSmall && c <= kLastSmall; }

// The text with look-ahead that reads NUL at and past its end.
struct Text {
  const unsigned char* s;
  int n;
  unsigned char At(int j) const { return j < n ? s[j] : 0; }
};

void Put(PendingBuffer& out, unsigned char cell) {
  if (out.PendingCount == kPendingCapacity) {
    out.Overflow = true;
    return;
  }
  out.PendingCells[out.PendingCount++] = cell;
}

void Emit(PendingBuffer& out, const Cells& cells) {
  for (int k = 0; k < cells.count; ++k) Put(out, cells.cell[k]);
}

// Each Convert* emits the cells for the character at i and returns how many
// bytes after it were consumed.

int ConvertKana(const Text& t, int i, PendingBuffer& out) {
  const unsigned char c = t.s[i];
  const unsigned char next = t.At(i + 1);
  const unsigned char after = t.At(i + 2);
  const int kana = c - kFirstKana;
  // A pair or triple that makes no sound of its own leaves the small kana
  // to be written by itself, full size.
  if (IsSmallKana(next)) {
    const Cells& sound = kContracted[kana][next - kFirstSmall];
    Emit(out, sound.count ? sound : kSingleCells[c]);
    return sound.count ? 1 : 0;
  }
  if (next == kVoicedMark) {
    if (IsSmallKana(after) && kVoicedContracted[kana][after - kFirstSmall].count) {
      Emit(out, kVoicedContracted[kana][after - kFirstSmall]);
      return 2;
    }
    Emit(out, kVoicedSign);
    Emit(out, kSingleCells[c]);
    return 1;
  }
  if (next == kSemiVoicedMark) {
    if (after >= kSmallYa && after <= kLastSmall) {
      Emit(out, kSemiVoicedContracted[after - kSmallYa]);
      return 2;
    }
    Emit(out, kSemiVoicedSign);
    Emit(out, kSingleCells[c]);
    return 1;
  }
  Emit(out, kSingleCells[c]);
  return 0;
}

// "@" dots "@": the digits 1-6 up to the closing "@" raise their dots;
// anything else between is skipped. Unclosed, it runs to the end of the text.
int ConvertArbitraryCell(const Text& t, int i, PendingBuffer& out) {
  unsigned char cell = 0;
  int j = i + 1;
  for (; j < t.n && t.s[j] != '@'; ++j)
    if (IsDot(t.s[j])) cell |= static_cast<unsigned char>(1 << (t.s[j] - '1'));
  Put(out, cell);
  return (j < t.n ? j : t.n - 1) - i;
}

int ConvertNotation(const Text& t, int i, int first, PendingBuffer& out) {
  for (std::size_t k = static_cast<std::size_t>(first);; ++k) {
    const Key& f = kNotations[k].follow;
    bool match = true;
    for (int m = 0; m < f.len && match; ++m) match = i + 1 + m < t.n && t.s[i + 1 + m] == f.b[m];
    if (match) {
      Emit(out, kNotations[k].cells);
      return f.len;
    }
  }
}

int ConvertAt(const Text& t, int i, PendingBuffer& out) {
  const unsigned char c = t.s[i];
  if (c >= kFirstKana && c <= kLastKana) return ConvertKana(t, i, out);
  if (c == '@' && IsDot(t.At(i + 1))) return ConvertArbitraryCell(t, i, out);
  if (kNotationStart[c] >= 0) return ConvertNotation(t, i, kNotationStart[c], out);
  const unsigned char before = i > 0 ? t.s[i - 1] : 0;
  // A number sign opens each run of digits, unless "#" or "." already did.
  if (IsDigit(c) && !IsDigit(before) && before != '#' && before != '.') Emit(out, kNumberSign);
  if (c == '.' && i > 0 && !IsDigit(before))
    Emit(out, kFullStop);
  else if (c == '?' && IsLetter(before))
    Emit(out, kLetterQuestion);
  else if (kSingleCells[c].count)
    Emit(out, kSingleCells[c]);
  else
    out.Unwritten[out.UnwrittenCount++] = c;  // at most one a byte of the text
  return 0;
}

}  // namespace

void ConvertToBraille(const unsigned char* text, int n, PendingBuffer& out) {
  out.PendingCount = 0;
  out.UnwrittenCount = 0;
  out.Overflow = n > kInputTextCapacity;
  if (out.Overflow || text == nullptr) return;
  const Text t{text, n};
  for (int i = 0; i < n && !out.Overflow;) i += 1 + ConvertAt(t, i, out);
}

void ConvertToBraille(std::string_view text, PendingBuffer& out) {
  const int n = text.size() > static_cast<std::size_t>(kInputTextCapacity)
                    ? kInputTextCapacity + 1
                    : static_cast<int>(text.size());
  ConvertToBraille(reinterpret_cast<const unsigned char*>(text.data()), n, out);
}

}  // namespace kelmo
