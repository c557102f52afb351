// The captions of SGF problems for kelmo import and kelmo book: the options
// that choose them, and the reading that writes each in braille as its
// problem is made into diagrams.
#pragma once

#include <string>
#include <vector>

#include "braille/japanese_reader.h"
#include "cli/command_line.h"
#include "io/sgf_import.h"
#include "io/sgf_problem.h"

namespace kelmo::cli {

inline constexpr OptionSpec kCaptionOption{
    "caption", "TEXT",
    {"write TEXT, read as braille is written, under the board instead of who plays first",
     "手番の代わりに TEXT を点字の書き方で読んで盤の下に書きます"}};
inline constexpr OptionSpec kCaptionFromSgfOption{
    "caption-from-sgf", nullptr,
    {"the caption is the problem's name (GN), else the first line of its comment, when it says who plays "
     "first or is a short phrase",
     "問題の名前（GN）か、コメントの最初の行が手番か短い言葉なら、それを説明にします"}};
inline constexpr OptionSpec kNoCaptionOption{
    "no-caption", nullptr, {"write nothing under the board", "盤の下に何も書きません"}};

// Where each problem's caption comes from besides the options' own choice
// (SgfImportOptions::caption), and the dictionary it is read with.
struct CaptionRequest {
  bool fromSgf = false;  // each problem's CaptionSource
  std::string dictionary = kDefaultDictionaryDir;
};

// --caption, --caption-from-sgf, --no-caption and --dictionary into options
// and request; 2 after a usage error, else 0.
int ReadCaptionOptions(const Invocation& inv, SgfImportOptions& options, CaptionRequest& request);

// Captions are written in ordinary Japanese (黒先白死, a file's 問題 1): each
// is read the way braille is written before the problem is converted.
class CaptionReading {
 public:
  CaptionReading(const Invocation& inv, const SgfImportOptions& options, const CaptionRequest& request)
      : inv_(inv), fromSgf_(request.fromSgf), reader_(request.dictionary), options_(options) {}

  // Reads the --caption text; the dictionary is opened only when a caption
  // needs it. False, having said why, when it cannot be.
  bool Open();

  // The parts of problem p as ImportSgfProblem makes them, with its caption.
  // A problem with no caption in the file says who plays first, as without
  // a caption option; so does one whose caption cannot be read whole, and
  // the user is told in the parts' reports.
  void Import(const SgfProblem& p, std::vector<SgfImported>& parts);

 private:
  const Invocation& inv_;
  const bool fromSgf_;
  JapaneseReader reader_;
  SgfImportOptions options_;
};

}  // namespace kelmo::cli
