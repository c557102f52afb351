// kelmo read [TEXT...]: each text, or else each line of stdin, as the line
// braille is written from: katakana as pronounced, spaced into words.
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string>

#include "braille/japanese_reader.h"
#include "cli/text_lines.h"
#include "cli/verbs.h"
#include "io/file_access.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {kDictionaryOption};

class Output {
 public:
  explicit Output(const Invocation& inv) : reader_(inv.Value("dictionary", kDefaultDictionaryDir)) {}

  // False when the dictionary cannot be opened.
  bool AddLine(std::string_view utf8) {
    const Reading r = reader_.Read(utf8);
    if (!r.error.empty()) {
      error_ = r.error;
      return false;
    }
    dropped_.AddAll(r.dropped);
    out_.Add(r.text);
    return true;
  }

  // The exit status: the output written, the warnings said; whole is false
  // when a line was refused.
  int Finish(const Invocation& inv, bool whole) {
    const bool written = out_.Finish(inv);
    if (!dropped_.List().empty()) inv.Warn(inv.Texts().Format(phrases::kDropped, {dropped_.List()}));
    if (!error_.empty()) inv.Warn(inv.Texts()(error_));
    return whole && written ? 0 : 1;
  }

 private:
  JapaneseReader reader_;
  Message error_;
  DroppedCharacters dropped_;
  LineWriter out_;
};

constexpr Phrase kLineTooLong{"a line of standard input is longer than 64 KiB",
                              "標準入力に 64 KiB を超える行があります"};

int Run(const Invocation& inv) {
  Output out(inv);
  return EachTextOrInputLine(
      inv, [&](const std::string& line) { return out.AddLine(line); },
      [&](bool whole) { return out.Finish(inv, whole); }, &kLineTooLong);
}

}  // namespace

const VerbSpec kReadVerb = {
    "read", "[--dictionary DIR] [TEXT...]",
    {"Each TEXT, or else each line of standard input, read as braille is written:\n"
     "katakana as pronounced (particles ワ, エ, ヲ; long vowels ー), numbers in digits,\n"
     "one space between words. Characters without braille are left out and named.",
     "各 TEXT を（なければ標準入力の各行を）点字の書き方で読み、一行ずつ書きます。\n"
     "発音どおりのカタカナ（助詞はワ・エ・ヲ、長音はー）、数は数字、語の間に空白一つです。\n"
     "点字にできない文字は除き、その文字を示します。"},
    kOptions, std::size(kOptions), 0, kAnyCount, Run, true};

}  // namespace kelmo::cli
