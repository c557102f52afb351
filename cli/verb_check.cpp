// kelmo check FILE.kel: does the editor open this file?
#include <cstdio>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/verbs.h"

namespace kelmo::cli {
namespace {

int Run(const Invocation& inv) {
  Diagram d;
  if (!LoadDiagram(inv, inv.Arguments()[0], d)) return 1;
  std::printf("BoardKind %d cells %d\n", d.BoardKind, d.BrailleCellCount);
  return 0;
}

}  // namespace

const VerbSpec kCheckVerb = {
    "check", "FILE.kel",
    {"Whether the editor opens the file: \"BoardKind K cells N\", or the refusal\n"
     "and exit status 1. FILE.kel - reads standard input.",
     "エディタがそのファイルを開けるかを調べます。開けるなら \"BoardKind K cells N\"、\n"
     "開けないならその理由を示して終了コード 1。FILE.kel が - なら標準入力を読みます。"},
    nullptr, 0, 1, 1, Run};

}  // namespace kelmo::cli
