#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/sgf_caption.h"
#include "io/sgf_import.h"
#include "support/japanese_text.h"

namespace kelmo {
namespace {

std::vector<SgfImported> Import(const std::string& sgf, const SgfImportOptions& o = {}) {
  const SgfProblems r = ReadSgfProblems(sgf);
  EXPECT_TRUE(r.ok) << sgf << " -> " << Japanese(SgfErrorMessage(r.error));
  return ImportSgfProblems(r.problems, o);
}

std::string Point(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('a' + y)}; }

// On a 9 x 9 board (taken whole, so SGF points are diagram points) with
// black stones at aa, ab and white ones at ba, bb.
constexpr char kNine[] = "(;SZ[9]AB[aa][ab]AW[ba][bb]";

// A mark never hides a stone: a number of the stone's colour (odd black)
// makes it that numbered stone, any other mark on a stone is left out and
// the stone kept; on empty points letters, kana and crosses are marks.
TEST(SgfImport, MarkupBecomesTheMarksItStandsFor) {
  struct Case {
    std::string markup;
    int x;
    int y;
    int code;
    int leftOut;
  };
  const Case cases[] = {
      {"LB[aa:1]", 0, 0, 101, 0},     {"LB[aa:11]", 0, 0, 111, 0},  {"LB[aa:19]", 0, 0, 119, 0},
      {"LB[ba:2]", 1, 0, 102, 0},     {"LB[ba:１０]", 1, 0, 110, 0}, {"LB[aa:１]", 0, 0, 101, 0},
      {"LB[cc:a]", 2, 2, 72, 0},      {"LB[cc:H]", 2, 2, 79, 0},    {"LB[cc:イ]", 2, 2, 80, 0},
      {"LB[cc:ヌ]", 2, 2, 89, 0},     {"LB[cc:ﾛ]", 2, 2, 81, 0},    {"MA[cc]", 2, 2, 3, 0},
      {"CR[cc]", 2, 2, 3, 0},         {"MA[cc:dd]", 3, 3, 3, 0},
      // left out, and counted; a stone under the mark stays
      {"LB[aa:10]", 0, 0, 1, 1},      {"LB[ba:3]", 1, 0, 2, 1},     {"LB[aa:20]", 0, 0, 1, 1},
      {"TR[aa]", 0, 0, 1, 1},         {"TR[ba]", 1, 0, 2, 1},       {"LB[aa:a]", 0, 0, 1, 1},
      {"LB[cc:1]", 2, 2, 0, 1},       {"LB[cc:x]", 2, 2, 0, 1},     {"TR[cc]", 2, 2, 0, 1},
      {"MA[aa]", 0, 0, 1, 1},         {"SQ[cc]", 2, 2, 0, 1},       {"AR[cc:dd]", 2, 2, 0, 1},
      {"SQ[cc:dd]", 2, 2, 0, 4},      {"SQ[aa]", 0, 0, 1, 1},
      // a number is one stone's: the second label 1 is left out
      {"LB[aa:1][ab:1]", 0, 1, 1, 1},
  };
  SgfImportOptions o;
  o.caption = CaptionChoice::None;
  for (const Case& c : cases) {
    const auto out = Import(std::string(kNine) + c.markup + ")", o);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].diagram.BoardKind, 91);
    EXPECT_EQ(out[0].diagram.Grid[0][c.x][c.y], c.code) << c.markup;
    EXPECT_EQ(out[0].report.markupLeftOut, c.leftOut) << c.markup;
  }
}

TEST(SgfImport, AnswerLineAndWhereItStops) {
  // Twenty alternating moves on the free rows of the board.
  std::string twenty;
  for (int n = 0; n < 20; ++n) twenty += (n % 2 == 0 ? ";B[" : ";W[") + Point(n % 9, 2 + n / 9) + "]";
  std::string eleven;
  for (int n = 0; n < 11; ++n) eleven += (n % 2 == 0 ? ";W[" : ";B[") + Point(n % 9, 2 + n / 9) + "]";
  struct Case {
    std::string tree;
    std::vector<std::pair<std::string, int>> codes;  // point, code
    AnswerStop stop;
    int stoppedAt;
    int shown;
    bool asMarks;
  };
  const Case cases[] = {
      {";B[cc];W[dd];B[ee]", {{"cc", 101}, {"dd", 102}, {"ee", 103}}, AnswerStop::EndOfLine, 0, 3, false},
      {";B[cc];B[dd]", {{"cc", 101}, {"dd", 0}}, AnswerStop::WrongColour, 2, 1, false},
      {";B[aa];W[cc]", {{"aa", 1}, {"cc", 0}}, AnswerStop::PointTaken, 1, 0, false},
      {";B[cc];W[];B[dd]", {{"cc", 101}, {"dd", 103}}, AnswerStop::EndOfLine, 0, 2, false},
      {";B[cc];W[tt];B[dd]", {{"cc", 101}, {"dd", 103}}, AnswerStop::EndOfLine, 0, 2, false},
      {";B[cc];W[dd];B[cc]", {{"cc", 101}, {"dd", 102}}, AnswerStop::PointTaken, 3, 2, false},
      {"PL[B];W[cc]", {{"cc", 0}}, AnswerStop::WrongColour, 1, 0, false},
      {twenty, {{"ac", 101}, {"ad", 110}, {"ae", 119}, {"be", 0}}, AnswerStop::PastLimit, 20, 19, false},
      // White first: answer marks of each move's colour and number
      {";W[cc]", {{"cc", 60}}, AnswerStop::EndOfLine, 0, 1, true},
      {"PL[W];W[cc];B[dd];W[ee]", {{"cc", 60}, {"dd", 51}, {"ee", 62}}, AnswerStop::EndOfLine, 0, 3, true},
      {"PL[W];B[cc]", {{"cc", 0}}, AnswerStop::WrongColour, 1, 0, true},
      {eleven, {{"ac", 60}, {"bc", 51}, {"ad", 59}, {"bd", 0}}, AnswerStop::PastLimit, 11, 10, true},
  };
  SgfImportOptions o;
  o.answer = true;
  o.caption = CaptionChoice::None;
  for (const Case& c : cases) {
    const auto out = Import(std::string(kNine) + c.tree + ")", o);
    ASSERT_EQ(out.size(), 1u);
    const SgfImportReport& r = out[0].report;
    for (const auto& [pt, code] : c.codes)
      EXPECT_EQ(out[0].diagram.Grid[0][pt[0] - 'a'][pt[1] - 'a'], code) << c.tree << " at " << pt;
    EXPECT_EQ(r.answerStop, c.stop) << c.tree;
    EXPECT_EQ(r.answerStoppedAt, c.stoppedAt) << c.tree;
    EXPECT_EQ(r.answerShown, c.shown) << c.tree;
    EXPECT_EQ(r.answerAsMarks, c.asMarks) << c.tree;
    // The user is told where and why it stopped.
    const auto lines = Japanese(ReportLines(r));
    const bool told = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(std::to_string(c.stoppedAt) + " 手目") != std::string::npos;
    });
    EXPECT_EQ(told, c.stoppedAt > 0) << c.tree;
  }
  // A label's number that the answer line takes is left out: one stone a number.
  const auto both = Import(std::string(kNine) + "LB[aa:1];B[cc])", o);
  EXPECT_EQ(both[0].diagram.Grid[0][0][0], kBlack);
  EXPECT_EQ(both[0].diagram.Grid[0][2][2], 101);
  EXPECT_EQ(both[0].report.markupLeftOut, 1);
  // Without --answer the main line leaves the board alone.
  o.answer = false;
  const auto plain = Import(std::string(kNine) + ";B[cc])", o);
  EXPECT_EQ(plain[0].diagram.Grid[0][2][2], 0);
  EXPECT_EQ(plain[0].report.answerStop, AnswerStop::None);
}

// The cells of the caption, as (x, y, pattern).
std::vector<std::array<int, 3>> Cells(const Diagram& d) {
  std::vector<std::array<int, 3>> out;
  for (int k = 0; k < d.BrailleCellCount; ++k)
    out.push_back({d.BrailleCells[k].x, d.BrailleCells[k].y, d.BrailleCells[k].pattern});
  return out;
}

TEST(SgfImport, CaptionSaysWhoPlaysFirstUnderTheBoard) {
  // A corner problem becomes a 5 x 5 board: its square spans x from 160 and
  // ends at y 430; the caption's line is one braille line below it.
  using Cells3 = std::vector<std::array<int, 3>>;
  const Cells3 kuro = {{166, 481, 41}, {184, 481, 26}, {202, 481, 59}, {220, 481, 52}};  // くろせん
  const Cells3 shiro = {{166, 481, 51}, {184, 481, 26}, {202, 481, 59}, {220, 481, 52}};  // しろせん
  const std::string corner = "(;AB[cc]AW[dd]";
  struct Case {
    std::string tree;
    CaptionChoice caption;
    std::string text;
    bool swap;
    Cells3 cells;
  };
  const Case cases[] = {
      {"PL[B])", CaptionChoice::Side, "", false, kuro},
      {";W[ee])", CaptionChoice::Side, "", false, shiro},
      {"PL[W])", CaptionChoice::Side, "", true, kuro},
      {"PL[B])", CaptionChoice::None, "", false, {}},
      {")", CaptionChoice::Side, "", false, {}},  // nobody known to play
      {"PL[B])", CaptionChoice::Text, "Go", false, {{166, 481, 27}, {184, 481, 21}}},
  };
  for (const Case& c : cases) {
    SgfImportOptions o;
    o.caption = c.caption;
    o.captionText = c.text;
    o.swap = c.swap;
    const auto out = Import(corner + c.tree, o);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].diagram.BoardKind, 51) << c.tree;
    EXPECT_EQ(Cells(out[0].diagram), c.cells) << c.tree;
  }
  // A caption longer than the sheet is wide goes on below, inside the sheet.
  SgfImportOptions o;
  o.caption = CaptionChoice::Text;
  o.captionText = std::string(60, 'a');
  const auto out = Import(corner + ")", o);
  const Diagram& d = out[0].diagram;
  ASSERT_EQ(d.BrailleCellCount, 60);
  for (int k = 0; k < d.BrailleCellCount; ++k) {
    EXPECT_LE(d.BrailleCells[k].x + 9, LayoutOf(d).sheetWidth);
    EXPECT_GE(d.BrailleCells[k].x, 166);
  }
  EXPECT_GT(d.BrailleCells[59].y, 481);
}

TEST(SgfImport, ACaptionFromTheFileIsTheNameElseTheCommentsFirstLine) {
  struct Case {
    const char* root;
    const char* source;
  } cases[] = {
      {"GN[黒先白死]C[正解は１の点です]", "黒先白死"},
      {"C[正解は１の点です\n白は二眼できません]", "正解は１の点です"},
      {"C[\n  \n  黒先、生き  \n後の行]", "黒先、生き"},  // blank lines and end spaces skipped
      {"GN[ ]C[黒番]", "黒番"},                           // a blank name is no name
      {"C[第一問\\]です]", "第一問]です"},               // escapes resolved
      {"GN[問題\n一]", "問題 一"},                        // a name is simple text
      {"", ""},
      {"C[  ]", ""},
      // file-like names are no captions
      {"GN[temp]C[黒先]", "黒先"},
      {"GN[1-103]", ""},
      {"GN[GZP12]C[正解は一の点ですが、その前に白の二の点を考えておきましょう]", ""},
      {"GN[Black to play]", "Black to play"},
      // Chinese forms read as Japanese; a line that begins with the side may be long
      {"GN[黑先白死]", "黒先白死"},
      {"C[黑先净杀，白棋的弱点在哪里？请仔细想想这个问题]", "黒先浄殺，白棋的弱点在哪里？请仔细想想这个問題"},
  };
  for (const Case& c : cases) {
    const SgfProblems r = ReadSgfProblems(std::string("(;SZ[9]AB[ee]") + c.root + ")");
    ASSERT_TRUE(r.ok) << c.root;
    EXPECT_EQ(CaptionSource(r.problems[0]), c.source) << c.root;
  }
}

TEST(SgfImport, APositionMadeByMovesIsPlayedOutByTheRulesOfGo) {
  // B ab, W aa, B ba takes the white corner stone; W dd; then B cc is the answer.
  const std::string byMoves = "(;SZ[19]GN[by moves];B[ab];W[aa];B[ba];W[dd];B[cc])";
  SgfImportOptions o;
  o.caption = CaptionChoice::None;
  const auto refused = Import(byMoves, o);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(refused[0].refused);
  EXPECT_NE(Japanese(refused[0].refusal).find("配置の石がありません"), std::string::npos) << Japanese(refused[0].refusal);
  EXPECT_NE(Japanese(refused[0].refusal).find("--at-move"), std::string::npos) << Japanese(refused[0].refusal);

  o.atMove = 4;
  o.answer = true;
  const auto played = Import(byMoves, o);
  ASSERT_FALSE(played[0].refused) << Japanese(played[0].refusal);
  const Diagram& d = played[0].diagram;
  EXPECT_EQ(played[0].window.startX, 0);
  EXPECT_EQ(d.Grid[0][0][0], kEmpty);  // taken
  EXPECT_EQ(d.Grid[0][0][1], kBlack);
  EXPECT_EQ(d.Grid[0][1][0], kBlack);
  EXPECT_EQ(d.Grid[0][3][3], kWhite);
  EXPECT_EQ(d.Grid[0][2][2], 101);  // the rest of the line, numbered from 1

  struct Case {
    const char* tree;
    int atMove;
    const char* refusal;  // part of it; "" when it is a diagram
  } cases[] = {
      {"(;SZ[19];B[ab];W[aa])", 3, "本線は 2 手までです"},
      {"(;SZ[19];B[ab];W[ab])", 2, "2 手目が石のある点への手"},
      {"(;SZ[19];B[ab])", 1, ""},
      // a move into its own death takes its own stone: nothing is left
      {"(;SZ[19]AW[ba][ab];B[aa])", 1, ""},
      {"(;SZ[19];B[tt];W[tt])", 2, "盤に石がありません"},
      {"(;GM[2]SZ[8]AB[aa])", 0, "囲碁の棋譜ではありません（GM[2]）"},
  };
  for (const Case& c : cases) {
    SgfImportOptions at;
    at.atMove = c.atMove;
    const auto out = Import(c.tree, at);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].refused, *c.refusal != '\0') << c.tree;
    EXPECT_NE(Japanese(out[0].refusal).find(c.refusal), std::string::npos) << c.tree << " -> " << Japanese(out[0].refusal);
  }
  SgfImportOptions at;
  at.atMove = 1;
  const auto suicide = Import("(;SZ[19]AW[ba][ab];B[aa])", at);
  EXPECT_EQ(suicide[0].diagram.Grid[0][0][0], kEmpty);
  EXPECT_EQ(suicide[0].diagram.Grid[0][1][0], kWhite);
}

TEST(SgfImport, SwapExchangesEveryStoneAndNumbersTheLineForBlack) {
  SgfImportOptions o;
  o.answer = true;
  o.swap = true;
  o.caption = CaptionChoice::None;
  const auto out = Import(std::string(kNine) + "PL[W];W[cc];B[dd])", o);
  const Diagram& d = out[0].diagram;
  EXPECT_EQ(d.Grid[0][0][0], kWhite);
  EXPECT_EQ(d.Grid[0][1][0], kBlack);
  EXPECT_EQ(d.Grid[0][2][2], 101);
  EXPECT_EQ(d.Grid[0][3][3], 102);
  EXPECT_FALSE(out[0].report.answerAsMarks);
}

TEST(SgfImport, EveryTreeOfACollectionIsAProblemAndARefusalStopsOnlyItself) {
  const auto out = Import(
      "(;SZ[19]GN[corner]AB[pd][qc]AW[qd])"
      "(;SZ[19]GN[too wide]AB[ac][mc])"
      "(;SZ[9]GN[whole]AB[ee])"
      "(;SZ[13]GN[side]AW[ka][lb])");
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].name, "corner");
  EXPECT_EQ(out[0].diagram.BoardKind, 51);
  EXPECT_EQ(out[0].window.startX, 14);
  EXPECT_EQ(out[0].window.startY, 0);
  EXPECT_EQ(out[0].diagram.Grid[0][15 - 14][3], kBlack);  // pd
  EXPECT_EQ(out[0].diagram.Grid[0][16 - 14][3], kWhite);  // qd
  EXPECT_TRUE(out[1].refused);
  EXPECT_EQ(Japanese(out[1].refusal), "九路盤に収まりません（石が 13×1 路に広がっています）");
  EXPECT_EQ(out[2].diagram.BoardKind, 91);
  EXPECT_EQ(out[2].diagram.Grid[0][4][4], kBlack);
  EXPECT_EQ(out[3].diagram.BoardKind, 51);
  EXPECT_EQ(out[3].window.startX, 8);
  EXPECT_EQ(out[3].tree, 3);
}

TEST(SgfImport, SplitMakesOneDiagramPerCornerInReadingOrder) {
  // Top-right is listed first in the file; the diagrams still come top-left first.
  const std::string board = "(;SZ[19]PL[B]AB[qc][pd][cc]AW[dd][cq][qq]MA[rr]TR[cc]";
  SgfImportOptions o;
  o.split = true;
  o.answer = true;
  const auto out = Import(board + ";B[ec])", o);
  ASSERT_EQ(out.size(), 4u);
  const int origins[4][2] = {{0, 0}, {14, 0}, {0, 14}, {14, 14}};
  const int kinds[4] = {61, 51, 51, 51};  // the answer stone widens the first
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(out[k].window.startX, origins[k][0]) << k;
    EXPECT_EQ(out[k].window.startY, origins[k][1]) << k;
    EXPECT_EQ(out[k].diagram.BoardKind, kinds[k]) << k;
    EXPECT_EQ(out[k].part, k);
    EXPECT_EQ(out[k].diagram.BrailleCellCount, 4) << k;  // each with its caption
  }
  EXPECT_EQ(out[0].diagram.Grid[0][2][2], kBlack);  // TR on cc left out, the stone kept
  EXPECT_EQ(out[0].diagram.Grid[0][4][2], 101);  // the answer
  EXPECT_EQ(out[0].diagram.Grid[0][3][3], kWhite);
  EXPECT_EQ(out[3].diagram.Grid[0][17 - 14][17 - 14], 3);  // MA on rr
  EXPECT_EQ(out[0].report.answerShown, 1);
  EXPECT_EQ(out[1].report.answerShown, 0);
  // Without --split the same board is one problem, too wide for a diagram.
  o.split = false;
  const auto whole = Import(board + ")", o);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_TRUE(whole[0].refused);
}

}  // namespace
}  // namespace kelmo
