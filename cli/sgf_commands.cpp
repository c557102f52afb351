#include "cli/sgf_commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/cli_common.h"
#include "io/file_access.h"
#include "io/kel_file.h"
#include "io/sgf_writer.h"

namespace kelmo::cli {
namespace {

namespace fs = std::filesystem;

void PrintWarnings(const std::string& path, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) std::fprintf(stderr, "kelmo import: %s: %s\n", path.c_str(), l.c_str());
}

// Writes one diagram and prints its line; false when it cannot be written.
bool WriteOne(const SgfImported& one, const std::string& path, std::vector<std::string>& warnings) {
  if (WriteDiagramFile(path, one.diagram) != FileStatus::Ok) {
    std::fprintf(stderr, "kelmo import: %s: ファイルの保存に失敗しました。\n", path.c_str());
    return false;
  }
  std::printf("%s BoardKind %d from %d,%d\n", path.c_str(), one.diagram.BoardKind, one.window.startX,
              one.window.startY);
  for (const std::string& l : ReportLines(one.report)) warnings.push_back(path + ": " + l);
  return true;
}

std::string Refusal(const std::string& in, int number, const SgfImported& one) {
  return in + ": 問題 " + std::to_string(number) + ": " + one.refusal;
}

}  // namespace

bool IsFolderTarget(const std::string& out) {
  std::error_code ec;
  return (!out.empty() && out.back() == '/') || fs::is_directory(out, ec);
}

std::string ProblemFileName(const std::string& in, int number, int count) {
  const std::string stem = fs::path(in).stem().string();
  const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return stem + "-" + digits + ".kel";
}

int RunSgfImport(const SgfImportRequest& request) {
  const SgfProblems read = ReadSgfFile(request.in);
  if (!read.ok) {
    std::fprintf(stderr, "kelmo import: %s: %s\n", request.in.c_str(), SgfErrorMessage(read.error).c_str());
    return 1;
  }
  PrintWarnings(request.in, read.warnings);
  // Diagrams are made one problem at a time and written at once, so a large
  // collection never holds all of them.
  int count = 0;
  for (const SgfProblem& p : read.problems) count += ImportedCount(p, request.options);
  std::vector<std::string> warnings;
  bool failed = false;
  if (!IsFolderTarget(request.out)) {
    if (request.problem < 1 || request.problem > count) {
      std::fprintf(stderr, "kelmo import: %s: 問題 %d がありません（%d 問）\n", request.in.c_str(), request.problem, count);
      return 1;
    }
    int first = 0;  // the number of the first diagram of the problem at hand, 0-based
    for (const SgfProblem& p : read.problems) {
      const int n = ImportedCount(p, request.options);
      if (request.problem - 1 < first + n) {
        std::vector<SgfImported> parts;
        ImportSgfProblem(p, request.options, parts);
        const SgfImported& one = parts[static_cast<std::size_t>(request.problem - 1 - first)];
        if (one.refused) {
          std::fprintf(stderr, "kelmo import: %s\n", Refusal(request.in, request.problem, one).c_str());
          return 1;
        }
        failed = !WriteOne(one, request.out, warnings);
        break;
      }
      first += n;
    }
  } else {
    std::error_code ec;
    fs::create_directories(request.out, ec);
    if (!fs::is_directory(request.out, ec)) {
      std::fprintf(stderr, "kelmo import: %s: フォルダを作れませんでした。\n", request.out.c_str());
      return 1;
    }
    std::string folder = request.out;
    if (folder.back() != '/') folder += '/';
    std::vector<std::string> refusals;
    int number = 0;
    std::vector<SgfImported> parts;
    for (const SgfProblem& p : read.problems) {
      parts.clear();
      ImportSgfProblem(p, request.options, parts);
      for (const SgfImported& one : parts) {
        ++number;
        if (one.refused) {
          refusals.push_back(Refusal(request.in, number, one));
          failed = true;
        } else if (!WriteOne(one, folder + ProblemFileName(request.in, number, count), warnings)) {
          failed = true;
        }
      }
    }
    warnings.insert(warnings.end(), refusals.begin(), refusals.end());
  }
  std::fflush(stdout);
  for (const std::string& w : warnings) std::fprintf(stderr, "kelmo import: %s\n", w.c_str());
  return failed ? 1 : 0;
}

int RunSgfExport(const std::string& kel, const std::string& sgf) {
  Diagram d;
  if (!LoadDiagram(kel, d)) return 1;
  std::vector<std::string> warnings;
  int error = 0;
  if (!WriteSgfFile(sgf, d, &warnings, &error)) {
    std::fprintf(stderr, "kelmo export: %s: ファイルの保存に失敗しました。（%s）\n", sgf.c_str(), SystemReason(error).c_str());
    return 1;
  }
  for (const std::string& w : warnings) std::fprintf(stderr, "kelmo export: %s: %s\n", sgf.c_str(), w.c_str());
  return 0;
}

}  // namespace kelmo::cli
