// kelmo book tactile|swell|colour OUT.pdf INPUT... [--dpi N] [--paper A4|A3|B4|B5] [--landscape]
//   [--settings FILE | --user-settings] [--display dots|kana|letters (colour)] [--number]
//   [--answer] [--swap] [--split] [--at-move N] [--window X,Y,N | --fit]
//   [--caption TEXT | --caption-from-sgf | --no-caption] [--dictionary DIR]
// A workbook: one page per problem, in input order, each the page `kelmo
// print` draws for it with the same options, a landscape layout on a turned
// page; an SGF file gives each of its problems as `kelmo import` makes it.
// Every input is read before anything is drawn: one that cannot be read
// stops the book, since half a book is worse than none. The pages are then
// read again one at a time as they are drawn and written, so that a book of
// any length holds only the few pages in hand.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_common.h"
#include "cli/page_output.h"
#include "cli/output.h"
#include "cli/sgf_captions.h"
#include "cli/sgf_commands.h"
#include "cli/text_lines.h"
#include "cli/verbs.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_import.h"
#include "io/sgf_reader.h"
#include "io/shown_text.h"
#include "platform/document_creator.h"
#include "platform/pdf_document.h"

namespace kelmo::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    kDpiOption,
    kPaperOption,
    {"landscape", nullptr,
     {"every page on its side (a two-boards-side-by-side diagram gets one anyway)",
      "すべてのページを横向きに（五路盤×２横はいつも横向き）"}},
    kSettingsOption,
    kUserSettingsOption,
    {"display", "dots|kana|letters",
     {"how the braille shows on the colour pages (the settings' choice)",
      "カラーのページの点字の表示のしかた（既定は設定の値）"}},
    {"number", nullptr,
     {"each sheet's number in braille at its top-right corner",
      "各シートの右上に、その番号を点字で"}},
    // For the SGF inputs, as kelmo import takes them.
    kAnswerOption,
    kSwapOption,
    kSplitOption,
    kAtMoveOption,
    kWindowOption,
    kFitOption,
    kCaptionOption,
    kCaptionFromSgfOption,
    kNoCaptionOption,
    kDictionaryOption,
};

constexpr Phrase kBookKind{"the book is tactile, swell or colour", "ブックは tactile か swell か colour です"};

constexpr struct {
  const char* name;
  PrintKind kind;
} kBooks[] = {{"tactile", PrintKind::kTactile}, {"swell", PrintKind::kSwell}, {"colour", PrintKind::kColour}};
constexpr Phrase kBookIsPdf{"the book is written to a .pdf file", "ブックは .pdf ファイルに書きます"};
constexpr Phrase kNoProblems{"%1: no .kel or .sgf files", "%1: .kel も .sgf もありません"};

bool IsProblemFile(const std::string& path) { return HasExtension(path, ".kel") || IsSgfName(path); }

// The files an input stands for: a folder's .kel and .sgf files in name
// order (not its subfolders), otherwise the input itself. False after
// naming the folder and the reason.
bool ExpandInput(const Invocation& inv, const std::string& input, std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(input, ec)) {
    files.push_back(input);
    return true;
  }
  std::vector<std::string> found;
  for (fs::directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsProblemFile(it->path().string())) found.push_back(it->path().string());
  }
  if (ec) {
    inv.Failure(inv.Texts().Format(phrases::kCannotRead, {input, ec.message()}));
    return false;
  }
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return true;
}

// The problems of the inputs one at a time, in input order: a .kel file's
// diagram, or each problem of an SGF file as kelmo import makes it. A file
// that cannot be used is named with the reason (and the problem) and ends
// the stream; warnings are told only when reporting.
class ProblemStream {
 public:
  ProblemStream(const Invocation& inv, const std::vector<std::string>& files, CaptionReading& captions,
                bool reporting)
      : inv_(inv), files_(files), captions_(captions), reporting_(reporting) {}

  // The next diagram into d; false at the end or after a failure.
  bool Next(Diagram& d) {
    while (!failed_) {
      if (imported_ < parts_.size()) {
        if (!TakeImported(d)) break;
        return true;
      }
      if (problem_ < sgf_.problems.size()) {
        parts_.clear();
        imported_ = 0;
        captions_.Import(sgf_.problems[problem_++], parts_);
        continue;
      }
      if (file_ == files_.size()) return false;
      const std::string& file = files_[file_++];
      if (!IsSgfName(file)) {
        sgf_ = SgfProblems();
        if (!LoadDiagram(inv_, file, d)) break;
        return true;
      }
      if (!OpenSgf(file)) break;
    }
    failed_ = true;
    return false;
  }

  bool Failed() const { return failed_; }

 private:
  bool OpenSgf(const std::string& file) {
    sgf_ = ReadSgfFile(file);
    problem_ = 0;
    number_ = 0;
    name_ = inv_.InputName(file);
    const Messages& text = inv_.Texts();
    if (!sgf_.ok) {
      inv_.Failure(text.Format(phrases::kAboutFile, {name_, text(SgfErrorMessage(sgf_.error))}));
      return false;
    }
    if (reporting_)
      for (const Message& w : sgf_.warnings) inv_.Warn(text.Format(phrases::kAboutFile, {name_, text(w)}));
    return true;
  }

  bool TakeImported(Diagram& d) {
    SgfImported& one = parts_[imported_++];
    const std::string number = std::to_string(++number_);
    const Messages& text = inv_.Texts();
    if (one.refused) {
      inv_.Failure(text.Format(phrases::kProblemRefused, {name_, number, text(one.refusal)}));
      return false;
    }
    if (reporting_)
      for (const Message& line : ReportLines(one.report))
        inv_.Warn(text.Format(phrases::kProblemRefused, {name_, number, text(line)}));
    d = std::move(one.diagram);
    return true;
  }

  const Invocation& inv_;
  const std::vector<std::string>& files_;
  CaptionReading& captions_;
  const bool reporting_;
  std::size_t file_ = 0;
  SgfProblems sgf_;  // of the SGF file being read
  std::size_t problem_ = 0;
  std::vector<SgfImported> parts_;  // of its problem being read
  std::size_t imported_ = 0;
  int number_ = 0;  // of the diagram in its file, from 1
  std::string name_;
  bool failed_ = false;
};

// How each page of the book is drawn: the page print draws for its
// problem, on its side for two boards side by side or --landscape.
struct BookPages {
  const Settings& settings;
  QPageSize::PageSizeId paper;
  int dpi;
  PrintKind kind;
  bool landscape, numbered;

  // The next problem's page, number counting the pages from 1.
  std::optional<PdfPageJob> Next(ProblemStream& problems, int& number) const {
    auto d = std::make_shared<Diagram>();
    if (!problems.Next(*d)) return std::nullopt;
    const int k = ++number;
    return PdfPageJob{FullPage(QPageSize(paper), landscape || d->BoardKind == 53), [this, d, k](Canvas& c) {
                        DrawPrintPage(c, *d, settings, kind, dpi);
                        if (numbered) DrawPrintNumber(c, *d, settings, kind, dpi, k);
                      }};
  }
};

int Run(const Invocation& inv) {
  const std::vector<std::string>& args = inv.Arguments();
  const std::string& kind = args[0];
  const std::string& output = args[1];
  const auto named = std::find_if(std::begin(kBooks), std::end(kBooks), [&](const auto& b) { return kind == b.name; });
  if (named == std::end(kBooks)) return inv.UsageError(inv.Texts()(kBookKind));
  const PrintKind page = named->kind;
  if (output == "-" || !HasExtension(output, ".pdf")) return inv.UsageError(inv.Texts()(kBookIsPdf));
  int dpi = 150, display = -1;
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  if (page != PrintKind::kColour && inv.Has("display"))
    return inv.UsageError(inv.Texts()(phrases::kDisplayColourOnly));
  if (const int usage = ChooseDisplay(inv, display)) return usage;
  SgfImportOptions sgfOptions;
  if (const int usage = ReadSgfOptions(inv, sgfOptions)) return usage;
  CaptionRequest captionRequest;
  if (const int usage = ReadCaptionOptions(inv, sgfOptions, captionRequest)) return usage;

  Settings settings;
  if (const int usage = RefuseBothSettings(inv)) return usage;
  if (!LoadSettings(inv, settings)) return 1;
  if (display >= 0) settings.PrintInkDisplay = display;
  std::vector<std::string> files;
  for (size_t k = 2; k < args.size(); ++k)
    if (!ExpandInput(inv, args[k], files)) return 1;
  for (const std::string& file : files)
    if (const int status = RefuseSameFile(inv, file, output)) return status;
  // Every input read and told about once before anything is drawn.
  CaptionReading captions(inv, sgfOptions, captionRequest);
  if (!captions.Open()) return 1;
  std::size_t pageCount = 0;
  {
    ProblemStream check(inv, files, captions, true);
    for (Diagram d; check.Next(d);) ++pageCount;
    if (check.Failed()) return 1;
  }
  if (pageCount == 0) return inv.Failure(inv.Texts().Format(kNoProblems, {args[2]}));

  const BookPages pages{settings, paper, dpi, page, inv.Has("landscape"), inv.Has("number")};
  // A folder named with a trailing slash is titled by its name all the same.
  const QString title = QFileInfo(QDir::cleanPath(QString::fromStdString(args[2]))).completeBaseName();
  auto app = StartDrawing();
  ProblemStream problems(inv, files, captions, false);
  int number = 0;
  bool outOfMemory = false;
  const auto producePdf = [&](const ContentWriter& write) {
    try {
      PdfDocumentWriter pdf(write);
      return DrawPdfPagesInOrder([&] { return pages.Next(problems, number); }, dpi,
                                 [&](PdfPageContent&& page) { return pdf.AddPage(page); }) &&
             !problems.Failed() && pdf.Finish({title, DocumentCreator()});
    } catch (const std::exception&) {
      outOfMemory = true;
      return false;
    }
  };
  int error = 0;
  if (!WriteStreamedOutput(output, producePdf, error)) {
    // An input changed since it was first read has been named already.
    if (problems.Failed()) return 1;
    return inv.Failure(inv.Texts().Format(
        phrases::kCannotSavePrint, {inv.OutputName(output), outOfMemory ? inv.Texts()(phrases::kOutOfMemory)
                                                                        : SystemReason(error)}));
  }
  std::printf("%s pages %d\n", QuotedName(output).c_str(), number);
  return 0;
}

}  // namespace

const VerbSpec kBookVerb = {
    "book",
    "tactile|swell|colour OUT.pdf INPUT... [--dpi N] [--paper A4|A3|B4|B5] [--landscape] [--settings FILE | --user-settings]"
    " [--display dots|kana|letters (colour)] [--number] [--answer] [--swap] [--split] [--at-move N]"
    " [--window X,Y,N | --fit] [--caption TEXT | --caption-from-sgf | --no-caption] [--dictionary DIR]",
    {"A workbook: one PDF of the tactile, swell-paper or colour pages of many problems,\n"
     "one page per problem in the order of the inputs, each the page print draws\n"
     "for it. An INPUT is a .kel file, an .sgf file (each of its problems as import\n"
     "makes it) or a folder, whose .kel and .sgf files come in name order (not its\n"
     "subfolders'). A diagram of two boards side by side gets a page on its side.\n"
     "Writes OUT.pdf pages N. An input that cannot be read stops the book: nothing\n"
     "is written. --answer ... --fit make the SGF problems as kelmo import does.",
     "ブック：たくさんの問題の３Ｄ印刷、立体コピーまたはカラー印刷のページを一つの PDF に、入力の順に\n"
     "一問一ページで書きます。各ページは print が描くものと同じです。INPUT は .kel\n"
     "ファイル、.sgf ファイル（その問題ごとに import と同じ図にします）かフォルダ（その中の\n"
     ".kel と .sgf を名前の順に。サブフォルダは見ません）。五路盤×２横のページは横向きに\n"
     "なります。OUT.pdf pages N と書きます。読めない入力が一つでもあれば何も書きません。\n"
     "--answer から --fit までは SGF の問題を import と同じように図にします。"},
    kOptions, std::size(kOptions), 3, kAnyCount, Run};

}  // namespace kelmo::cli
