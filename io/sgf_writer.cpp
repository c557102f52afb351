/*
 * Writes a diagram as SGF text, one game tree for each of its boards. FormatSgf sorts the points
 * of a grid into lists, writes them as setup and markup of the root node, and adds the numbered
 * stones as moves after it. The first tree also carries a comment made by BrailleAsKana, which
 * collects the diagram's ink through ItemList and turns it into lines of text. Points that are
 * left out are reported in the caller's warnings, if it passed a list.
 */
#include "io/sgf_writer.h"

#include <string_view>

#include "braille/ink.h"
#include "io/file_access.h"
#include "io/sgf_problem.h"
#include "kelmo_version.h"

namespace kelmo {
namespace {

constexpr int kNumberSign = 60;  // dots 3456

// Column 2, row 3 gives "cd"; only 0 to 25 stay within the lower-case letters.
std::string Point(int column, int row) {
  return {static_cast<char>('a' + column), static_cast<char>('a' + row)};
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

void AppendList(std::string& out, std::string_view id, const std::vector<std::string>& values) {
  // A property without a value is an error to SgfReader, so an empty list writes not even its
  // name.
  if (values.empty()) return;
  out += id;
  for (const std::string& v : values) out += '[' + v + ']';
}

// The ink items in reading order, with the cell row each belongs to.
class ItemList : public InkSink {
 public:
  struct Item {
    bool text;
    std::string utf8;
    int row;  // the cell's y
    int pattern;
  };
  std::vector<Item> items;

  // Adding 5 brings the y of the text to that of its cell, so text and dots of one line compare
  // equal in row.
  void InkText(std::u16string_view text, int, int y) override { items.push_back({true, ToUtf8(text), y + 5, 0}); }
  void InkDots(const BrailleCell& cell) override { items.push_back({false, {}, cell.y, cell.pattern}); }
};

struct Board {
  std::vector<std::string> black, white, triangle, mark, label;
  // Index 0 holds number 1. All stones with a number are kept, so that duplicates can be counted
  // for the warning.
  std::vector<int> moveAt[kNumberedStones];  // column * 9 + row per number
};

}  // namespace

std::string BrailleAsKana(const Diagram& d) {
  ItemList list;
  TranslateInk(d, kInkKana, list);
  std::string out;
  int row = 0;
  bool first = true;
  for (std::size_t k = 0; k < list.items.size(); ++k) {
    const ItemList::Item& it = list.items[k];
    // A new row drops the spaces that end the line before it and adds one line break, however far
    // apart the rows are.
    if (!first && it.row != row) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += '\n';
    }
    first = false;
    row = it.row;
    if (it.text) {
      out += it.utf8;
      continue;
    }
    if (it.pattern == 0) {
      out += ' ';
      continue;
    }
    // A mark or number sign read together with the cell after it.
    const bool joined = k + 1 < list.items.size() && list.items[k + 1].text && list.items[k + 1].row == it.row &&
                        (MarkClassOfPattern(it.pattern) != 0 || it.pattern == kNumberSign);
    if (joined) continue;
    // The three bytes are UTF-8: pattern 60 gives E2 A0 BC, which is U+283C.
    const int p = it.pattern & 0x3F;  // U+2800 + pattern
    out += '\xE2';
    out += static_cast<char>(0xA0 | (p >> 6));
    out += static_cast<char>(0x80 | (p & 0x3F));
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
  // A diagram of blank cells ends up empty here, and FormatSgf then writes no comment.
  return out;
}

std::string FormatSgf(const Diagram& d, std::vector<Message>* warnings) {
  const int n = SafeLines(d);
  const int boards = HasSecondBoard(d.BoardKind) ? 2 : 1;
  static constexpr Phrase kUnknownCode{"the point code %1 has no SGF form and is left out",
                                       "書き出せない点の値 %1 を省きました"};
  static constexpr Phrase kNumberTwice{"number %1 is on %2 stones: all but the first are left out",
                                       "番号 %1 の石が %2 つあるため、2 つ目からを省きました"};
  auto warn = [&](Message w) {
    if (warnings) warnings->push_back(std::move(w));
  };
  std::string out;
  for (int b = 0; b < boards; ++b) {
    Board board;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        // The first index is the column, so points are visited column by column, each from top to
        // bottom.
        const int code = d.Grid[b][i][j];
        const std::string pt = Point(i, j);
        if (code == kEmpty) continue;
        const PointMark& mark = MarkOf(code);
        switch (mark.shape) {
          case MarkShape::kStone:
            (mark.black ? board.black : board.white).push_back(pt);
            break;
          case MarkShape::kNumeral:
            (mark.black ? board.black : board.white).push_back(pt);
            board.label.push_back(pt + ':' + std::to_string(mark.number));
            break;
          case MarkShape::kTriangle:
            (mark.black ? board.black : board.white).push_back(pt);
            board.triangle.push_back(pt);
            break;
          case MarkShape::kGlyph:
            board.label.push_back(pt + ':' + mark.sgfLabel);
            break;
          case MarkShape::kStar:
            board.mark.push_back(pt);
            break;
          case MarkShape::kNumberedStone:
            // Column 2, row 3 is stored as 21 and read back as 21 / 9 = 2 and 21 % 9 = 3, which
            // holds only for rows below 9.
            board.moveAt[mark.number - 1].push_back(i * 9 + j);
            break;
          case MarkShape::kNone:
            // Below the stones' codes there is nothing to write and nothing to say.
            if (code > kStar) warn(Message(kUnknownCode, {std::to_string(code)}));
            break;
        }
      }
    // AP says the labels on stones are this program's answer marks.
    out += "(;FF[4]CA[UTF-8]GM[1]SZ[" + std::to_string(n) + "]AP[" + std::string(kSgfApplication) + ":" KELMO_VERSION "]";
    int last = 0;
    // Finds the highest number in use, not how many there are: with numbers 1 and 3, last is 3.
    for (int k = 0; k < kNumberedStones; ++k)
      if (!board.moveAt[k].empty()) last = k + 1;
    if (last > 0) out += "PL[B]";
    // The text is made from the whole diagram, both boards included, so only the first tree
    // carries it.
    if (b == 0) {
      const std::string kana = BrailleAsKana(d);
      if (!kana.empty()) out += "C[" + Escaped(kana) + "]";
    }
    AppendList(out, "AB", board.black);
    AppendList(out, "AW", board.white);
    AppendList(out, "TR", board.triangle);
    AppendList(out, "MA", board.mark);
    AppendList(out, "LB", board.label);
    for (int k = 0; k < last; ++k) {
      // Odd numbers are Black's and even ones White's. A missing number is written as an empty
      // value, a pass, so that the later numbers keep their colour and count: 1 and 3 alone give
      // B, an empty W, B.
      out += k % 2 == 0 ? ";B[" : ";W[";
      // Of several stones with one number, the first in scan order is written: the leftmost
      // column, then the topmost row.
      if (!board.moveAt[k].empty()) out += Point(board.moveAt[k].front() / 9, board.moveAt[k].front() % 9);
      out += ']';
      if (board.moveAt[k].size() > 1)
        warn(Message(kNumberTwice, {std::to_string(k + 1), std::to_string(board.moveAt[k].size())}));
    }
    out += ")\n";
  }
  return out;
}

bool WriteSgfFile(const std::string& path, const Diagram& d, std::vector<Message>* warnings, int* error) {
  // The text is complete before the file is touched, so the warnings are added even when writing
  // fails.
  return WriteFileAtomically(path, FormatSgf(d, warnings), error);
}

}  // namespace kelmo
