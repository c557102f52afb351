#include "cli/sgf_commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/cli_common.h"
#include "cli/messages.h"
#include "cli/text_lines.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_caption.h"
#include "io/shown_text.h"

namespace kelmo::cli {
namespace {

namespace fs = std::filesystem;

constexpr Phrase kNoSuchProblem{"%1: there is no problem %2 (%3 in all)", "%1: 問題 %2 はありません（全 %3 問）"};
constexpr Phrase kCannotMakeFolder{"%1: cannot make the folder: %2", "%1: フォルダを作れませんでした。（%2）"};

// One sync per thousand files: a sync costs about as much as writing them.
constexpr std::size_t kBatchSize = 1000;

// The files of a folder import, written in batches that share one sync;
// each file's line goes to stdout once it is in place.
class FolderWriter {
 public:
  FolderWriter(const Invocation& inv, std::vector<std::string>& warnings) : inv_(inv), warnings_(warnings) {}

  // False when the file cannot even be started.
  bool Add(const SgfImported& one, const std::string& path) {
    int error = 0;
    if (!batch_.Add(path, FormatDiagramText(one.diagram), &error)) {
      inv_.Warn(inv_.Texts().Format(phrases::kCannotWrite, {path, SystemReason(error)}));
      return false;
    }
    staged_.push_back({path, Line(one, path), ReportLines(one.report)});
    return staged_.size() < kBatchSize || Flush();
  }

  // False when any staged file could not be put in place.
  bool Flush() {
    const std::vector<int> results = batch_.Commit();
    bool ok = true;
    for (std::size_t k = 0; k < staged_.size(); ++k) {
      if (results[k] != 0) {
        inv_.Warn(inv_.Texts().Format(phrases::kCannotWrite, {staged_[k].path, SystemReason(results[k])}));
        ok = false;
        continue;
      }
      std::fputs(staged_[k].line.c_str(), stdout);
      for (const std::string& l : staged_[k].report) warnings_.push_back(staged_[k].path + ": " + l);
    }
    staged_.clear();
    return ok;
  }

  static std::string Line(const SgfImported& one, const std::string& path) {
    return QuotedName(path) + " BoardKind " + std::to_string(one.diagram.BoardKind) + " from " +
           std::to_string(one.window.startX) + "," + std::to_string(one.window.startY) + "\n";
  }

 private:
  struct Staged {
    std::string path;
    std::string line;
    std::vector<std::string> report;
  };
  const Invocation& inv_;
  std::vector<std::string>& warnings_;
  AtomicFileBatch batch_;
  std::vector<Staged> staged_;
};

// Captions are written in ordinary Japanese (黒先白死, a file's 問題 1): each
// is read the way braille is written before the import converts it.
class CaptionReading {
 public:
  CaptionReading(const Invocation& inv, const SgfImportRequest& request)
      : inv_(inv), fromSgf_(request.captionFromSgf), reader_(request.dictionary), options_(request.options) {}

  // Reads the --caption text; the dictionary is opened only when a caption
  // needs it. False, having said why, when it cannot be.
  bool Open() {
    if (!fromSgf_ && options_.caption != CaptionChoice::Text) return true;
    const Reading check = reader_.Read("");
    if (!check.error.empty()) {
      inv_.Warn(check.error);
      return false;
    }
    if (options_.caption == CaptionChoice::Text) {
      const Reading r = reader_.Read(options_.captionText);
      options_.captionText = r.text;
      if (!r.dropped.empty()) inv_.Warn(DroppedLine(r.dropped));
    }
    return true;
  }

  // The parts of problem p as ImportSgfProblem makes them, with its caption.
  // A problem with neither name nor comment says who plays first, as
  // without a caption option.
  void Import(const SgfProblem& p, std::vector<SgfImported>& parts) {
    std::string dropped;
    if (fromSgf_) {
      const std::string source = CaptionSource(p);
      options_.caption = source.empty() ? CaptionChoice::Side : CaptionChoice::Text;
      if (!source.empty()) {
        Reading r = reader_.Read(source);
        options_.captionText = std::move(r.text);
        dropped = std::move(r.dropped);
      }
    }
    const std::size_t first = parts.size();
    ImportSgfProblem(p, options_, parts);
    if (dropped.empty()) return;
    const std::string line = DroppedLine(dropped);
    for (std::size_t k = first; k < parts.size(); ++k) parts[k].report.warnings.push_back(line);
  }

 private:
  std::string DroppedLine(std::string_view utf8) const {
    DroppedCharacters list;
    list.AddAll(utf8);
    return inv_.Texts().Format(phrases::kDropped, {list.List()});
  }

  const Invocation& inv_;
  const bool fromSgf_;
  JapaneseReader reader_;
  SgfImportOptions options_;
};

// Writes one diagram and prints its line; false when it cannot be written.
bool WriteOne(const Invocation& inv, const SgfImported& one, const std::string& path,
              std::vector<std::string>& warnings) {
  int error = 0;
  if (!WriteFileAtomically(path, FormatDiagramText(one.diagram), &error)) {
    inv.Warn(inv.Texts().Format(phrases::kCannotWrite, {path, SystemReason(error)}));
    return false;
  }
  std::fputs(FolderWriter::Line(one, path).c_str(), stdout);
  for (const std::string& l : ReportLines(one.report)) warnings.push_back(path + ": " + l);
  return true;
}

std::string Refusal(const Invocation& inv, const std::string& in, int number, const SgfImported& one) {
  return inv.Texts().Format(phrases::kProblemRefused, {inv.InputName(in), std::to_string(number), one.refusal});
}

}  // namespace

bool IsFolderTarget(const std::string& out) {
  std::error_code ec;
  return (!out.empty() && out.back() == '/') || fs::is_directory(out, ec);
}

std::string ProblemFileName(const std::string& in, int number, int count) {
  const std::string stem = in == "-" ? "stdin" : fs::path(in).stem().string();
  const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return stem + "-" + digits + ".kel";
}

int RunSgfImport(const Invocation& inv, const SgfImportRequest& request) {
  const bool toFolder = IsFolderTarget(request.out);
  if (!toFolder)
    if (const int status = RefuseSameFile(inv, request.in, request.out)) return status;
  const SgfProblems read = ReadSgfFile(request.in);
  const std::string inName = inv.InputName(request.in);
  if (!read.ok) return inv.Failure(inName + ": " + SgfErrorMessage(read.error));
  CaptionReading captions(inv, request);
  if (!captions.Open()) return 1;
  for (const std::string& w : read.warnings) inv.Warn(inName + ": " + w);

  // Diagrams are made one problem at a time and written at once, so a large
  // collection never holds all of them.
  int count = 0;
  for (const SgfProblem& p : read.problems) count += ImportedCount(p, request.options);
  std::vector<std::string> warnings;
  bool failed = false;
  if (!toFolder) {
    if (request.problem > count)
      return inv.Failure(
          inv.Texts().Format(kNoSuchProblem, {inName, std::to_string(request.problem), std::to_string(count)}));
    int first = 0;  // the number of the first diagram of the problem at hand, 0-based
    for (const SgfProblem& p : read.problems) {
      const int n = ImportedCount(p, request.options);
      if (request.problem - 1 < first + n) {
        std::vector<SgfImported> parts;
        captions.Import(p, parts);
        const SgfImported& one = parts[static_cast<std::size_t>(request.problem - 1 - first)];
        if (one.refused) return inv.Failure(Refusal(inv, request.in, request.problem, one));
        failed = !WriteOne(inv, one, request.out, warnings);
        break;
      }
      first += n;
    }
  } else {
    std::error_code ec;
    fs::create_directories(request.out, ec);
    if (!fs::is_directory(request.out))
      return inv.Failure(inv.Texts().Format(kCannotMakeFolder, {request.out, SystemReason(ec.value())}));
    std::string folder = request.out;
    if (folder.back() != '/') folder += '/';
    std::vector<std::string> refusals;
    int number = 0;
    std::vector<SgfImported> parts;
    FolderWriter writer(inv, warnings);
    for (const SgfProblem& p : read.problems) {
      parts.clear();
      captions.Import(p, parts);
      for (const SgfImported& one : parts) {
        ++number;
        if (one.refused) {
          refusals.push_back(Refusal(inv, request.in, number, one));
          failed = true;
        } else if (!writer.Add(one, folder + ProblemFileName(request.in, number, count))) {
          failed = true;
        }
      }
    }
    if (!writer.Flush()) failed = true;
    warnings.insert(warnings.end(), refusals.begin(), refusals.end());
  }
  // The lines of the written files first, then what the user should know.
  std::fflush(stdout);
  for (const std::string& w : warnings) inv.Warn(w);
  return failed ? 1 : 0;
}

}  // namespace kelmo::cli
