/*
 * Formats diagrams as SGF text and checks it in two ways: by reading it back through the SGF
 * reader and importer and comparing grids, or by searching the text for expected properties. Grids
 * are indexed by board, column and row, so Grid[0][1][0] is the point written as "ba".
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "io/sgf_import.h"
#include "io/sgf_writer.h"
#include "support/japanese_text.h"

namespace kelmo {
namespace {

Diagram Empty(int kind) {
  Diagram d;
  d.BoardKind = kind;
  d.TopMargin = DefaultTopMargin(kind);
  return d;
}

// Uses EXPECT because ASSERT cannot return from a function with a value; callers therefore assert
// the size before they index the result.
std::vector<SgfImported> ReadBack(const std::string& sgf) {
  const SgfProblems r = ReadSgfProblems(sgf);
  EXPECT_TRUE(r.ok) << sgf << " -> " << Japanese(SgfErrorMessage(r.error));
  SgfImportOptions o;
  o.answer = true;
  return ImportSgfProblems(r.problems, o);
}

TEST(SgfWriter, RandomDiagramsComeBackWithTheSameCodes) {
  std::mt19937 random(20261230);
  std::vector<int> codes = {kEmpty, kBlack, kWhite, kStar};
  for (int c = kAnswerFirst; c <= kAnswerLast; ++c) codes.push_back(c);
  for (int round = 0; round < 300; ++round) {
    const int kind = kBoardKinds[round % kBoardKinds.size()];
    // The kind's tens are the board size: 53 gives n = 5, and each tree comes back as the
    // single-board kind 51.
    Diagram d = Empty(kind);
    const int n = kind / 10;
    for (int b = 0; b < 2; ++b)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          if (random() % 3 == 0) d.Grid[b][i][j] = codes[random() % codes.size()];
    // Numbered stones, each number once, some numbers missing.
    for (int number = 1; number <= 19; ++number)
      if (random() % 2 == 0) d.Grid[0][random() % n][random() % n] = kNumberedFirst + number - 1;
    const std::string sgf = FormatSgf(d);
    const auto back = ReadBack(sgf);
    ASSERT_EQ(back.size(), HasSecondBoard(kind) ? 2u : 1u) << sgf;
    ASSERT_FALSE(back[0].refused);
    EXPECT_EQ(back[0].diagram.BoardKind, n * 10 + 1);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        ASSERT_EQ(back[0].diagram.Grid[0][i][j], d.Grid[0][i][j]) << sgf << " at " << i << "," << j;
  }
}

TEST(SgfWriter, WritesTheHeaderMovesAndBrailleAsKana) {
  Diagram d = Empty(51);
  d.Grid[0][0][0] = kBlack;
  d.Grid[0][1][0] = kWhite;
  d.Grid[0][2][2] = 101;
  d.Grid[0][3][3] = 103;  // number 2 missing: a pass
  d.Grid[0][4][4] = 72;
  // "う" (14), the contracted "きゃ" (4 16), and on the next line a cell
  // with no reading (56).
  d.BrailleCells[0] = {100, 600, 9};
  // Dot n is bit n-1: 8 is dot 4, and 33 = 1 + 32 is dots 1 and 6, so this cell and the next read
  // as one kana.
  d.BrailleCells[1] = {118, 600, 8};
  d.BrailleCells[2] = {136, 600, 33};
  d.BrailleCells[3] = {100, 642, 0x30};
  d.BrailleCellCount = 4;
  std::vector<Message> warnings;
  const std::string sgf = FormatSgf(d, &warnings);
  EXPECT_EQ(sgf.rfind("(;FF[4]CA[UTF-8]GM[1]SZ[5]", 0), 0u) << sgf;
  EXPECT_NE(sgf.find("AB[aa]"), std::string::npos) << sgf;
  EXPECT_NE(sgf.find("AW[ba]"), std::string::npos) << sgf;
  EXPECT_NE(sgf.find("LB[ee:a]"), std::string::npos) << sgf;
  // The empty white move holds the place of number 2, so number 3 is still Black's.
  EXPECT_NE(sgf.find(";B[cc];W[];B[dd])"), std::string::npos) << sgf;
  EXPECT_NE(sgf.find("C[うきゃ\n⠰]"), std::string::npos) << sgf;
  EXPECT_TRUE(warnings.empty());
}

TEST(SgfWriter, TwoBoardsAreTwoTreesAndDuplicateNumbersAreReported) {
  Diagram d = Empty(53);
  d.Grid[0][0][0] = 101;
  d.Grid[0][1][1] = 101;
  d.Grid[1][4][4] = kWhite;
  std::vector<Message> warnings;
  const std::string sgf = FormatSgf(d, &warnings);
  const auto back = ReadBack(sgf);
  ASSERT_EQ(back.size(), 2u);
  // The second tree is imported as a diagram of its own, so its stone is on board 0 there.
  EXPECT_EQ(back[1].diagram.Grid[0][4][4], kWhite);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace kelmo
