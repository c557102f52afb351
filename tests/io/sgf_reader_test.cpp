#include <gtest/gtest.h>

#include <string>

#include "io/sgf_problem.h"
#include "io/sgf_reader.h"
#include "support/japanese_text.h"

namespace kelmo {
namespace {

SgfProblems Read(const std::string& text) { return ReadSgfProblems(text); }

TEST(SgfReader, ErrorsNameTheLineAndColumn) {
  struct Case {
    std::string text;
    int line;
    int column;
    std::string what;  // part of the message
  };
  const std::string big(kSgfValueLimit + 1, 'x');
  const Case cases[] = {
      {"hello, not a game record", 1, 1, "SGF ファイルではありません"},
      {"", 1, 1, "SGF ファイルではありません"},
      {"(;GM[1]SZ[9]\n;B[aa]", 1, 1, "木が閉じていません"},
      {"  \n (;GM[1](;B[aa])", 2, 2, "木が閉じていません"},
      {"(;SZ[9]\nAB[aj])", 2, 4, "盤の外の点です"},
      {"(;SZ[9]AB[ab:ak])", 1, 11, "盤の外の点です"},
      {"(;SZ[3:5]AB[ae][da])", 1, 17, "盤の外の点です"},
      {"(;AB[a1])", 1, 6, "点ではない値です"},
      {"(;B[abc])", 1, 5, "点ではない値です"},
      {"(;LB[aa])", 1, 6, "点ではない値です"},
      {"(;C[" + big + "])", 1, 4, "1 MB を超えています"},
      {"(;C[abc\n", 1, 4, "値が閉じていません"},
      {"(;SZ[60])", 1, 6, "盤の大きさが正しくありません"},
      {"(;SZ[0])", 1, 6, "盤の大きさが正しくありません"},
      {"(;B[aa](;W[bb]);B[cc])", 1, 16, "枝の後に節点"},
      {"(;B[aa](W[bb]))", 1, 9, "「(」の後に「;」がありません"},
      {"(;B[aa]#)", 1, 8, "読めない文字「#」"},
      {"(;GM\n[1]C[黒先]\r\n X)", 3, 2, "X に値がありません"},
      {"(;C[黒先]W[zz])", 1, 10, "盤の外の点です"},  // columns count characters
      {"(;AB[aa])\n(;AB[cc];W[c])", 2, 12, "点ではない値です"},  // the good first tree is not kept
  };
  for (const Case& c : cases) {
    const SgfProblems r = Read(c.text);
    EXPECT_FALSE(r.ok) << c.text.substr(0, 40);
    EXPECT_EQ(r.error.line, c.line) << c.text.substr(0, 40);
    EXPECT_EQ(r.error.column, c.column) << c.text.substr(0, 40);
    EXPECT_NE(Japanese(r.error.what).find(c.what), std::string::npos) << c.text.substr(0, 40) << " -> " << Japanese(r.error.what);
    EXPECT_TRUE(r.problems.empty());
  }
  // tt is a pass on boards up to 19 and a point on larger ones.
  EXPECT_TRUE(Read("(;SZ[19];B[tt])").ok);
  // Text around the trees, a stray ")" included, is no part of them.
  EXPECT_TRUE(Read("(;B[aa]))\n)").ok);
  const SgfProblems wide = Read("(;SZ[19:20]\n;B[tt])");
  EXPECT_FALSE(wide.ok);
  EXPECT_EQ(wide.error.line, 2);
  EXPECT_EQ(wide.error.column, 4);
  EXPECT_EQ(Japanese(SgfErrorMessage(wide.error)), "2 行 4 列: 盤の外の点です（[tt]、盤は 19×20 路）");
}

TEST(SgfReader, RefusesSizesNoRealFileHas) {
  std::string trees;
  for (std::size_t k = 0; k <= kSgfTreeLimit; ++k) trees += "(;)";
  const SgfProblems many = Read(trees);
  EXPECT_FALSE(many.ok);
  EXPECT_EQ(many.error.column, static_cast<int>(3 * kSgfTreeLimit + 1));
  trees.resize(3 * kSgfTreeLimit);
  EXPECT_EQ(Read(trees).problems.size(), kSgfTreeLimit);

  std::string huge = "(;C[";
  huge.resize(kSgfFileLimit + 1, 'x');
  const SgfProblems r = Read(huge);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(Japanese(SgfErrorMessage(r.error)), "ファイルが 64 MB を超えています");
}

TEST(SgfReader, ReadsTheGrammarAroundTheValues) {
  struct Case {
    std::string text;
    int black;
    int white;
    int toPlay;
    int moves;
  };
  const Case cases[] = {
      // whitespace anywhere between items, several values, a compressed list
      {" \n( ; SZ [9]\n AB [aa]\t[bb:cc] AW[ee] \n; W[ff] ; B[gg] ) ", 5, 1, kSgfWhite, 2},
      // commentary before and after the tree, a BOM
      {"\xEF\xBB\xBFnotes (see below)\n(;AB[aa]PL[B])\ntrailer", 1, 0, kSgfBlack, 0},
      // AE clears, later setup of the same main line counts, a variation does not
      {"(;AB[aa][bb]AW[cc];AE[bb];AB[dd](;B[ee];W[ff])(;AB[gg]))", 2, 1, kSgfBlack, 2},
      // FF[3]: names spelt out, tt as a pass
      {"(;FF[3]SZ[9]AddBlack[aa]AddWhite[bb]PL[W];W[tt];B[cc])", 1, 1, kSgfWhite, 2},
      // a node holding only markup and comments before the first move
      {"(;AB[aa];C[problem]LB[bb:a];B[cc])", 1, 0, kSgfBlack, 1},
      // a root that holds the first move as well as the setup
      {"(;AB[aa]AW[bb]B[cc];W[dd])", 1, 1, kSgfBlack, 2},
      // setup after the first move is not the problem's
      {"(;AB[aa];B[cc];AW[dd];W[ee])", 1, 0, kSgfBlack, 2},
      // moves inside the setup's variations: the main line is the first child
      {"(;AW[aa](;B[bb];W[cc];B[dd])(;B[ee]))", 0, 1, kSgfBlack, 3},
      // a comment-only node first, the moves after it
      {"(;AB[aa];C[黒先](;B[bb])(;B[cc]))", 1, 0, kSgfBlack, 1},
      // a comment-only first variation, the answers its siblings: all Black
      {"(;AB[aa](;C[黒先])(;B[bb];W[cc])(;C[失敗];B[dd]))", 1, 0, kSgfBlack, 0},
      // siblings that start with different colours name no side
      {"(;AB[aa](;C[?])(;B[bb])(;W[cc]))", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const SgfProblems r = Read(c.text);
    ASSERT_TRUE(r.ok) << c.text << " -> " << Japanese(SgfErrorMessage(r.error));
    ASSERT_EQ(r.problems.size(), 1u) << c.text;
    const SgfProblem& p = r.problems[0];
    int black = 0, white = 0;
    for (uint8_t v : p.board) {
      black += v == kSgfBlack;
      white += v == kSgfWhite;
    }
    EXPECT_EQ(black, c.black) << c.text;
    EXPECT_EQ(white, c.white) << c.text;
    EXPECT_EQ(p.toPlay, c.toPlay) << c.text;
    EXPECT_EQ(static_cast<int>(p.mainLine.size()), c.moves) << c.text;
  }
}

TEST(SgfReader, ReadsEveryTreeOfACollection) {
  const SgfProblems r = Read(
      "(;GM[1]FF[4]SZ[19]GN[問題 1]AB[cc]PL[B])\n"
      "(;GM[1]FF[4]SZ[13]GN[問題\\] 2]AW[mm];W[ll])\n"
      "(;GM[1]FF[4]SZ[7:9]GN[three]AB[ai])\n");
  ASSERT_TRUE(r.ok) << Japanese(SgfErrorMessage(r.error));
  ASSERT_EQ(r.problems.size(), 3u);
  EXPECT_EQ(r.problems[0].name, "問題 1");
  EXPECT_EQ(r.problems[1].name, "問題] 2");
  EXPECT_EQ(r.problems[1].width, 13);
  EXPECT_EQ(r.problems[1].toPlay, kSgfWhite);
  EXPECT_EQ(r.problems[2].width, 7);
  EXPECT_EQ(r.problems[2].height, 9);
  EXPECT_EQ(r.problems[2].At({0, 8}), kSgfBlack);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r.problems[static_cast<std::size_t>(k)].tree, k);
}

TEST(SgfReader, DecodesTheCharsets) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string name;  // GN as UTF-8
    std::string charset;
    int moves;  // of the main line
  };
  const Case cases[] = {
      {"UTF-8", "(;GN[黒先])", "黒先", "UTF-8", 0},
      {"CA UTF-8", "(;CA[UTF-8]GN[黒先])", "黒先", "UTF-8", 0},
      // ソ ends in the byte of "\": a reader of the raw bytes would lose the "]"
      {"CA Shift_JIS", "(;CA[Shift_JIS]GN[\x83\x5C\x90\xE6])", "ソ先", "CP932", 0},
      {"CA SJIS", "(;CA[SJIS]GN[\x83\x5C])", "ソ", "CP932", 0},
      {"CA EUC-JP", "(;CA[EUC-JP]GN[\xB9\xF5\xC0\xE8])", "黒先", "EUC-JP", 0},
      {"CA ISO-8859-1", "(;CA[ISO-8859-1]GN[Jos\xE9])", "José", "ISO-8859-1", 0},
      {"CA latin1", "(;CA[latin1]GN[\xC4])", "Ä", "ISO-8859-1", 0},
      // 镕 is GBK only: a strict GB2312 decoder refuses it; its trail byte is "F"
      {"CA gb2312, a GBK character", "(;CA[gb2312]GN[\xE9\x46])", "镕", "GB18030", 0},
      {"CA Big5", "(;CA[Big5]GN[\xB6\xC2\xA5\xFD])", "黑先", "CP950", 0},
      {"CA EUC-KR", "(;CA[euc-kr]GN[\xC8\xE6\xBC\xB1])", "흑선", "CP949", 0},
      // Without CA, the bytes of the values decide.
      {"Shift_JIS", "(;GN[\x83\x5C\x90\xE6])", "ソ先", "CP932", 0},
      {"Shift_JIS kanji", "(;GN[\x8D\x95\x90\xE6];B[aa])", "黒先", "CP932", 1},
      {"Shift_JIS half-width kana", "(;GN[\xB8\xDB\xBE\xDD]C[\xBC\xDB\xBC])", "ｸﾛｾﾝ", "CP932", 0},
      {"GB2312", "(;GN[\xBA\xDA\xCF\xC8\xB0\xD7\xCB\xC0])", "黑先白死", "GB18030", 0},
      // 妙 ends in EE, a CP932 lead byte: read as CP932 it would eat "]" and the move
      {"GB2312 ending in a CP932 lead byte", "(;SZ[19]AB[dd]GN[\xBE\xAB\xC3\xEE];B[dn])", "精妙", "GB18030", 1},
      {"Big5", "(;GN[\xB6\xC2\xA5\xFD\xA5\xD5\xA6\xBA])", "黑先白死", "CP950", 0},
      {"EUC-KR", "(;GN[\xC8\xE6\xBC\xB1\x20\xB9\xE9\xBB\xE7])", "흑선 백사", "CP949", 0},
  };
  for (const Case& c : cases) {
    const SgfProblems r = Read(c.bytes);
    ASSERT_TRUE(r.ok) << c.what << ": " << Japanese(SgfErrorMessage(r.error));
    EXPECT_EQ(r.problems[0].name, c.name) << c.what;
    EXPECT_EQ(r.charset, c.charset) << c.what;
    EXPECT_EQ(static_cast<int>(r.problems[0].mainLine.size()), c.moves) << c.what;
    EXPECT_TRUE(r.warnings.empty()) << c.what;
  }
  // A value that is no text in the charset is read as empty; the stones
  // and moves are all there, and one warning names how many and the first.
  const SgfProblems bad = Read("(;CA[UTF-8]AB[aa]\nGN[\xFF]C[\xFE\xFE];B[bb])");
  ASSERT_TRUE(bad.ok) << Japanese(SgfErrorMessage(bad.error));
  EXPECT_EQ(bad.problems[0].name, "");
  EXPECT_EQ(bad.problems[0].comment, "");
  EXPECT_EQ(bad.problems[0].At({0, 0}), kSgfBlack);
  EXPECT_EQ(bad.problems[0].mainLine.size(), 1u);
  ASSERT_EQ(bad.warnings.size(), 1u);
  EXPECT_EQ(Japanese(bad.warnings[0]), "文字コード UTF-8 として読めない値が 2 個あり、空にしました（最初は 2 行 4 列）");
  const SgfProblems unknown = Read("(;CA[no-such-charset]GN[x])");
  ASSERT_TRUE(unknown.ok);
  EXPECT_EQ(unknown.warnings.size(), 1u);
  // Places count the characters of the file's charset.
  const SgfProblems place = Read("(;CA[Shift_JIS]GN[\x83\x5C\x90\xE6]AB[zz])");
  EXPECT_FALSE(place.ok);
  EXPECT_EQ(place.error.column, 25);
}

TEST(SgfReader, TextValues) {
  struct Case {
    std::string raw;
    bool simple;
    std::string text;
  };
  const Case cases[] = {
      {"a\\]b\\\\c", false, "a]b\\c"},
      {"line\\\nsoft", false, "linesoft"},     // soft line break
      {"line\\\r\nsoft", false, "linesoft"},
      {"hard\r\nbreak\n\rtwo\rthree", false, "hard\nbreak\ntwo\nthree"},
      {"tab\there", false, "tab here"},
      {"hard\nbreak", true, "hard break"},
      {"\\:", true, ":"},
  };
  for (const Case& c : cases) EXPECT_EQ(SgfText(c.raw, c.simple), c.text) << c.raw;
}

}  // namespace
}  // namespace kelmo
