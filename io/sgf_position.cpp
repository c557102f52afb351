/*
 * Plays moves on a problem's board and takes captured stones. PlayMainLine runs PlayMove over the
 * first moves, then cuts them from the main line; PlayMove sets the stone and lets TakeIfDead
 * clear a group in which GroupHasLiberty finds no empty neighbour. A board cell holds 0 or a
 * colour, and the two colours add up to 3.
 */
#include "io/sgf_position.h"

#include <vector>

namespace kelmo {
namespace {

// The group of the stone at start, and whether it has a liberty.
bool GroupHasLiberty(const SgfProblem& p, SgfPoint start, std::vector<SgfPoint>& group) {
  const int colour = p.At(start);
  std::vector<bool> seen(p.board.size(), false);
  group.clear();
  group.push_back(start);
  seen[static_cast<std::size_t>(start.y * p.width + start.x)] = true;
  bool liberty = false;
  // group is both the search's queue and its result. q is a copy because push_back may move the
  // vector's storage.
  for (std::size_t k = 0; k < group.size(); ++k) {
    const SgfPoint q = group[k];
    const SgfPoint next[] = {{q.x - 1, q.y}, {q.x + 1, q.y}, {q.x, q.y - 1}, {q.x, q.y + 1}};
    for (const SgfPoint& n : next) {
      if (n.x < 0 || n.y < 0 || n.x >= p.width || n.y >= p.height) continue;
      const std::size_t at = static_cast<std::size_t>(n.y * p.width + n.x);
      if (p.board[at] == 0) liberty = true;
      if (p.board[at] != colour || seen[at]) continue;
      seen[at] = true;
      group.push_back(n);
    }
  }
  return liberty;
}

void TakeIfDead(SgfProblem& p, SgfPoint start) {
  std::vector<SgfPoint> group;
  if (GroupHasLiberty(p, start, group)) return;
  for (const SgfPoint& q : group) p.board[static_cast<std::size_t>(q.y * p.width + q.x)] = 0;
}

}  // namespace

bool PlayMove(SgfProblem& p, const SgfMove& move) {
  if (move.pass) return true;
  const SgfPoint m = move.point;
  uint8_t& at = p.board[static_cast<std::size_t>(m.y * p.width + m.x)];
  if (at != 0) return false;
  at = static_cast<uint8_t>(move.colour);
  const SgfPoint next[] = {{m.x - 1, m.y}, {m.x + 1, m.y}, {m.x, m.y - 1}, {m.x, m.y + 1}};
  // The opponent's groups go first, since taking them can give the new stone its liberties. The
  // cell is read anew each time, so a dead group that touches m on two sides is already empty at
  // the second look.
  for (const SgfPoint& n : next)
    if (n.x >= 0 && n.y >= 0 && n.x < p.width && n.y < p.height && p.At(n) == 3 - move.colour) TakeIfDead(p, n);
  TakeIfDead(p, m);
  return true;
}

bool PlayMainLine(SgfProblem& p, int moves, Message& refusal) {
  static constexpr Phrase kLineTooShort{"the main line has %1 moves (asked for %2)", "本線は %1 手までです（手数 %2）"};
  static constexpr Phrase kMoveOntoStone{"move %1 is onto a stone: there is no position after it",
                                         "%1 手目が石のある点への手のため、局面を作れません"};
  const int length = static_cast<int>(p.mainLine.size());
  if (moves > length) {
    refusal = Message(kLineTooShort, {std::to_string(length), std::to_string(moves)});
    return false;
  }
  // A refusal here leaves the earlier moves on p's board and the main line uncut, so the caller
  // must drop p.
  for (int k = 0; k < moves; ++k)
    if (!PlayMove(p, p.mainLine[static_cast<std::size_t>(k)])) {
      refusal = Message(kMoveOntoStone, {std::to_string(k + 1)});
      return false;
    }
  if (moves == 0) return true;
  const int last = p.mainLine[static_cast<std::size_t>(moves - 1)].colour;
  p.mainLine.erase(p.mainLine.begin(), p.mainLine.begin() + moves);
  // With 5 moves and moves = 3, move 4 gives the colour.
  p.toPlay = p.mainLine.empty() ? 3 - last : p.mainLine.front().colour;
  return true;
}

}  // namespace kelmo
