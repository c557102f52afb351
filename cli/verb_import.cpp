// kelmo import IN.sgf OUT.kel|- [--problem N] [--answer] [--swap] [--at-move N]
//   [--window X,Y,N | --fit] [--caption TEXT | --caption-from-sgf | --no-caption] [--dictionary DIR]
// kelmo import IN.sgf OUTDIR/ [--split] [--answer] ...: SGF problems as
// diagrams, cropped to the smallest layout that keeps their real edges.
#include <iterator>
#include <limits>

#include "cli/sgf_commands.h"
#include "cli/text_lines.h"
#include "cli/verbs.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"problem", "N", {"which problem OUT.kel or - gets (1)", "OUT.kel か - に書く問題（既定 1）"}},
    kSplitOption,
    kAnswerOption,
    kSwapOption,
    kAtMoveOption,
    kWindowOption,
    kFitOption,
    kCaptionOption,
    kCaptionFromSgfOption,
    kNoCaptionOption,
    kDictionaryOption,
};

constexpr Phrase kProblemForFile{"--problem is for an OUT.kel file or -", "--problem は OUT.kel か - のときに使います"};

int Run(const Invocation& inv) {
  SgfImportRequest request;
  request.in = inv.Arguments()[0];
  request.out = inv.Arguments()[1];
  if (inv.Has("problem") && IsFolderTarget(request.out)) return inv.UsageError(inv.Texts()(kProblemForFile));
  if (const int usage = inv.Number("problem", 1, std::numeric_limits<int>::max(), request.problem)) return usage;
  SgfImportOptions& o = request.options;
  if (const int usage = ReadSgfOptions(inv, o)) return usage;
  if (const int usage = ReadCaptionOptions(inv, o, request.captions)) return usage;
  return RunSgfImport(inv, request);
}

}  // namespace

const VerbSpec kImportVerb = {
    "import",
    "IN.sgf OUT.kel|OUTDIR/|- [--problem N] [--split] [--answer] [--swap] [--at-move N] "
    "[--window X,Y,N | --fit] [--caption TEXT | --caption-from-sgf | --no-caption] [--dictionary DIR]",
    {"SGF problems as diagrams: problem N into OUT.kel, or every problem into\n"
     "OUTDIR/<IN name>-NN.kel. One line per written file on stdout:\n"
     "PATH BoardKind K from X,Y (the window's top-left point in the SGF).\n"
     "OUT - writes the .kel to stdout (a file of several problems needs --problem)\n"
     "and its line to stderr.",
     "SGF の問題を図にします。OUT.kel には問題 N を、OUTDIR/ にはすべての問題を\n"
     "<IN の名前>-NN.kel として書きます。書いたファイルごとに標準出力に一行:\n"
     "PATH BoardKind K from X,Y（切り取った窓の左上の点、SGF の 0 始まり）。\n"
     "OUT が - なら .kel を標準出力に（問題がいくつもあるファイルには --problem が\n"
     "必要です）、その一行を標準エラー出力に書きます。"},
    kOptions, std::size(kOptions), 2, 2, Run};

}  // namespace kelmo::cli
