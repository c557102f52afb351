// Which part of a large board a problem needs: the smallest N x N window
// (5 to 9 lines) that keeps every real edge its stones come near, and the
// separate problems of one board.
#pragma once

#include <string>
#include <vector>

#include "io/sgf_problem.h"

namespace kelmo {

struct CropWindow {
  bool fits = false;
  int lines = 0;  // N: the layout is N one-board lines
  int startX = 0;  // the window's top-left point on the SGF board, 0-based
  int startY = 0;
  bool withoutFreeLine = false;  // a cut side runs through stones
  bool largerThanBoard = false;  // the board is smaller than the window on an axis
  int spanWidth = 0;             // lines the stones spread over, each way
  int spanHeight = 0;
};

// The window for stones (and answer stones) on a width x height board.
// Square boards of 5 to 9 lines are taken whole.
CropWindow ChooseWindow(int width, int height, const std::vector<SgfPoint>& stones);

// "九路盤に収まりません（石が W×H 路に広がっています）"
std::string CropRefusal(const CropWindow& w);

// Stones whose columns and rows each differ by at most 4 belong to one
// problem, and so does every stone reachable by such steps. The problems
// come in the order of their first stone (top to bottom, then left to
// right); stones keep the order they were given in.
std::vector<std::vector<SgfPoint>> SplitIntoProblems(const std::vector<SgfPoint>& stones);

}  // namespace kelmo
