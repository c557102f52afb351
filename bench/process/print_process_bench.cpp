// Whole processes of kelmo against their yardsticks, run alternately in the
// same run: a printed page (the fullest sheet at 600 DPI) against a blank Qt
// PDF page, and a book of 100 such sheets against one print. Prints the
// medians and the median of the per-round ratios in the table format of
// the other benchmarks.
// usage: print_process_bench RUNS KELMO BLANK_QT_PDF
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "io/kel_file.h"

namespace {

using Args = std::vector<std::string>;

double RunMs(const Args& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Their output is not the table's; a failure shows in the exit status.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// 九路盤 with a stone, star or numbered stone on every point and 1000
// six-dot cells: the most a page can hold.
kelmo::Diagram FullSheet() {
  kelmo::Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  constexpr int kinds[] = {kelmo::kBlack, kelmo::kWhite, kelmo::kStar, 101, 110};
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = kinds[(i * 9 + j) % 5];
  for (int k = 0; k < kelmo::kCellCapacity; ++k)
    d.BrailleCells[k] = {20 + (k % 33) * kelmo::CellPitch, 20 + (k / 33) * 28, 63};
  d.BrailleCellCount = kelmo::kCellCapacity;
  return d;
}

struct Pair {
  const char* name;
  Args subject, anchor;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: print_process_bench RUNS KELMO BLANK_QT_PDF\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::string kelmo = argv[2], blank = argv[3];
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/kelmo-process-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path dir = pattern;
  fs::create_directory(dir / "book");
  const kelmo::Diagram sheet = FullSheet();
  const std::string one = (dir / "sheet.kel").string();
  if (kelmo::WriteDiagramFile(one, sheet) != kelmo::FileStatus::Ok) return 1;
  for (int k = 0; k < 100; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.kel", k);
    if (kelmo::WriteDiagramFile((dir / "book" / name).string(), sheet) != kelmo::FileStatus::Ok) return 1;
  }
  const std::string out = (dir / "out.pdf").string();
  const Args print = {kelmo, "print", "tactile", one, out, "--dpi", "600"};
  const Pair pairs[] = {
      {"ProcessTactilePage600/over_blank_qt_page", print, {blank, out}},
      {"ProcessColourPage600/over_blank_qt_page",
       {kelmo, "print", "colour", one, out, "--dpi", "600", "--display", "kana"}, {blank, out}},
      {"ProcessTactileBook100/over_one_print",
       {kelmo, "book", "tactile", out, (dir / "book").string(), "--dpi", "600", "--number"}, print},
  };
  int status = 0;
  for (const Pair& p : pairs) {
    std::vector<double> subject, anchor, ratio;
    for (int i = 0; i <= runs; ++i) {  // the first round warms the caches
      const double s = RunMs(p.subject), a = RunMs(p.anchor);
      if (s < 0 || a < 0) {
        std::fprintf(stderr, "%s: a run failed\n", p.name);
        status = 1;
        break;
      }
      if (i == 0) continue;
      subject.push_back(s);
      anchor.push_back(a);
      ratio.push_back(s / a);
    }
    std::printf("%s_subject_median %.1f ms\n", p.name, Median(subject));
    std::printf("%s_anchor_median %.1f ms\n", p.name, Median(anchor));
    std::printf("%s_ratio_median %.2f x\n", p.name, Median(ratio));
  }
  fs::remove_all(dir);
  return status;
}
