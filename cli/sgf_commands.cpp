#include "cli/sgf_commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/cli_common.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/sgf_captions.h"
#include "cli/text_lines.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_caption.h"
#include "io/shown_text.h"
#include "io/text_tokens.h"

namespace kelmo::cli {
namespace {

namespace fs = std::filesystem;

constexpr Phrase kNoSuchProblem{"%1: there is no problem %2 (%3 in all)", "%1: 問題 %2 はありません（全 %3 問）"};
constexpr Phrase kCannotMakeFolder{"%1: cannot make the folder: %2", "%1: フォルダを作れませんでした。（%2）"};
constexpr Phrase kWindowValue{"--window takes X,Y,N: the window's top-left SGF point (0-based) and 5 to 9 lines",
                              "--window には X,Y,N（窓の左上の SGF の点、0 始まり）と 5〜9 の路数を指定してください"};
constexpr Phrase kWindowAlone{"--window goes with neither --fit nor --split",
                              "--window は --fit とも --split とも一緒に使えません"};
constexpr Phrase kChooseForOutput{"%1 holds %2 problems: --problem N chooses the one for standard output",
                                  "%1 には問題が %2 問あります。標準出力に書く問題を --problem N で選んでください"};

// The files of a folder import go in batches that share one sync. While one
// batch is being synced on a thread of its own, the next is written; a
// batch's files take their names once its sync is done, and each file's
// line goes to stdout then. Every sync forces a journal commit, so batches
// are not made small; with 10,000 a batch, 100,000 files take about 1.13x
// the time of plain writes (25,000: 1.16x, and more memory), where syncing
// in line took 1.34x.
constexpr std::size_t kBatchSize = 10000;

class FolderWriter {
 public:
  FolderWriter(const Invocation& inv, std::vector<std::string>& warnings) : inv_(inv), warnings_(warnings) {}

  // False when the file cannot even be started.
  bool Add(const SgfImported& one, const std::string& path) {
    Batch& batch = batches_[current_];
    int error = 0;
    if (!batch.files.Add(path, FormatDiagramText(one.diagram), &error)) {
      inv_.Warn(inv_.Texts().Format(phrases::kCannotWrite, {path, SystemReason(error)}));
      return false;
    }
    batch.staged.push_back({path, Line(one, path), ReportLines(one.report)});
    if (batch.staged.size() < kBatchSize) return true;
    const bool ok = Finish(batches_[1 - current_]);
    batch.files.StartSync();
    current_ = 1 - current_;
    return ok;
  }

  // False when any staged file could not be put in place.
  bool Flush() {
    const bool earlier = Finish(batches_[1 - current_]);
    return Finish(batches_[current_]) && earlier;
  }

  static std::string Line(const SgfImported& one, const std::string& path) {
    return QuotedName(path) + " BoardKind " + std::to_string(one.diagram.BoardKind) + " from " +
           std::to_string(one.window.startX) + "," + std::to_string(one.window.startY) + "\n";
  }

 private:
  struct Staged {
    std::string path;
    std::string line;
    std::vector<Message> report;
  };
  struct Batch {
    AtomicFileBatch files;
    std::vector<Staged> staged;
  };

  bool Finish(Batch& batch) {
    if (batch.staged.empty()) return true;
    const std::vector<int> results = batch.files.Commit();
    bool ok = true;
    for (std::size_t k = 0; k < batch.staged.size(); ++k) {
      const Staged& s = batch.staged[k];
      if (results[k] != 0) {
        inv_.Warn(inv_.Texts().Format(phrases::kCannotWrite, {s.path, SystemReason(results[k])}));
        ok = false;
        continue;
      }
      std::fputs(s.line.c_str(), stdout);
      for (const Message& l : s.report)
        warnings_.push_back(inv_.Texts().Format(phrases::kAboutFile, {s.path, inv_.Texts()(l)}));
    }
    batch.staged.clear();
    return ok;
  }

  const Invocation& inv_;
  std::vector<std::string>& warnings_;
  Batch batches_[2];
  int current_ = 0;
};

// Writes one diagram, to a file or to standard output ("-"), and prints its
// line: on stdout after a file, on stderr after the diagram's own bytes.
// False when it cannot be written.
bool WriteOne(const Invocation& inv, const SgfImported& one, const std::string& path,
              std::vector<std::string>& warnings) {
  int error = 0;
  if (!WriteOutput(path, FormatDiagramText(one.diagram), error)) {
    inv.Warn(inv.Texts().Format(phrases::kCannotWrite, {inv.OutputName(path), SystemReason(error)}));
    return false;
  }
  std::fputs(FolderWriter::Line(one, path).c_str(), path == "-" ? stderr : stdout);
  for (const Message& l : ReportLines(one.report))
    warnings.push_back(inv.Texts().Format(phrases::kAboutFile, {inv.OutputName(path), inv.Texts()(l)}));
  return true;
}

std::string Refusal(const Invocation& inv, const std::string& in, int number, const SgfImported& one) {
  return inv.Texts().Format(phrases::kProblemRefused,
                            {inv.InputName(in), std::to_string(number), inv.Texts()(one.refusal)});
}

}  // namespace

bool IsFolderTarget(const std::string& out) {
  std::error_code ec;
  return out != "-" && ((!out.empty() && out.back() == '/') || fs::is_directory(out, ec));
}

std::string ProblemFileName(const std::string& in, int number, int count) {
  const std::string stem = in == "-" ? "stdin" : fs::path(in).stem().string();
  const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return stem + "-" + digits + ".kel";
}

int ReadSgfOptions(const Invocation& inv, SgfImportOptions& o) {
  o.split = inv.Has("split");
  o.answer = inv.Has("answer");
  o.swap = inv.Has("swap");
  o.fit = inv.Has("fit");
  if (const int usage = inv.Number("at-move", 1, 1000000, o.atMove)) return usage;
  o.window = inv.Has("window");
  if (!o.window) return 0;
  if (o.fit || o.split) return inv.UsageError(inv.Texts()(kWindowAlone));
  const std::string value = inv.Value("window");
  int numbers[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t end = k < 2 ? value.find(',', at) : value.size();
    if (end == std::string::npos || !ParseInt(std::string_view(value).substr(at, end - at), numbers[k]))
      return inv.UsageError(inv.Texts()(kWindowValue));
    at = end + 1;
  }
  if (numbers[0] < 0 || numbers[0] >= kSgfMaxSize || numbers[1] < 0 || numbers[1] >= kSgfMaxSize ||
      numbers[2] < 5 || numbers[2] > 9)
    return inv.UsageError(inv.Texts()(kWindowValue));
  o.windowX = numbers[0];
  o.windowY = numbers[1];
  o.windowLines = numbers[2];
  return 0;
}

int RunSgfImport(const Invocation& inv, const SgfImportRequest& request) {
  const bool toFolder = IsFolderTarget(request.out);
  if (!toFolder)
    if (const int status = RefuseSameFile(inv, request.in, request.out)) return status;
  const std::string inName = inv.InputName(request.in);
  std::string bytes;
  SgfError error;
  const auto refuse = [&](const SgfError& e) {
    return inv.Failure(inv.Texts().Format(phrases::kAboutFile, {inName, inv.Texts()(SgfErrorMessage(e))}));
  };
  if (!ReadSgfBytes(request.in, bytes, error)) return refuse(error);
  // The whole file is read once first, one problem at a time, so that a
  // file with an error anywhere writes nothing and the diagrams are counted
  // for the file names; then again, each problem made and written at once.
  // A collection of 100,000 problems is never held.
  int count = 0;
  {
    SgfProblemReader reader(bytes);
    SgfProblem p;
    while (reader.Next(p)) count += ImportedCount(p, request.options);
    if (reader.Failed()) return refuse(reader.Error());
    for (const Message& w : reader.Warnings())
      inv.Warn(inv.Texts().Format(phrases::kAboutFile, {inName, inv.Texts()(w)}));
  }
  // Standard output holds one diagram, which the user names.
  if (request.out == "-" && count > 1 && !inv.Has("problem"))
    return inv.UsageError(inv.Texts().Format(kChooseForOutput, {inName, std::to_string(count)}));
  CaptionReading captions(inv, request.options, request.captions);
  if (!captions.Open()) return 1;

  std::vector<std::string> warnings;
  bool failed = false;
  SgfProblemReader reader(bytes);
  SgfProblem p;
  std::vector<SgfImported> parts;
  if (!toFolder) {
    if (request.problem > count)
      return inv.Failure(
          inv.Texts().Format(kNoSuchProblem, {inName, std::to_string(request.problem), std::to_string(count)}));
    int first = 0;  // the number of the first diagram of the problem at hand, 0-based
    while (reader.Next(p)) {
      const int n = ImportedCount(p, request.options);
      if (request.problem - 1 < first + n) {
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
    FolderWriter writer(inv, warnings);
    while (reader.Next(p)) {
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
