/*
 * Chooses which square part of a board is drawn, says what the choice leaves out, and separates
 * stones that belong to different problems. ChooseWindow works out for each axis how many lines
 * the stones need, takes the larger need for both because the window is square, and then places
 * each axis on its own. FitWindow falls back on a search when that finds no window that holds all
 * stones, and GivenWindow takes a window as told. All three end in Describe, which fills in the
 * findings that CropRefusal and CropWarnings put into words. Lines count from 0, and a window
 * covers start up to but not including start + lines.
 */
#include "io/sgf_crop.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace kelmo {
namespace {

constexpr int kMinLines = 5;
constexpr int kMaxLinesCropped = 9;
// Used for placing a window, for ranking windows in FitWindow and for reporting edges left out;
// the three agree on what "near" means because they share it.
constexpr int kReach = 4;  // empty lines between the stones and an edge they come near

enum class Side { Low, High, Centre };

struct AxisNeed {
  Side side;
  int need;
};

// One axis of S lines with stones on lines a..b. gap is the empty line
// wanted beyond each cut side (1), or none when that cannot fit (0).
AxisNeed Classify(int size, int a, int b, int gap) {
  // low and high tell whether a window of at most 9 lines can run from that edge over all stones
  // and the gap. Stones on 12..17 of 19 lines with gap 1 are not low (17 > 7) but high (12 >= 11)
  // and need 19 - 12 + 1 = 8 lines.
  const bool low = b <= kMaxLinesCropped - 1 - gap;
  const bool high = a >= size - kMaxLinesCropped + gap;
  const int needLow = b + 1 + gap;
  const int needHigh = size - a + gap;
  // When both edges will do, the one that needs fewer lines wins, and the low one on a tie.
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
    // Lines beyond the need are split between both sides, an odd one going to the high side.
    // Stones on 8..10 with gap 1 in 7 lines start at 8 - 1 - (7 - 2 - 3) / 2 = 6, which leaves two
    // empty lines on either side.
    case Side::Centre: start = a - gap - (lines - 2 * gap - (b - a + 1)) / 2; break;
  }
  // Centring may push the window over an edge of the board; this moves it back.
  return std::clamp(start, 0, size - lines);
}


// The stones' lines on both axes; empty when there are none.
struct Bounds {
  int x0, x1, y0, y1;
  bool any;
};

// With inside given, only stones in that window count. When none count, any is false and the other
// fields mean nothing.
Bounds BoundsOf(const std::vector<SgfPoint>& stones, const CropWindow* inside = nullptr) {
  Bounds b{0, -1, 0, -1, false};
  for (const SgfPoint& p : stones) {
    if (inside && (p.x < inside->startX || p.x >= inside->startX + inside->lines || p.y < inside->startY ||
                   p.y >= inside->startY + inside->lines))
      continue;
    if (!b.any) b = {p.x, p.x, p.y, p.y, true};
    b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// One axis of N lines over stones on lines a..b: against an edge within
// reach when every stone still fits (the nearer edge first, the low one on
// a tie), otherwise where the need put it.
int PlaceAxis(int size, int a, int b, int lines, int needed) {
  if (lines >= size) return 0;
  const int lowDistance = a, highDistance = size - 1 - b;
  const bool low = lowDistance <= kReach && b <= lines - 1;
  const bool high = highDistance <= kReach && a >= size - lines;
  if (low && (!high || lowDistance <= highDistance)) return 0;
  if (high) return size - lines;
  return needed;
}

// How many edges within reach of the stones on lines a..b a window from
// start keeps.
int EdgesKept(int size, int a, int b, int start, int lines) {
  // Gives 0 to 2; a window that covers the whole axis can score for both edges.
  return (start == 0 && a <= kReach) + (start + lines >= size && size - 1 - b <= kReach);
}

// What a placed window keeps and leaves out of stones.
void Describe(int width, int height, const std::vector<SgfPoint>& stones, CropWindow& w) {
  // The span covers all stones, kept or not, since CropRefusal tells how far they spread. Edges
  // are appended to w, so a window must go through here only once or its edges are listed twice.
  const Bounds all = BoundsOf(stones);
  if (all.any) {
    w.spanWidth = all.x1 - all.x0 + 1;
    w.spanHeight = all.y1 - all.y0 + 1;
  }
  w.largerThanBoard = w.lines > width || w.lines > height;
  // From here on distances are measured from the stones inside the window; those outside are
  // merely counted.
  const Bounds kept = BoundsOf(stones, &w);
  w.stonesLeftOut = 0;
  for (const SgfPoint& p : stones)
    if (p.x < w.startX || p.x >= w.startX + w.lines || p.y < w.startY || p.y >= w.startY + w.lines)
      ++w.stonesLeftOut;
  if (!kept.any) return;
  struct Axis {
    int size, a, b, start;
    BoardSide low, high;
  };
  const Axis axes[] = {{width, kept.x0, kept.x1, w.startX, BoardSide::Left, BoardSide::Right},
                       {height, kept.y0, kept.y1, w.startY, BoardSide::Top, BoardSide::Bottom}};
  for (const Axis& x : axes) {
    const int end = x.start + w.lines;  // one past the window's last line
    // An edge is reported when the window cuts it off although the kept stones lie within reach of
    // it. Edges farther away are left out without a word.
    if (x.start > 0 && x.a <= kReach) w.edgesLeftOut.push_back({x.low, x.a});
    if (end < x.size && x.size - 1 - x.b <= kReach) w.edgesLeftOut.push_back({x.high, x.size - 1 - x.b});
    // A kept stone on the window's outermost line counts only where the board goes on beyond it;
    // at a real edge of the board no free line is wanted.
    if ((x.start > 0 && x.a == x.start) || (end < x.size && x.b == end - 1)) w.withoutFreeLine = true;
  }
}

}  // namespace

CropWindow ChooseWindow(int width, int height, const std::vector<SgfPoint>& stones) {
  CropWindow w;
  // A square board of 5 to 9 lines is taken whole, wherever its stones are.
  if (width == height && width >= kMinLines && width <= kMaxLinesCropped) {
    w.fits = true;
    w.lines = width;
    Describe(width, height, stones, w);
    return w;
  }
  Bounds b = BoundsOf(stones);
  if (!b.any) b = {0, 0, 0, 0, false};  // nothing on the board: its top-left corner
  // An empty line beyond each cut side where the window has room for it;
  // where it has not, 9 lines, so that at least one side keeps one.
  int gap = 1;
  AxisNeed ax = Classify(width, b.x0, b.x1, gap), ay = Classify(height, b.y0, b.y1, gap);
  // One number for both axes, as the window is square; few stones still get kMinLines.
  int lines = std::max({ax.need, ay.need, kMinLines});
  if (lines > kMaxLinesCropped) {
    // Only an axis placed at Centre can have asked for more than 9, as Low and High are chosen
    // only where they fit. Eight lines of stones need 8 + 2 = 10 with the gap and 8 without it, so
    // the 9 lines then used leave one free.
    gap = 0;
    ax = Classify(width, b.x0, b.x1, gap);
    ay = Classify(height, b.y0, b.y1, gap);
    if (std::max(ax.need, ay.need) > kMaxLinesCropped) {
      // No window holds all the stones. Describe is still called because the refusal message
      // prints the span.
      Describe(width, height, stones, w);
      return w;
    }
    lines = kMaxLinesCropped;
  }
  w.fits = true;
  w.lines = lines;
  // Start gives the place that the need asks for, and PlaceAxis overrules it where a near edge can
  // be had.
  w.startX = PlaceAxis(width, b.x0, b.x1, lines, Start(ax, width, b.x0, b.x1, gap, lines));
  w.startY = PlaceAxis(height, b.y0, b.y1, lines, Start(ay, height, b.y0, b.y1, gap, lines));
  Describe(width, height, stones, w);
  return w;
}

CropWindow FitWindow(int width, int height, const std::vector<SgfPoint>& stones) {
  // The search below runs only when the stones do not all fit, so its result leaves some out, and
  // Describe counts them.
  CropWindow whole = ChooseWindow(width, height, stones);
  if (whole.fits) return whole;
  CropWindow best;
  int bestKept = -1, bestEdges = -1;
  // Tries each 9-line window on the board, 11 x 11 = 121 of them on 19 lines. The max keeps one
  // round for an axis shorter than 9 lines.
  for (int y = 0; y <= std::max(0, height - kMaxLinesCropped); ++y)
    for (int x = 0; x <= std::max(0, width - kMaxLinesCropped); ++x) {
      CropWindow w;
      w.lines = kMaxLinesCropped;
      w.startX = x;
      w.startY = y;
      const Bounds kept = BoundsOf(stones, &w);
      int count = 0;
      for (const SgfPoint& p : stones)
        count += p.x >= x && p.x < x + w.lines && p.y >= y && p.y < y + w.lines;
      const int edges = kept.any ? EdgesKept(width, kept.x0, kept.x1, x, w.lines) +
                                       EdgesKept(height, kept.y0, kept.y1, y, w.lines)
                                 : 0;
      // More stones come first, then more near edges. Only a better window replaces the best, so
      // on a full tie the topmost and then the leftmost stays; starting from -1 makes the first
      // one count even with no stone in it.
      if (count > bestKept || (count == bestKept && edges > bestEdges)) {
        bestKept = count;
        bestEdges = edges;
        best = w;
      }
    }
  best.fits = true;
  Describe(width, height, stones, best);
  return best;
}

// Takes the window as given, without moving it or holding lines to 5..9. The findings are filled
// in even when fits is false.
CropWindow GivenWindow(int width, int height, const std::vector<SgfPoint>& stones, int x, int y, int lines) {
  CropWindow w;
  w.lines = lines;
  w.startX = x;
  w.startY = y;
  auto onBoard = [&](int start, int size) { return start >= 0 && (start + lines <= size || (start == 0 && lines > size)); };
  w.fits = onBoard(x, width) && onBoard(y, height);
  Describe(width, height, stones, w);
  return w;
}

Message CropRefusal(const CropWindow& w) {
  static constexpr Phrase kTooWide{"does not fit a 9 x 9 board (the stones spread over %1 x %2 lines)",
                                   "九路盤に収まりません（石が %1×%2 路に広がっています）"};
  return Message(kTooWide, {std::to_string(w.spanWidth), std::to_string(w.spanHeight)});
}

std::vector<Message> CropWarnings(const CropWindow& w) {
  // By BoardSide.
  static constexpr Phrase kSideNames[] = {{"top", "上"}, {"bottom", "下"}, {"left", "左"}, {"right", "右"}};
  static constexpr Phrase kEdgeLeftOut{"the %1 edge (%2 lines from the stones) is left out",
                                       "%1の辺（石から %2 路）は入りませんでした"};
  static constexpr Phrase kStonesLeftOut{"%1 stones outside the window are left out", "窓の外の石を %1 個省きました"};
  static constexpr Phrase kWithoutFreeLine{"no empty line can be kept: the cut runs over stones",
                                           "空いた線を残せないため、切り口が石の上を通ります"};
  static constexpr Phrase kLargerThanBoard{"the board is smaller than %1 lines: lines off the board are drawn too",
                                           "盤が %1 路より小さいため、盤の外の線も図に入ります"};
  std::vector<Message> out;
  // The side's number is the index into kSideNames, so the names must keep the order of BoardSide.
  for (const EdgeLeftOut& e : w.edgesLeftOut)
    out.push_back(Message(kEdgeLeftOut, {Message(kSideNames[static_cast<int>(e.side)]), std::to_string(e.distance)}));
  if (w.stonesLeftOut > 0) out.push_back(Message(kStonesLeftOut, {std::to_string(w.stonesLeftOut)}));
  if (w.withoutFreeLine) out.push_back(Message(kWithoutFreeLine));
  if (w.largerThanBoard) out.push_back(Message(kLargerThanBoard, {std::to_string(w.lines)}));
  return out;
}

std::vector<std::vector<SgfPoint>> SplitIntoProblems(const std::vector<SgfPoint>& stones) {
  // Hides the file's kReach inside this function: that one counts empty lines to an edge, this one
  // is a difference of line numbers.
  constexpr int kReach = 4;  // three empty lines or fewer between two stones
  const std::size_t n = stones.size();
  std::vector<std::size_t> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  // Finds the stone that stands for k's group and shortens the path on the way, so later lookups
  // are quicker.
  auto root = [&](std::size_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  // Nearness is tested on both axes and carries over from stone to stone: stones at x = 0, 4 and 8
  // in one row form one group though the outer two are 8 apart.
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
  // A group gets its number when its first stone turns up in reading order, top row first and then
  // from the left.
  for (std::size_t k : order) {
    const std::size_t r = root(k);
    if (groupOf[r] < 0) {
      groupOf[r] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
  }
  // Goes through the stones in the order given, not the sorted one, so each group keeps the
  // caller's order. Without stones the result is empty.
  for (std::size_t k = 0; k < n; ++k) groups[static_cast<std::size_t>(groupOf[root(k)])].push_back(stones[k]);
  return groups;
}

}  // namespace kelmo
