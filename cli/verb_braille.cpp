// kelmo braille [--unicode] [TEXT...]: each text, or else each line of stdin,
// as the braille cells the writing window makes of it, one line each.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "braille/convert.h"
#include "braille/dot_notation.h"
#include "braille/fold.h"
#include "cli/cli_common.h"
#include "cli/verbs.h"

namespace kelmo::cli {
namespace {

constexpr char kTooLong[] = "これ以上点字を記入できません。\n";
constexpr std::size_t kFlushAt = 1 << 16;

// Output is gathered and written in large pieces: scripts pipe whole files.
class Output {
 public:
  explicit Output(bool unicode) : unicode_(unicode) {}

  // False, with nothing added, when the text does not fit the window.
  bool AddLine(std::string_view utf8) {
    ConvertToBraille(FoldToConverterBytes(utf8), cells_);
    if (cells_.Overflow) return false;
    for (int k = 0; k < cells_.PendingCount; ++k) {
      const int p = cells_.PendingCells[k];
      if (unicode_) {  // U+2800 + pattern
        buf_ += '\xE2';
        buf_ += static_cast<char>(0xA0 | (p >> 6));
        buf_ += static_cast<char>(0x80 | (p & 0x3F));
      } else {
        if (k > 0) buf_ += ' ';
        buf_ += DotNotation(p);
      }
    }
    buf_ += '\n';
    if (buf_.size() >= kFlushAt) Flush();
    return true;
  }

  // False when stdout refused the output.
  bool Flush() {
    const bool ok = std::fwrite(buf_.data(), 1, buf_.size(), stdout) == buf_.size();
    buf_.clear();
    return ok && std::fflush(stdout) == 0;
  }

 private:
  bool unicode_;
  PendingBuffer cells_;
  std::string buf_;
};

int Finish(Output& out, bool fitted) {
  const bool written = out.Flush();
  if (!fitted) std::fputs(kTooLong, stderr);
  if (!written) std::fputs("kelmo braille: cannot write the output\n", stderr);
  return fitted && written ? 0 : 1;
}

}  // namespace

int RunBraille(int argc, char** argv) {
  const ParsedArgs args = ParseArgs(argc, argv, {"--unicode"}, {});
  if (!args.error.empty()) {
    std::fprintf(stderr, "kelmo braille: %s\nusage: kelmo braille [--unicode] [TEXT...]\n",
                 args.error.c_str());
    return 2;
  }
  Output out(args.Has("--unicode"));
  if (!args.positional.empty()) {
    for (const std::string& text : args.positional)
      if (!out.AddLine(text)) return Finish(out, false);
    return Finish(out, true);
  }
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!out.AddLine(line)) return Finish(out, false);
  }
  return Finish(out, true);
}

}  // namespace kelmo::cli
