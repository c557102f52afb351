// A problem's position played on by moves, by the rules of Go: the
// position some collections give only as the moves that lead to it.
#pragma once

#include <string>

#include "io/sgf_problem.h"
#include "model/phrase.h"

namespace kelmo {

// Plays move on problem's board: the opponent's stones it leaves without
// liberties are taken, then its own group if that has none. False, with
// the board unchanged, when the point holds a stone. A pass changes nothing.
bool PlayMove(SgfProblem& problem, const SgfMove& move);

// The problem after the first moves of its main line: those are played,
// the rest stays its main line, and the side to play is the colour of the
// next move (else the other side of the last one). False, with why in
// refusal, when the main line is shorter or a move cannot be played.
bool PlayMainLine(SgfProblem& problem, int moves, Message& refusal);

}  // namespace kelmo
