// kelmo: what the editor does, without windows, for scripts.
#include <cstdio>
#include <cstring>

#include "cli/verbs.h"

namespace kelmo::cli {
namespace {

// Verbs, in the order --help lists them.
constexpr Verb kVerbs[] = {
    {"ink", RunInk, "ink --kana|--letters FILE.kel"},
    {"check", RunCheck, "check FILE.kel"},
    {"export", RunExport, "export FILE.kel OUT.png|OUT.jpg [--display dots|kana|letters] [--settings FILE]"},
    {"braille", RunBraille, "braille [--unicode] [TEXT...]"},
    {"print", RunPrint,
     "print tactile|colour FILE.kel OUT.png|OUT.pdf [--dpi N] [--paper A4|A3|B4|B5] [--landscape]"
     " [--copies N] [--settings FILE] [--display dots|kana|letters (colour only)]"},
};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: kelmo VERB [OPTIONS] ...\n", out);
  for (const Verb& v : kVerbs)
    if (v.run) std::fprintf(out, "  kelmo %s\n", v.usage);
  std::fputs("  kelmo --version\n  kelmo --help\n", out);
}

}  // namespace
}  // namespace kelmo::cli

int main(int argc, char** argv) {
  using namespace kelmo::cli;
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const char* verb = argv[1];
  if (std::strcmp(verb, "--version") == 0) {
    std::printf("kelmo %s\n", KELMO_VERSION);
    return 0;
  }
  if (std::strcmp(verb, "--help") == 0 || std::strcmp(verb, "-h") == 0) {
    PrintUsage(stdout);
    return 0;
  }
  for (const Verb& v : kVerbs)
    if (v.run && std::strcmp(v.name, verb) == 0) return v.run(argc - 2, argv + 2);
  std::fprintf(stderr, "kelmo: unknown verb '%s'\n", verb);
  PrintUsage(stderr);
  return 2;
}
