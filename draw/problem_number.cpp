#include "draw/problem_number.h"

#include <string>

namespace kelmo {

namespace {
constexpr int kNumberSign = 60;  // dots 3456
// A list cell's box reaches 9 units right of and 13 above its position.
constexpr int kRightOfBox = 9, kAboveBox = 13, kEdgeMargin = 10;
}  // namespace

std::vector<BrailleCell> ProblemNumberCells(int number, int sheetWidth) {
  std::vector<int> patterns{kNumberSign};
  for (char digit : std::to_string(number < 1 ? 1 : number)) patterns.push_back(DigitPatterns[digit - '0']);
  const int count = static_cast<int>(patterns.size());
  const int lastX = sheetWidth - kEdgeMargin - kRightOfBox;
  const int y = kEdgeMargin + kAboveBox;
  std::vector<BrailleCell> cells;
  for (int k = 0; k < count; ++k) cells.push_back({lastX - (count - 1 - k) * CellPitch, y, patterns[k]});
  return cells;
}

}  // namespace kelmo
