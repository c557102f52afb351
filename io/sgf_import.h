// SGF problems to diagrams: the crop, the markup as answer marks, the
// answer line as numbered stones, the caption, and a report of what was left
// out, for the command line and the editor to show.
#pragma once

#include <string>
#include <vector>

#include "io/sgf_crop.h"
#include "io/sgf_problem.h"
#include "model/diagram.h"

namespace kelmo {

enum class CaptionChoice { Side, Text, None };

struct SgfImportOptions {
  bool answer = false;  // the main line as numbered stones (or answer marks)
  bool swap = false;    // exchange the colours first, so that Black plays first
  bool split = false;   // one board's separate problems as separate diagrams
  int atMove = 0;       // the position after the main line's first N moves; the rest is the answer
  bool fit = false;     // a problem over 9 lines: the 9 x 9 window that keeps the most stones
  bool window = false;  // the window below, as given
  int windowX = 0;
  int windowY = 0;
  int windowLines = 9;
  CaptionChoice caption = CaptionChoice::Side;
  std::string captionText;  // UTF-8, for CaptionChoice::Text
};

enum class AnswerStop {
  None,         // no --answer, or no moves
  EndOfLine,    // every move of the main line is shown
  WrongColour,  // move n is not the colour its number gives
  PastLimit,    // beyond 19 numbered stones (10 answer marks)
  PointTaken,   // onto a point that holds a stone
};

struct SgfImportReport {
  std::vector<Message> warnings;  // one line each
  int markupLeftOut = 0;
  int answerShown = 0;      // moves shown as numbered stones or answer marks
  int answerStoppedAt = 0;  // the move that stopped the numbering, 0 when none did
  AnswerStop answerStop = AnswerStop::None;
  bool answerAsMarks = false;  // White plays first: the line as answer marks
  bool withoutFreeLine = false;
};

struct SgfImported {
  int tree = 0;  // the game tree it comes from, 0-based
  int part = 0;  // which of the tree's problems with --split, 0-based
  std::string name;
  bool refused = false;
  Message refusal;  // why, when refused: no diagram then
  Diagram diagram;
  CropWindow window;  // the window's top-left point on the SGF board is its origin
  SgfImportReport report;
};

// Every problem of problems (with --split, every separate problem of each
// board), in order.
std::vector<SgfImported> ImportSgfProblems(const std::vector<SgfProblem>& problems,
                                           const SgfImportOptions& options);

// The diagrams of one problem, appended to out.
void ImportSgfProblem(const SgfProblem& problem, const SgfImportOptions& options,
                      std::vector<SgfImported>& out);

// How many diagrams ImportSgfProblem makes of problem, without making them.
int ImportedCount(const SgfProblem& problem, const SgfImportOptions& options);

// The report's lines for the user: the warnings, then a line on the left-out
// markup and on where the answer line stopped.
std::vector<Message> ReportLines(const SgfImportReport& r);

// The line that names one problem in the editor's list to choose from: its
// number (1-based), its GN and its layout, or why it cannot be a diagram:
// "問題 2　隅の死活　七路盤".
std::string ProblemEntry(const SgfImported& one, int number);

}  // namespace kelmo
