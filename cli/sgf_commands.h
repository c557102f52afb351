// What kelmo import and the SGF form of kelmo export do once their
// arguments are read.
#pragma once

#include <string>

#include "braille/japanese_reader.h"
#include "cli/command_line.h"
#include "cli/sgf_captions.h"
#include "io/sgf_import.h"
#include "model/diagram.h"

namespace kelmo::cli {

struct SgfImportRequest {
  std::string in;   // the SGF file
  std::string out;  // a .kel file, "-" for stdout, or a folder (ends in "/" or exists as one)
  int problem = 1;  // 1-based, for a file or stdout
  SgfImportOptions options;  // a Text caption is read as braille is written first
  CaptionRequest captions;
};

// The options kelmo import and kelmo book take for SGF inputs, for their
// option tables.
inline constexpr OptionSpec kAnswerOption{
    "answer", nullptr, {"the main line as numbered stones", "本線の手を番号付きの石にします"}};
inline constexpr OptionSpec kSwapOption{
    "swap", nullptr, {"exchange the colours first, so that Black plays first", "先に石の色を入れ替えて黒先にします"}};
inline constexpr OptionSpec kSplitOption{
    "split", nullptr, {"also split one board into its separate problems", "一つの盤の離れた問題も別々の図にします"}};
inline constexpr OptionSpec kAtMoveOption{
    "at-move", "N",
    {"the position after the main line's first N moves, played with captures; the rest is the answer",
     "本線の N 手目までを（石を取りながら）打った局面にします。残りの手が解答です"}};
inline constexpr OptionSpec kWindowOption{
    "window", "X,Y,N",
    {"the N x N window (5 to 9) from the SGF point X,Y (0-based), as given",
     "SGF の点 X,Y（0 始まり）から N×N 路（5〜9）をそのまま切り取ります"}};
inline constexpr OptionSpec kFitOption{
    "fit", nullptr,
    {"a problem over 9 lines: the 9 x 9 window that keeps the most stones, instead of refusing it",
     "九路盤に収まらない問題は、石がいちばん多く入る九路を切り取ります"}};

// --answer, --swap, --split, --at-move, --window and --fit into options; 2
// after a usage error, else 0.
int ReadSgfOptions(const Invocation& inv, SgfImportOptions& options);

// Writes the diagrams; one stdout line per written file ("PATH BoardKind K
// from X,Y"), then the warnings and refusals on stderr. Out "-" is the one
// diagram's .kel on stdout, its line on stderr; a file of several problems
// then needs --problem (2 otherwise). 0 when every problem was written, 1
// otherwise; nothing is written for a file that cannot be read.
int RunSgfImport(const Invocation& inv, const SgfImportRequest& request);

// Whether out names a folder: it ends in "/" or is an existing folder, and
// is not "-".
bool IsFolderTarget(const std::string& out);

// "<IN name>-NN.kel": number 1-based, zero-padded to the width of count
// and to at least two digits.
std::string ProblemFileName(const std::string& in, int number, int count);

}  // namespace kelmo::cli
