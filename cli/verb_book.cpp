// kelmo book tactile|swell|colour OUT.pdf INPUT... [--dpi N] [--paper A4|A3|B4|B5] [--landscape]
//   [--settings FILE | --user-settings] [--display dots|kana|letters (colour)] [--number]
//   [--answer] [--swap] [--split] [--at-move N] [--window X,Y,N | --fit]
// A workbook: one page per problem, in input order, each the page `kelmo
// print` draws for it with the same options, a landscape layout on a turned
// page; an SGF file gives each of its problems as `kelmo import` makes it.
// Every input is read before anything is drawn: one that cannot be read
// stops the book, since half a book is worse than none.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_common.h"
#include "cli/page_output.h"
#include "cli/sgf_commands.h"
#include "cli/verbs.h"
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
};

constexpr Phrase kBookKind{"the book is tactile, swell or colour", "ブックは tactile か swell か colour です"};

constexpr struct {
  const char* name;
  PrintKind kind;
} kBooks[] = {{"tactile", PrintKind::kTactile}, {"swell", PrintKind::kSwell}, {"colour", PrintKind::kColour}};
constexpr Phrase kBookIsPdf{"the book is written to a .pdf file", "ブックは .pdf ファイルに書きます"};
constexpr Phrase kNoProblems{"%1: no .kel or .sgf files", "%1: .kel も .sgf もありません"};

std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

bool IsProblemFile(const std::string& path) {
  const std::string ext = LowerExtension(path);
  return ext == ".kel" || ext == ".sgf";
}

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

// The diagrams of one input file, appended to problems: a .kel file's
// diagram, or each problem of an SGF file as kelmo import makes it. False
// after naming the file (and the problem) and the reason.
bool ReadProblems(const Invocation& inv, const std::string& file, const SgfImportOptions& options,
                  std::vector<Diagram>& problems) {
  if (LowerExtension(file) != ".sgf") {
    problems.emplace_back();
    return LoadDiagram(inv, file, problems.back());
  }
  const SgfProblems read = ReadSgfFile(file);
  const std::string name = inv.InputName(file);
  const Messages& text = inv.Texts();
  if (!read.ok) {
    inv.Failure(text.Format(phrases::kAboutFile, {name, text(SgfErrorMessage(read.error))}));
    return false;
  }
  for (const Message& w : read.warnings) inv.Warn(text.Format(phrases::kAboutFile, {name, text(w)}));
  int number = 0;
  for (const SgfImported& one : ImportSgfProblems(read.problems, options)) {
    ++number;
    if (one.refused) {
      inv.Failure(text.Format(phrases::kProblemRefused, {name, std::to_string(number), text(one.refusal)}));
      return false;
    }
    for (const Message& line : ReportLines(one.report))
      inv.Warn(text.Format(phrases::kProblemRefused, {name, std::to_string(number), text(line)}));
    problems.push_back(one.diagram);
  }
  return true;
}

int Run(const Invocation& inv) {
  const std::vector<std::string>& args = inv.Arguments();
  const std::string& kind = args[0];
  const std::string& output = args[1];
  const auto named = std::find_if(std::begin(kBooks), std::end(kBooks), [&](const auto& b) { return kind == b.name; });
  if (named == std::end(kBooks)) return inv.UsageError(inv.Texts()(kBookKind));
  const PrintKind page = named->kind;
  if (output == "-" || LowerExtension(output) != ".pdf") return inv.UsageError(inv.Texts()(kBookIsPdf));
  int dpi = 150, display = -1;
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const int usage = inv.Number("dpi", 10, 2400, dpi)) return usage;
  if (const int usage = ChoosePaper(inv, paper)) return usage;
  if (page != PrintKind::kColour && inv.Has("display"))
    return inv.UsageError(inv.Texts()(phrases::kDisplayColourOnly));
  if (const int usage = ChooseDisplay(inv, display)) return usage;
  SgfImportOptions sgfOptions;
  if (const int usage = ReadSgfOptions(inv, sgfOptions)) return usage;

  Settings settings;
  if (const int usage = RefuseBothSettings(inv)) return usage;
  if (!LoadSettings(inv, settings)) return 1;
  if (display >= 0) settings.PrintInkDisplay = display;
  std::vector<std::string> files;
  for (size_t k = 2; k < args.size(); ++k)
    if (!ExpandInput(inv, args[k], files)) return 1;
  std::vector<Diagram> problems;
  for (const std::string& file : files) {
    if (const int status = RefuseSameFile(inv, file, output)) return status;
    if (!ReadProblems(inv, file, sgfOptions, problems)) return 1;
  }
  if (problems.empty()) return inv.Failure(inv.Texts().Format(kNoProblems, {args[2]}));

  std::vector<QPageLayout> layouts;
  for (const Diagram& d : problems)
    layouts.push_back(FullPage(QPageSize(paper), inv.Has("landscape") || d.BoardKind == 53));
  const bool numbered = inv.Has("number");
  // A folder named with a trailing slash is titled by its name all the same.
  const QString title = QFileInfo(QDir::cleanPath(QString::fromStdString(args[2]))).completeBaseName();
  auto app = StartDrawing();
  std::string pdf;
  try {
    pdf = AssemblePdf(DrawPdfPages(layouts, dpi,
                                   [&](int k, Canvas& c) {
                                     DrawPrintPage(c, problems[k], settings, page, dpi);
                                     if (numbered) DrawPrintNumber(c, problems[k], settings, page, dpi, k + 1);
                                   }),
                      {title, DocumentCreator()});
  } catch (const std::exception&) {
    return inv.Failure(inv.Texts().Format(phrases::kCannotSavePrint,
                                          {inv.OutputName(output), inv.Texts()(phrases::kOutOfMemory)}));
  }
  if (const int status = SaveOutput(inv, output, pdf, phrases::kCannotSavePrint)) return status;
  std::printf("%s pages %zu\n", QuotedName(output).c_str(), problems.size());
  return 0;
}

}  // namespace

const VerbSpec kBookVerb = {
    "book",
    "tactile|swell|colour OUT.pdf INPUT... [--dpi N] [--paper A4|A3|B4|B5] [--landscape] [--settings FILE | --user-settings]"
    " [--display dots|kana|letters (colour)] [--number] [--answer] [--swap] [--split] [--at-move N]"
    " [--window X,Y,N | --fit]",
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
