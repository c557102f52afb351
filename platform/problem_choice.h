// What the problem chooser answers: shared by the dialogs seam and the
// chooser itself, so that neither includes the other.
#pragma once

namespace kelmo {

// The problem of a collection chosen to open, and how the import makes it.
struct ProblemChoice {
  int index = 0;
  bool answer = false;  // 解答を番号で: the main line as numbered stones
  int atMove = 0;       // 手数: the position after that many moves of the main line
  bool fit = false;     // 九路に切り取る: the 9 x 9 part that keeps the most stones
};

}  // namespace kelmo
