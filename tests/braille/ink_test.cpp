/*
 * Checks how the braille cells on a sheet are read back as kana or letters. Sheet turns short row
 * descriptions into a Diagram, TranslateInk walks it, and RecordingSink writes each text or dot
 * item it receives into one string for comparison. One table covers position, order, marks,
 * numbers and sheet edges with full items; another goes through the readings and compares their
 * text alone. The last test compares CellIndex with the plain search of the cell list.
 */
#include "braille/ink.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "braille/dot_notation.h"

namespace kelmo {
namespace {

// One write of the braille window: cells from (x, y) to the right, one pitch
// apart. Cells are dot notation ("145", "0" blank) or "=n" for a raw pattern.
struct Write {
  int x;
  int y;
  const char* cells;
};

// Cells go into the list in the order written, not by position. The cases rely on this, since for
// two marks at one point the earlier in the list decides.
std::unique_ptr<Diagram> Sheet(const std::vector<Write>& writes) {
  auto d = std::make_unique<Diagram>();
  for (const Write& w : writes) {
    std::istringstream in(w.cells);
    int x = w.x;
    for (std::string cell; in >> cell;) {
      // stoi takes a sign, so "=-1" stores -1, a pattern that dot notation is not used for here.
      const int pattern = cell[0] == '=' ? std::stoi(cell.substr(1)) : PatternFromNotation(cell);
      d->BrailleCells[d->BrailleCellCount++] = {x, w.y, pattern};
      // Moves on only if another cell follows: a single cell at INT_MAX would otherwise overflow
      // x, which is undefined behaviour.
      if (in.peek() != EOF) x += CellPitch;
    }
  }
  return d;
}

// Items as "D 100 100 4|T 95 95 きゃ"; a pattern outside 0..63 shows as "#n".
class RecordingSink : public InkSink {
 public:
  // The text is copied as UTF-8 during the call, so the recorder keeps no view of the caller's
  // characters.
  void InkText(std::u16string_view text, int x, int y) override {
    Add("T " + std::to_string(x) + " " + std::to_string(y) + " " + ToUtf8(text));
    texts_ += ToUtf8(text);
  }
  void InkDots(const BrailleCell& c) override {
    // A pattern outside six dots is recorded as its number, so DotNotation is never given one and
    // the case can still see it arrive unchanged.
    const bool in_range = c.pattern >= 0 && c.pattern <= 63;
    Add("D " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
        (in_range ? DotNotation(c.pattern) : "#" + std::to_string(c.pattern)));
  }
  std::string items_;
  std::string texts_;  // the readings alone, run together

 private:
  void Add(const std::string& item) { items_ += (items_.empty() ? "" : "|") + item; }
};

RecordingSink Translate(const std::vector<Write>& writes, int choice) {
  RecordingSink sink;
  // The temporary sheet lives until the call returns, which is enough, as the sink keeps only
  // strings.
  TranslateInk(*Sheet(writes), choice, sink);
  return sink;
}

struct ItemCase {
  const char* name;
  int choice;
  std::vector<Write> writes;
  const char* items;
};

// Cells are one pitch, 18, apart, and a text item stands 5 left of and above its cell: the cell at
// 118 gives "T 113 95". When mark and cell make one contracted sound, the text starts from the
// mark, hence 95 for きゃ but 113 for が. Items come in order of position, whatever the order in the
// list. Inside a number the reading goes from pitch to pitch, so after digits at 118 and 136 a
// cell at 120 is passed over, and reading goes on at 155.
const ItemCase kItemCases[] = {
    {"no cells", kInkKana, {}, ""},
    {"plain kana", kInkKana, {{100, 100, "16"}}, "T 95 95 か"},
    {"contracted mark: reading spans the mark", kInkKana, {{100, 100, "4 16"}},
     "D 100 100 4|T 95 95 きゃ"},
    {"voiced mark stays visible", kInkKana, {{100, 100, "5 16"}}, "D 100 100 5|T 113 95 が"},
    {"semi-voiced", kInkKana, {{100, 100, "6 136"}}, "D 100 100 6|T 113 95 ぱ"},
    {"mark 46", kInkKana, {{100, 100, "46 136"}}, "D 100 100 46|T 95 95 ぴゃ"},
    {"mark 26", kInkKana, {{100, 100, "26 136"}}, "D 100 100 26|T 95 95 ふぁ"},
    {"mark 256", kInkKana, {{100, 100, "256 136"}}, "D 100 100 256|T 95 95 ヴぁ"},
    {"voiced u is one character", kInkKana, {{100, 100, "5 14"}}, "D 100 100 5|T 113 95 ヴ"},
    {"mark without an entry: plain reading", kInkKana, {{100, 100, "4 1246"}},
     "D 100 100 4|T 113 95 け"},
    {"mark 256 before ki: plain reading", kInkKana, {{100, 100, "256 126"}},
     "D 100 100 256|T 113 95 き"},
    {"mark with nothing after it", kInkKana, {{100, 100, "4 0 16"}},
     "D 100 100 4|D 118 100 0|T 131 95 か"},
    {"marks read only backwards", kInkKana, {{100, 100, "16 4"}}, "T 95 95 か|D 118 100 4"},
    {"number", kInkKana, {{100, 100, "3456 1 12 14"}},
     "D 100 100 3456|T 113 95 １|T 131 95 ２|T 149 95 ３"},
    {"number in letters", kInkLetters, {{100, 100, "3456 1 12 14"}},
     "D 100 100 3456|T 113 95 １|T 131 95 ２|T 149 95 ３"},
    {"blank ends a number (kana)", kInkKana, {{100, 100, "3456 1 0 12"}},
     "D 100 100 3456|T 113 95 １|D 136 100 0|T 149 95 い"},
    {"blank ends a number (letters)", kInkLetters, {{100, 100, "3456 1 0 12"}},
     "D 100 100 3456|T 113 95 １|D 136 100 0|T 149 95 ｂ"},
    {"non-digit ends a number", kInkKana, {{100, 100, "3456 1 16"}},
     "D 100 100 3456|T 113 95 １|T 131 95 か"},
    {"number sign alone", kInkKana, {{100, 100, "3456"}}, "D 100 100 3456"},
    {"number sign before a blank", kInkKana, {{100, 100, "3456 0 1"}},
     "D 100 100 3456|D 118 100 0|T 131 95 あ"},
    {"number sign at line end, digits on the next line", kInkKana,
     {{100, 100, "3456"}, {118, 142, "1 12"}}, "D 100 100 3456|T 113 137 あ|T 131 137 い"},
    {"number sign at line end, letters", kInkLetters, {{100, 100, "3456"}, {118, 142, "1 12"}},
     "D 100 100 3456|T 113 137 ａ|T 131 137 ｂ"},
    {"mark at line end, its cell on the next line", kInkKana, {{100, 100, "4"}, {118, 142, "16"}},
     "D 100 100 4|T 113 137 か"},
    {"off-pitch cell does not combine", kInkKana, {{100, 100, "4"}, {119, 100, "16"}},
     "D 100 100 4|T 114 95 か"},
    {"written right to left: read by position", kInkKana, {{118, 100, "16"}, {100, 100, "4"}},
     "D 100 100 4|T 95 95 きゃ"},
    {"lower line written first", kInkKana, {{100, 142, "1"}, {100, 100, "12"}},
     "T 95 95 い|T 95 137 あ"},
    {"same point: both read, first in list marks", kInkKana,
     {{100, 100, "4"}, {100, 100, "5"}, {118, 100, "16"}},
     "D 100 100 4|D 100 100 5|T 95 95 きゃ"},
    {"same point: the other order", kInkKana, {{100, 100, "5"}, {100, 100, "4"}, {118, 100, "16"}},
     "D 100 100 5|D 100 100 4|T 113 95 が"},
    {"overlapping write inside a number is skipped", kInkKana,
     {{100, 100, "3456 1 12"}, {120, 100, "16"}, {155, 100, "1"}},
     "D 100 100 3456|T 113 95 １|T 131 95 ２|T 150 95 あ"},
    {"cells at the number sign's point are skipped", kInkKana,
     {{100, 100, "3456"}, {100, 100, "1"}, {118, 100, "2"}},
     "D 100 100 3456|T 113 95 っ"},
    {"the first cell at a digit's point decides", kInkKana,
     {{100, 100, "3456"}, {118, 100, "16"}, {118, 100, "1"}},
     "D 100 100 3456|T 113 95 か|T 113 95 あ"},
    {"cells on the sheet edges are read", kInkKana, {{0, 0, "1"}, {874, 874, "12"}},
     "T -5 -5 あ|T 869 869 い"},
    {"cells past the edges give nothing", kInkKana,
     {{-1, 100, "1"}, {875, 100, "1"}, {100, -1, "1"}, {100, 875, "1"}}, ""},
    {"extreme coordinates give nothing", kInkKana, {{INT_MIN, INT_MAX, "1"}, {INT_MAX, INT_MIN, "1"}},
     ""},
    {"a mark past the edge still marks", kInkKana, {{-8, 100, "4 16"}}, "T -13 95 きゃ"},
    {"a number ends at the sheet edge", kInkKana, {{856, 100, "3456 1 12"}},
     "D 856 100 3456|T 869 95 １"},
    {"capital sign in letters", kInkLetters, {{100, 100, "6 1"}}, "D 100 100 6|T 113 95 ａ"},
    {"foreign-letter sign in letters", kInkLetters, {{100, 100, "56 1"}},
     "D 100 100 56|T 113 95 ａ"},
    {"356 in letters", kInkLetters, {{100, 100, "356"}}, "D 100 100 356"},
    {"356 in kana", kInkKana, {{100, 100, "356"}}, "T 95 95 ん"},
    {"letters ignore marks", kInkLetters, {{100, 100, "4 1"}}, "D 100 100 4|T 113 95 ａ"},
    {"patterns outside 0..63", kInkKana, {{100, 100, "=64 =-1 =65"}},
     "D 100 100 #64|D 118 100 #-1|D 136 100 #65"},
    {"out-of-range letters", kInkLetters, {{100, 100, "=65 =-63"}}, "D 100 100 #65|D 118 100 #-63"},
    {"out-of-range cell is no mark", kInkKana, {{100, 100, "=72 16"}}, "D 100 100 #72|T 113 95 か"},
    {"out-of-range cell is no digit", kInkKana, {{100, 100, "3456 =65"}},
     "D 100 100 3456|D 118 100 #65"},
    {"dots display: nothing", 2, {{100, 100, "1 3456 1"}}, ""},
    {"unknown choice: nothing", -1, {{100, 100, "1 3456 1"}}, ""},
};

TEST(TranslateInk, ItemsOfCellRows) {
  for (const ItemCase& c : kItemCases)
    EXPECT_EQ(Translate(c.writes, c.choice).items_, c.items) << c.name;
}

// Every table entry, checked through the readings alone: a row of cells,
// each after the mark when there is one.
struct TableCase {
  // An empty mark means that the cells stand alone, and empty texts mean that these cells have no
  // reading. With a mark, every cell listed has a reading, which may be two characters: 124 after
  // 4 is いぇ.
  const char* name;
  int choice;
  const char* mark;
  const char* cells;
  const char* texts;
};

const TableCase kTableCases[] = {
    {"kana", kInkKana, "",
     "1 12 14 124 24 16 126 146 1246 246 156 1256 1456 12456 2456 135 1235 1345 12345 2345 "
     "13 123 134 1234 234 136 1236 1346 12346 2346 1356 12356 13456 123456 23456 34 346 345 "
     "15 125 145 1245 245 3 35 356 2 25",
     "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんっー"},
    {"kana: cells without a reading", kInkKana, "",
     "0 4 5 6 23 26 36 45 46 56 235 236 256 456 2356 3456", ""},
    {"after 5", kInkKana, "5",
     "14 16 126 146 1246 246 156 1256 1456 12456 2456 135 1235 1345 12345 2345 "
     "136 1236 1346 12346 2346",
     "ヴがぎぐげござじずぜぞだぢづでどばびぶべぼ"},
    {"after 6", kInkKana, "6", "136 1236 1346 12346 2346", "ぱぴぷぺぽ"},
    {"after 4", kInkKana, "4",
     "124 16 146 246 156 1456 12456 2456 135 1235 1345 12345 2345 13 134 234 "
     "136 1346 2346 1356 13456 23456 15 145 245",
     "いぇきゃきゅきょしゃしゅしぇしょちゃてぃちゅちぇちょにゃにゅにょひゃひゅひょみゃみゅみょりゃりゅりょ"},
    {"after 45", kInkKana, "45",
     "16 146 246 156 1456 12456 2456 135 1235 1345 2345 136 1346 2346",
     "ぎゃぎゅぎょじゃじゅじぇじょぢゃでぃぢゅぢょびゃびゅびょ"},
    {"after 46", kInkKana, "46", "1345 136 1346 2346 346", "てゅぴゃぴゅぴょふゅ"},
    {"after 26", kInkKana, "26",
     "12 124 24 16 126 1246 246 135 1235 1345 12345 2345 136 1236 12346 2346",
     "うぃうぇうぉくぁくぃくぇくぉつぁつぃとぅつぇつぉふぁふぃふぇふぉ"},
    {"after 256", kInkKana, "256", "16 1345 136 1236 12346 2346", "ぐぁどぅヴぁヴぃヴぇヴぉ"},
    {"after 456", kInkKana, "456", "1345 346", "でゅヴゅ"},
    {"letters", kInkLetters, "",
     "1 12 14 145 15 124 1245 125 24 245 13 123 134 1345 135 1234 12345 1235 234 2345 "
     "136 1236 2456 1346 13456 1356",
     "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"},
    {"letters: kana-only cells and signs", kInkLetters, "", "0 2 3 6 16 25 35 56 356 3456", ""},
    {"digits (kana)", kInkKana, "3456", "245 1 12 14 145 15 124 1245 125 24", "０１２３４５６７８９"},
    {"digits (letters)", kInkLetters, "3456", "245 1 12 14 145 15 124 1245 125 24",
     "０１２３４５６７８９"},
};

TEST(TranslateInk, EveryTableEntry) {
  for (const TableCase& c : kTableCases) {
    // The digits follow one number sign; otherwise every cell is a write of
    // its own, after its mark, eight writes to a line.
    const std::string mark = c.mark;
    // Holds the strings that the writes below only point to, so it must be complete before the
    // first c_str() is taken and stay unchanged until Translate returns.
    std::vector<std::string> rows;
    if (mark == "3456") {
      // A single row, 3456 and ten digits, since the sign has to carry through all of them.
      rows.push_back(mark + " " + c.cells);
    } else {
      // Cells in one row would affect each other: 4 followed by 16 would be read as きゃ and not as
      // two cells.
      std::istringstream in(c.cells);
      for (std::string cell; in >> cell;) rows.push_back(mark.empty() ? cell : mark + " " + cell);
    }
    std::vector<Write> writes;
    // Starts are 100 apart, far more than the two cells of a row, so no mark reaches the next
    // write. Row 9 lands at x = 20 + 100 * 1, one line down. Filling from left to right keeps the
    // readings in the order of the table.
    for (std::size_t i = 0; i < rows.size(); ++i)
      writes.push_back({20 + 100 * static_cast<int>(i % 8), 20 + LinePitch * static_cast<int>(i / 8),
                        rows[i].c_str()});
    EXPECT_EQ(Translate(writes, c.choice).texts_, c.texts) << c.name;
  }
}

// The index must answer exactly as the plain scan of the list, duplicates
// and off-sheet cells included.
TEST(CellIndex, AgreesWithCellClassAt) {
  // The first eight are the marks 4, 5, 45, 6, 26, 46, 256 and 456. 72 and -8 are out of range but
  // share their low six bits with the marks 8 and 56, so cutting a pattern down to six bits would
  // show up here.
  constexpr int kPatterns[] = {8, 16, 24, 32, 34, 40, 50, 56, 0, 1, 60, 63, 64, 72, -8};
  std::mt19937 random(20240611);
  auto d = std::make_unique<Diagram>();
  // Fills the list to its capacity, so the index is tested at its largest size.
  d->BrailleCellCount = kCellCapacity;
  for (BrailleCell& c : d->BrailleCells) {
    // The points lie on a grid of 20 columns, each shifted by -1, 0 or 1, and 10 lines. That makes
    // at most 600 places, so cells easily share one, and the first column and line are off the
    // sheet.
    c.x = -36 + CellPitch * static_cast<int>(random() % 20) + static_cast<int>(random() % 3) - 1;
    c.y = -LinePitch + LinePitch * static_cast<int>(random() % 10);
    c.pattern = kPatterns[random() % std::size(kPatterns)];
  }
  // Built only after the cells are filled in, so that both searches answer for the same list.
  const CellIndex index(*d);
  // Asks at each cell's own point, one unit to either side, where only an exact match may answer,
  // and one pitch to the left, where a mark for that cell would stand.
  for (const BrailleCell& c : d->BrailleCells)
    for (const int dx : {0, 1, -1, -CellPitch})
      ASSERT_EQ(index.ClassAt(c.x + dx, c.y), CellClassAt(*d, c.x + dx, c.y))
          << "at (" << c.x + dx << ", " << c.y << ")";
}

}  // namespace
}  // namespace kelmo
