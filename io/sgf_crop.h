// Which part of a large board a problem needs: the smallest N x N window
// (5 to 9 lines) that keeps every stone and, where it can, the real edges
// the stones come near; the 9 x 9 window that keeps the most stones of a
// problem too wide for one; and the separate problems of one board.
#pragma once

#include <string>
#include <vector>

#include "io/sgf_problem.h"
#include "model/phrase.h"

namespace kelmo {

enum class BoardSide { Top, Bottom, Left, Right };

// An edge the stones come within reach of (4 empty lines or fewer) that a
// window leaves out.
struct EdgeLeftOut {
  BoardSide side;
  int distance;  // lines from the nearest stone to the edge
};

struct CropWindow {
  bool fits = false;
  int lines = 0;  // N: the layout is N one-board lines
  int startX = 0;  // the window's top-left point on the SGF board, 0-based
  int startY = 0;
  bool withoutFreeLine = false;  // a cut side runs through stones
  bool largerThanBoard = false;  // the board is smaller than the window on an axis
  int spanWidth = 0;             // lines the stones spread over, each way
  int spanHeight = 0;
  int stonesLeftOut = 0;         // of the points given, outside the window
  std::vector<EdgeLeftOut> edgesLeftOut;
};

// The window for stones (and answer stones) on a width x height board.
// Square boards of 5 to 9 lines are taken whole. N is the larger of the two
// axes' needs (the stones, an empty line beyond each cut side, the edge
// when the stones run up to it), or 9 when the empty lines do not fit;
// then each axis lies against an edge within reach wherever the stones
// still fit, the nearer edge first.
CropWindow ChooseWindow(int width, int height, const std::vector<SgfPoint>& stones);

// For stones spread over more than 9 lines: the 9 x 9 window keeping the
// most of them, then the most edges within reach of the stones it keeps,
// then the one nearest the top-left corner. Otherwise as ChooseWindow.
CropWindow FitWindow(int width, int height, const std::vector<SgfPoint>& stones);

// The N x N window at x, y as given; fits is false when it does not lie
// on the board (a board smaller than N is taken from its corner).
CropWindow GivenWindow(int width, int height, const std::vector<SgfPoint>& stones, int x, int y, int lines);

// "does not fit a 9 x 9 board (the stones spread over W x H lines)"
Message CropRefusal(const CropWindow& w);

// What the window leaves out, one line each: the edges within reach
// ("the bottom edge (2 lines from the stones) is left out") and the
// stones outside it.
std::vector<Message> CropWarnings(const CropWindow& w);

// Stones whose columns and rows each differ by at most 4 belong to one
// problem, and so does every stone reachable by such steps. The problems
// come in the order of their first stone (top to bottom, then left to
// right); stones keep the order they were given in.
std::vector<std::vector<SgfPoint>> SplitIntoProblems(const std::vector<SgfPoint>& stones);

}  // namespace kelmo
