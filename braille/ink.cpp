/*
 * Turns the braille cells of a diagram into readable text, as kana or Latin letters, sent piece by
 * piece to an InkSink. CellIndex first sorts the cells by row and column, because the meaning of a
 * cell depends on its neighbours: a mark before it changes a kana, and a number sign turns the
 * cells after it into digits. TranslateInk walks that order, looks patterns up in tables built at
 * compile time, and hands cells without a reading to InkDots. KanaOfCells sends a bare run of
 * cells through the same walk and keeps just the text.
 */
#include "braille/ink.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

namespace kelmo {
namespace {

constexpr int kPatternCount = 64;
constexpr int kNumberSign = 60;  // 3456
constexpr int kSheetLast = kPictureSize - 1;

// 1456 -> dots 1, 4, 5 and 6; lets the tables read like braille notation.
constexpr int Dots(int notation) {
  // Digits are taken from the right: 145 sets bits 4, 3 and 0, giving 16 + 8 + 1 = 25. Each digit
  // must be 1 to 6, as a 0 would shift by -1.
  int pattern = 0;
  for (; notation > 0; notation /= 10) pattern |= 1 << (notation % 10 - 1);
  return pattern;
}

// Pattern -> row of a table, -1 for none.
using PatternIndex = std::array<signed char, kPatternCount>;

// Inverts a table so that a lookup is one array read. If two rows had the same cell the later
// would win, and row numbers must fit a signed char. A cell outside 0 to 63 in a constexpr table
// stops the build.
template <typename Row, std::size_t N, typename CellOf>
constexpr PatternIndex IndexByPattern(const Row (&rows)[N], CellOf cell_of) {
  PatternIndex index{};
  for (signed char& row : index) row = -1;
  for (std::size_t r = 0; r < N; ++r) index[cell_of(rows[r])] = static_cast<signed char>(r);
  return index;
}

// Out-of-range patterns come from hand-edited files: they have no row.
int RowOf(const PatternIndex& index, int pattern) {
  return pattern >= 0 && pattern < kPatternCount ? index[pattern] : -1;
}

constexpr int Identity(int cell) { return cell; }

// Digits after the number sign, in both displays.
constexpr std::u16string_view kDigitText = u"０１２３４５６７８９";
// The row found is also the position in kDigitText, so DigitPatterns must run in the order 0 to 9.
constexpr PatternIndex kDigitOf = IndexByPattern(DigitPatterns, Identity);

constexpr std::u16string_view kLetterText = u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
constexpr int kLetterCells[] = {
    Dots(1),    Dots(12),   Dots(14),    Dots(145),  Dots(15),    Dots(124),   Dots(1245),
    Dots(125),  Dots(24),   Dots(245),   Dots(13),   Dots(123),   Dots(134),   Dots(1345),
    Dots(135),  Dots(1234), Dots(12345), Dots(1235), Dots(234),   Dots(2345),  Dots(136),
    Dots(1236), Dots(2456), Dots(1346),  Dots(13456), Dots(1356)};
static_assert(std::size(kLetterCells) == kLetterText.size());
constexpr PatternIndex kLetterOf = IndexByPattern(kLetterCells, Identity);

// after[k - 1] is the reading when the cell before has mark class k (5, 6, 4,
// 45, 46, 26, 256, 456); an empty entry falls back to the plain reading.
struct KanaRow {
  int cell;
  std::u16string_view reading;
  std::u16string_view after[8];
};

constexpr KanaRow kKanaRows[] = {
    {Dots(1), u"あ", {}},
    {Dots(12), u"い", {u"", u"", u"", u"", u"", u"うぃ"}},
    {Dots(14), u"う", {u"ヴ"}},
    {Dots(124), u"え", {u"", u"", u"いぇ", u"", u"", u"うぇ"}},
    {Dots(24), u"お", {u"", u"", u"", u"", u"", u"うぉ"}},
    {Dots(16), u"か", {u"が", u"", u"きゃ", u"ぎゃ", u"", u"くぁ", u"ぐぁ"}},
    {Dots(126), u"き", {u"ぎ", u"", u"", u"", u"", u"くぃ"}},
    {Dots(146), u"く", {u"ぐ", u"", u"きゅ", u"ぎゅ"}},
    {Dots(1246), u"け", {u"げ", u"", u"", u"", u"", u"くぇ"}},
    {Dots(246), u"こ", {u"ご", u"", u"きょ", u"ぎょ", u"", u"くぉ"}},
    {Dots(156), u"さ", {u"ざ", u"", u"しゃ", u"じゃ"}},
    {Dots(1256), u"し", {u"じ"}},
    {Dots(1456), u"す", {u"ず", u"", u"しゅ", u"じゅ"}},
    {Dots(12456), u"せ", {u"ぜ", u"", u"しぇ", u"じぇ"}},
    {Dots(2456), u"そ", {u"ぞ", u"", u"しょ", u"じょ"}},
    {Dots(135), u"た", {u"だ", u"", u"ちゃ", u"ぢゃ", u"", u"つぁ"}},
    {Dots(1235), u"ち", {u"ぢ", u"", u"てぃ", u"でぃ", u"", u"つぃ"}},
    {Dots(1345), u"つ", {u"づ", u"", u"ちゅ", u"ぢゅ", u"てゅ", u"とぅ", u"どぅ", u"でゅ"}},
    {Dots(12345), u"て", {u"で", u"", u"ちぇ", u"", u"", u"つぇ"}},
    {Dots(2345), u"と", {u"ど", u"", u"ちょ", u"ぢょ", u"", u"つぉ"}},
    {Dots(13), u"な", {u"", u"", u"にゃ"}},
    {Dots(123), u"に", {}},
    {Dots(134), u"ぬ", {u"", u"", u"にゅ"}},
    {Dots(1234), u"ね", {}},
    {Dots(234), u"の", {u"", u"", u"にょ"}},
    {Dots(136), u"は", {u"ば", u"ぱ", u"ひゃ", u"びゃ", u"ぴゃ", u"ふぁ", u"ヴぁ"}},
    {Dots(1236), u"ひ", {u"び", u"ぴ", u"", u"", u"", u"ふぃ", u"ヴぃ"}},
    {Dots(1346), u"ふ", {u"ぶ", u"ぷ", u"ひゅ", u"びゅ", u"ぴゅ"}},
    {Dots(12346), u"へ", {u"べ", u"ぺ", u"", u"", u"", u"ふぇ", u"ヴぇ"}},
    {Dots(2346), u"ほ", {u"ぼ", u"ぽ", u"ひょ", u"びょ", u"ぴょ", u"ふぉ", u"ヴぉ"}},
    {Dots(1356), u"ま", {u"", u"", u"みゃ"}},
    {Dots(12356), u"み", {}},
    {Dots(13456), u"む", {u"", u"", u"みゅ"}},
    {Dots(123456), u"め", {}},
    {Dots(23456), u"も", {u"", u"", u"みょ"}},
    {Dots(34), u"や", {}},
    {Dots(346), u"ゆ", {u"", u"", u"", u"", u"ふゅ", u"", u"", u"ヴゅ"}},
    {Dots(345), u"よ", {}},
    {Dots(15), u"ら", {u"", u"", u"りゃ"}},
    {Dots(125), u"り", {}},
    {Dots(145), u"る", {u"", u"", u"りゅ"}},
    {Dots(1245), u"れ", {}},
    {Dots(245), u"ろ", {u"", u"", u"りょ"}},
    {Dots(3), u"わ", {}},
    {Dots(35), u"を", {}},
    {Dots(356), u"ん", {}},
    {Dots(2), u"っ", {}},
    {Dots(25), u"ー", {}},
};
constexpr PatternIndex kKanaRowOf = IndexByPattern(kKanaRows, [](const KanaRow& r) { return r.cell; });

// For か (dots 16), class 1 gives が and class 3 きゃ; class 2 has an empty entry, so the answer is か
// again. An empty result means the pattern has no row, as for the mark cells themselves.
std::u16string_view KanaReading(int pattern, int mark_class) {
  const int row = RowOf(kKanaRowOf, pattern);
  if (row < 0) return {};
  const KanaRow& r = kKanaRows[row];
  if (mark_class >= 1 && mark_class <= 8 && !r.after[mark_class - 1].empty())
    return r.after[mark_class - 1];
  return r.reading;
}

bool OnSheet(const BrailleCell& c) {
  return c.x >= 0 && c.x <= kSheetLast && c.y >= 0 && c.y <= kSheetLast;
}

// Reads the number after the sign at s and returns the x of its last digit
// (s's own x when none follows). The number ends at the sheet edge, as a
// cell past it is never shown.
int ReadNumber(const CellIndex& index, const BrailleCell& s, InkSink& sink) {
  int last_x = s.x;
  for (int x = s.x + CellPitch; x <= kSheetLast; x += CellPitch) {
    const BrailleCell* c = index.At(x, s.y);
    const int digit = c ? RowOf(kDigitOf, c->pattern) : -1;
    // A gap ends the number just as a non-digit cell does; digit patterns beyond it are read as
    // ordinary cells.
    if (digit < 0) break;
    sink.InkText(kDigitText.substr(digit, 1), x - 5, s.y - 5);
    last_x = x;
  }
  return last_x;
}

}  // namespace

// Keeps a pointer into d, so d must outlive the index, and moving its cells afterwards would leave
// the sorted entries stale. The clamp keeps a bad count from running past the arrays.
CellIndex::CellIndex(const Diagram& d)
    : cells_(d.BrailleCells.data()),
      count_(std::clamp(d.BrailleCellCount, 0, kCellCapacity)) {
  for (int k = 0; k < count_; ++k) entries_[k] = {cells_[k].y, cells_[k].x, k};
  std::sort(entries_.begin(), entries_.begin() + count_, [](const Entry& a, const Entry& b) {
    if (a.y != b.y) return a.y < b.y;
    if (a.x != b.x) return a.x < b.x;
    // Cells at the same point stay in array order, so At returns the earliest of them.
    return a.index < b.index;
  });
}

const BrailleCell* CellIndex::At(int x, int y) const {
  const auto end = entries_.begin() + count_;
  // The comparison leaves index out, so the search stops at the first entry of the point. For an
  // empty point it lands on the next entry or the end, hence the check below.
  const auto it = std::lower_bound(entries_.begin(), end, Entry{y, x, 0},
                                   [](const Entry& e, const Entry& key) {
                                     return e.y != key.y ? e.y < key.y : e.x < key.x;
                                   });
  return it != end && it->y == y && it->x == x ? &cells_[it->index] : nullptr;
}

int CellIndex::ClassAt(int x, int y) const {
  const BrailleCell* c = At(x, y);
  return c ? MarkClassOfPattern(c->pattern) : 0;
}

void TranslateInk(const Diagram& d, int choice, InkSink& sink) {
  // An unknown choice sends nothing, not even dots.
  if (choice != kInkKana && choice != kInkLetters) return;
  const CellIndex index(d);
  for (int k = 0; k < index.size();) {
    const BrailleCell& c = index[k++];
    if (!OnSheet(c)) continue;
    if (choice == kInkLetters) {
      const int letter = RowOf(kLetterOf, c.pattern);
      if (letter >= 0) {
        sink.InkText(kLetterText.substr(letter, 1), c.x - 5, c.y - 5);
        continue;
      }
    } else {
      // A mark counts only exactly one pitch to the left in the same row. It comes earlier in the
      // order and, having no reading of its own, is not sent as text.
      const std::u16string_view reading = KanaReading(c.pattern, index.ClassAt(c.x - CellPitch, c.y));
      if (!reading.empty()) {
        // A two-character reading spans the mark before the cell.
        const int x = reading.size() == 2 ? c.x - CellPitch : c.x;
        sink.InkText(reading, x - 5, c.y - 5);
        continue;
      }
    }
    sink.InkDots(c);
    // 3456 is in neither the letter nor the kana table, so the sign gets here in both displays and
    // its dots are sent before the digits.
    if (c.pattern != kNumberSign) continue;
    // Whatever of this row lies up to the last digit (or the sign's own
    // point) has been read as part of the number.
    const int last_x = ReadNumber(index, c, sink);
    while (k < index.size() && index[k].y == c.y && index[k].x <= last_x) ++k;
  }
}

namespace {
class KanaOnly : public InkSink {
 public:
  void InkText(std::u16string_view text, int, int) override { out += ToUtf8(text); }
  void InkDots(const BrailleCell&) override {}
  std::string out;
};
}  // namespace

// Lays the run out as one row at the exact pitch that ClassAt and ReadNumber step by, so marks and
// numbers work as in a diagram. Dots 4 then dots 16 give きゃ: the first goes to InkDots and is
// dropped, the second finds class 3 before it. A negative count gives an empty string.
std::string KanaOfCells(const unsigned char* cells, int count) {
  auto run = std::make_unique<Diagram>();
  count = std::clamp(count, 0, kCellCapacity);
  for (int i = 0; i < count; ++i) run->BrailleCells[i] = {100 + i * CellPitch, 100, cells[i]};
  run->BrailleCellCount = count;
  KanaOnly kana;
  TranslateInk(*run, kInkKana, kana);
  return kana.out;
}

// Encodes each UTF-16 unit by itself, so the text must hold no surrogate pairs; the tables above
// have none. あ is U+3042 and becomes E3 81 82. Three bytes per unit is the most this can produce,
// so the reserve is enough.
std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char16_t u : text) {
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

}  // namespace kelmo
