// kelmo ink --kana|--letters FILE.kel: the sheet's braille as the screen
// reads it, one item a line.
#include <iterator>
#include <string>

#include "braille/dot_notation.h"
#include "braille/ink.h"
#include "cli/cli_common.h"
#include "cli/output.h"
#include "cli/verbs.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"kana", nullptr, {"read the braille as kana", "点字をかなとして読みます"}},
    {"letters", nullptr, {"read the braille as letters", "点字をアルファベットとして読みます"}},
};

constexpr struct {
  const char* option;
  int choice;
} kInkChoices[] = {{"kana", kInkKana}, {"letters", kInkLetters}};

constexpr Phrase kOneChoice{"give one of --kana and --letters",
                            "--kana と --letters のどちらか一つを指定してください"};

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

int Run(const Invocation& inv) {
  int choice = -1, given = 0;
  for (const auto& c : kInkChoices)
    if (inv.Has(c.option)) {
      choice = c.choice;
      ++given;
    }
  if (given != 1) return inv.UsageError(inv.Texts()(kOneChoice));

  Diagram diagram;
  if (!LoadDiagram(inv, inv.Arguments()[0], diagram)) return 1;
  LineSink sink;
  TranslateInk(diagram, choice, sink);
  return SaveOutput(inv, "-", sink.text(), phrases::kCannotWrite);
}

}  // namespace

const VerbSpec kInkVerb = {
    "ink", "--kana|--letters FILE.kel",
    {"The sheet's braille read back, one item a line: \"T X Y TEXT\" for a reading,\n"
     "\"D X Y CELL\" for a cell shown as dots. FILE.kel - reads standard input.",
     "シートの点字を読み取り、一行に一項目ずつ書きます。読みは \"T X Y TEXT\"、\n"
     "点のまま示すマスは \"D X Y CELL\"。FILE.kel が - なら標準入力を読みます。"},
    kOptions, std::size(kOptions), 1, 1, Run};

}  // namespace kelmo::cli
