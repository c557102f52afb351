#include "io/sgf_crop.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace kelmo {
namespace {

constexpr int kMinLines = 5;
constexpr int kMaxLinesCropped = 9;

enum class Side { Low, High, Centre };

struct AxisNeed {
  Side side;
  int need;
};

// One axis of S lines with stones on lines a..b. gap is the empty line
// wanted beyond each cut side (1), or none when that cannot fit (0).
AxisNeed Classify(int size, int a, int b, int gap) {
  const bool low = b <= kMaxLinesCropped - 1 - gap;
  const bool high = a >= size - kMaxLinesCropped + gap;
  const int needLow = b + 1 + gap;
  const int needHigh = size - a + gap;
  if (low && high) return needHigh < needLow ? AxisNeed{Side::High, needHigh} : AxisNeed{Side::Low, needLow};
  if (low) return {Side::Low, needLow};
  if (high) return {Side::High, needHigh};
  return {Side::Centre, b - a + 1 + 2 * gap};
}

int Start(AxisNeed axis, int size, int a, int b, int gap, int lines) {
  if (lines >= size) return 0;
  int start = 0;
  switch (axis.side) {
    case Side::Low: start = 0; break;
    case Side::High: start = size - lines; break;
    case Side::Centre: start = a - gap - (lines - 2 * gap - (b - a + 1)) / 2; break;
  }
  return std::clamp(start, 0, size - lines);
}

}  // namespace

CropWindow ChooseWindow(int width, int height, const std::vector<SgfPoint>& stones) {
  CropWindow w;
  int x0 = width, x1 = -1, y0 = height, y1 = -1;
  for (const SgfPoint& p : stones) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  if (x1 >= 0) {
    w.spanWidth = x1 - x0 + 1;
    w.spanHeight = y1 - y0 + 1;
  }
  if (width == height && width >= kMinLines && width <= kMaxLinesCropped) {
    w.fits = true;
    w.lines = width;
    return w;
  }
  if (x1 < 0) x0 = x1 = y0 = y1 = 0;  // nothing on the board: its top-left corner
  for (int gap = 1; gap >= 0; --gap) {
    const AxisNeed ax = Classify(width, x0, x1, gap);
    const AxisNeed ay = Classify(height, y0, y1, gap);
    const int lines = std::max({ax.need, ay.need, kMinLines});
    if (lines > kMaxLinesCropped) continue;
    w.fits = true;
    w.lines = lines;
    w.withoutFreeLine = gap == 0;
    w.largerThanBoard = lines > width || lines > height;
    w.startX = Start(ax, width, x0, x1, gap, lines);
    w.startY = Start(ay, height, y0, y1, gap, lines);
    return w;
  }
  return w;
}

std::string CropRefusal(const CropWindow& w) {
  return "九路盤に収まりません（石が " + std::to_string(w.spanWidth) + "×" + std::to_string(w.spanHeight) +
         " 路に広がっています）";
}

std::vector<std::vector<SgfPoint>> SplitIntoProblems(const std::vector<SgfPoint>& stones) {
  constexpr int kReach = 4;  // three empty lines or fewer between two stones
  const std::size_t n = stones.size();
  std::vector<std::size_t> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](std::size_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::abs(stones[i].x - stones[j].x) <= kReach && std::abs(stones[i].y - stones[j].y) <= kReach) {
        const std::size_t a = root(i), b = root(j);
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
      }
  // Order the groups by their first stone in reading order.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return stones[a].y != stones[b].y ? stones[a].y < stones[b].y : stones[a].x < stones[b].x;
  });
  std::vector<int> groupOf(n, -1);
  std::vector<std::vector<SgfPoint>> groups;
  for (std::size_t k : order) {
    const std::size_t r = root(k);
    if (groupOf[r] < 0) {
      groupOf[r] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
  }
  for (std::size_t k = 0; k < n; ++k) groups[static_cast<std::size_t>(groupOf[root(k)])].push_back(stones[k]);
  return groups;
}

}  // namespace kelmo
