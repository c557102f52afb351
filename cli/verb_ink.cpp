// kelmo ink --kana|--letters FILE.kel: the sheet's braille as the screen
// reads it, one item a line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "braille/dot_notation.h"
#include "braille/ink.h"
#include "cli/verbs.h"
#include "io/kel_file.h"

namespace kelmo::cli {
namespace {

constexpr struct {
  const char* flag;
  int choice;
} kInkChoices[] = {{"--kana", kInkKana}, {"--letters", kInkLetters}};

// "T X Y TEXT" for a reading, "D X Y CELL" for a cell shown as dots.
class LineSink : public InkSink {
 public:
  void InkText(std::u16string_view text, int x, int y) override {
    Line('T', x, y, ToUtf8(text));
  }
  void InkDots(const BrailleCell& cell) override {
    Line('D', cell.x, cell.y, DotNotation(cell.pattern));
  }
  const std::string& text() const { return out_; }

 private:
  void Line(char kind, int x, int y, const std::string& what) {
    out_ += kind;
    out_ += ' ' + std::to_string(x) + ' ' + std::to_string(y) + ' ' + what + '\n';
  }
  std::string out_;
};

int Usage() {
  std::fputs("usage: kelmo ink --kana|--letters FILE.kel\n", stderr);
  return 2;
}

}  // namespace

int RunInk(int argc, char** argv) {
  if (argc != 2) return Usage();
  const auto* choice = std::find_if(std::begin(kInkChoices), std::end(kInkChoices),
                                    [&](const auto& c) { return std::strcmp(c.flag, argv[0]) == 0; });
  if (choice == std::end(kInkChoices)) return Usage();

  const std::string path = argv[1];
  Diagram diagram;
  const FileStatus status = ReadDiagramFile(path, diagram);
  if (status == FileStatus::CannotOpen) {
    std::fprintf(stderr, "kelmo: ファイル「%s」を開けませんでした。\n", path.c_str());
    return 1;
  }
  if (status != FileStatus::Ok) {
    std::fprintf(stderr, "kelmo: %s: %s\n", path.c_str(), NotADiagramMessage());
    return 1;
  }

  LineSink sink;
  TranslateInk(diagram, choice->choice, sink);
  const std::string& out = sink.text();
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fputs("kelmo: 出力に失敗しました。\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace kelmo::cli
