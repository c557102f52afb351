// kelmo braille [--japanese] [--unicode] [TEXT...]: each text, or else each
// line of stdin, as the braille cells the writing window makes of it, one
// line each; with --japanese, the cells of its reading.
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "braille/convert.h"
#include "braille/dot_notation.h"
#include "braille/dropped_characters.h"
#include "braille/japanese_reader.h"
#include "cli/cli_common.h"
#include "cli/text_lines.h"
#include "cli/verbs.h"
#include "io/file_access.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"unicode", nullptr,
     {"write Unicode braille instead of dot numbers", "点番号でなく Unicode の点字で書きます"}},
    {"japanese", nullptr,
     {"read kanji and kana text first, as braille is written (kelmo read)",
      "漢字かな交じりの文を点字の書き方で読んでから点字にします（kelmo read と同じ読み）"}},
    kDictionaryOption,
};

constexpr Phrase kTooLong{"the text does not fit the braille window", "これ以上点字を記入できません。"};


// Each line as cells, in dot numbers or Unicode braille.
class Output {
 public:
  explicit Output(const Invocation& inv)
      : unicode_(inv.Has("unicode")), japanese_(inv.Has("japanese")),
        reader_(inv.Value("dictionary", kDefaultDictionaryDir)) {}

  // False, with nothing added, when the text does not fit the window or
  // cannot be read.
  bool AddLine(std::string_view utf8) {
    if (japanese_) {
      const Reading r = reader_.Read(utf8);
      if (!r.error.empty()) {
        readError_ = r.error;
        return false;
      }
      dropped_.AddAll(r.dropped);
      ConvertToBraille(FoldNamingDropped(r.text, dropped_), cells_);
    } else {
      ConvertToBraille(FoldNamingDropped(utf8, dropped_), cells_);
    }
    if (cells_.Overflow) return false;
    NameUnwritten(cells_, dropped_);
    line_.clear();
    for (int k = 0; k < cells_.PendingCount; ++k) {
      const int p = cells_.PendingCells[k];
      if (unicode_) {  // U+2800 + pattern
        line_ += '\xE2';
        line_ += static_cast<char>(0xA0 | (p >> 6));
        line_ += static_cast<char>(0x80 | (p & 0x3F));
      } else {
        if (k > 0) line_ += ' ';
        line_ += DotNotation(p);
      }
    }
    out_.Add(line_);
    return true;
  }

  // The exit status: the output written, the warning and refusals said.
  int Finish(const Invocation& inv, bool fitted) {
    const bool written = out_.Finish(inv);
    if (!dropped_.List().empty())
      inv.Warn(inv.Texts().Format(phrases::kDropped, {dropped_.List()}));
    if (!readError_.empty())
      inv.Warn(inv.Texts()(readError_));
    else if (!fitted)
      inv.Warn(inv.Texts()(kTooLong));
    return fitted && written ? 0 : 1;
  }

 private:
  bool unicode_;
  bool japanese_;
  JapaneseReader reader_;  // opens its dictionary on the first line, only with --japanese
  Message readError_;
  PendingBuffer cells_;
  DroppedCharacters dropped_;
  std::string line_;
  LineWriter out_;
};

int Run(const Invocation& inv) {
  Output out(inv);
  // A line too long is said by Finish, as a text too long for the window.
  return EachTextOrInputLine(
      inv, [&](const std::string& line) { return out.AddLine(line); },
      [&](bool fitted) { return out.Finish(inv, fitted); });
}

}  // namespace

const VerbSpec kBrailleVerb = {
    "braille", "[--japanese] [--unicode] [--dictionary DIR] [TEXT...]",
    {"Each TEXT, or else each line of standard input, as the braille cells the\n"
     "writing window makes of it, one line each: dot numbers (\"3456 1 12\", 0 for\n"
     "a blank) or Unicode braille. Characters without braille are left out and named.\n"
     "With --japanese, kanji and kana text is first read as braille is written.",
     "各 TEXT を（なければ標準入力の各行を）点字記入ウィンドウと同じ点字にし、\n"
     "一行ずつ書きます。点番号（\"3456 1 12\"、空白は 0）か Unicode の点字です。\n"
     "点字にできない文字は除き、その文字を示します。\n"
     "--japanese では漢字かな交じりの文を点字の書き方で読んでから点字にします。"},
    kOptions, std::size(kOptions), 0, kAnyCount, Run, true};

}  // namespace kelmo::cli
