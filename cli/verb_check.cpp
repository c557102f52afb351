// kelmo check FILE.kel: does the editor open this file?
#include <cstdio>

#include "cli/verbs.h"
#include "io/kel_file.h"

namespace kelmo::cli {

int RunCheck(int argc, char** argv) {
  if (argc != 1) {
    std::fputs("usage: kelmo check FILE.kel\n", stderr);
    return 2;
  }
  Diagram d;
  switch (ReadDiagramFile(argv[0], d)) {
    case FileStatus::Ok:
      std::printf("BoardKind %d cells %d\n", d.BoardKind, d.BrailleCellCount);
      return 0;
    case FileStatus::CannotOpen:
      std::fprintf(stderr, "%s\n", CannotOpenMessage(argv[0]).c_str());
      return 1;
    default:
      std::fprintf(stderr, "%s\n", NotADiagramMessage());
      return 1;
  }
}

}  // namespace kelmo::cli
