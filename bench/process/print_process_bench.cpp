// Whole processes of kelmo against their yardsticks, run alternately in the
// same run: a printed page (the fullest sheet at 600 DPI) against a blank Qt
// PDF page, a book of 100 such sheets against one print, and a book of 1,000
// on every core this process may use against the same book on one of them.
// Prints the medians and the median of the per-round ratios in the table
// format of the other benchmarks; then, once each, the peak memory of books
// of 1,200 and of 120,000 problems and of the tactile PNG at 600 DPI.
// usage: print_process_bench RUNS KELMO BLANK_QT_PDF
#include <sched.h>
#include <sys/resource.h>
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
#include "tests/support/fullest_sheet.h"

namespace {

using Args = std::vector<std::string>;

struct Run {
  double wallMs = -1;  // -1: the run failed
  double cpuMs = 0;    // user and system, all threads
  double peakMb = 0;
};

// Runs args to its end; on one processor (the first this process may use)
// when onOneCore.
Run RunProcess(const Args& args, bool onOneCore = false) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  cpu_set_t one;
  CPU_ZERO(&one);
  if (onOneCore) {
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0) return {};
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &all)) {
        CPU_SET(cpu, &one);
        break;
      }
  }
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    // Their output is not the table's; a failure shows in the exit status.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    if (onOneCore && sched_setaffinity(0, sizeof one, &one) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double RunMs(const Args& args) { return RunProcess(args).wallMs; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// count SGF game trees, each a different corner position of eight stones.
std::string SgfCollection(int count, unsigned& seed) {
  std::string sgf;
  for (int k = 0; k < count; ++k) {
    sgf += "(;GM[1]FF[4]SZ[19]";
    for (const char* colour : {"AB", "AW"}) {
      sgf += colour;
      for (int stone = 0; stone < 4; ++stone) {
        seed = seed * 1103515245u + 12345u;
        const int point = static_cast<int>((seed >> 16) % 36);
        sgf += {'[', static_cast<char>('a' + point / 6), static_cast<char>('a' + point % 6), ']'};
      }
    }
    sgf += ")\n";
  }
  return sgf;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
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
  const kelmo::Diagram sheet = kelmo::FullestSheet();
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

  // The book of 1,000 fullest sheets on every core against one core.
  fs::create_directory(dir / "book1000");
  for (int k = 0; k < 1000; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "p%04d.kel", k);
    fs::copy_file(one, dir / "book1000" / name);
  }
  const Args book1000 = {kelmo, "book", "tactile", out, (dir / "book1000").string(), "--dpi", "600"};
  std::vector<double> oneWall, allWall, oneCpu, allCpu, cpuRatio, wallRatio;
  for (int i = 0; i <= runs; ++i) {
    const Run single = RunProcess(book1000, true), all = RunProcess(book1000);
    if (single.wallMs < 0 || all.wallMs < 0) {
      std::fprintf(stderr, "ProcessTactileBook1000: a run failed\n");
      status = 1;
      break;
    }
    if (i == 0) continue;
    oneWall.push_back(single.wallMs);
    allWall.push_back(all.wallMs);
    oneCpu.push_back(single.cpuMs);
    allCpu.push_back(all.cpuMs);
    cpuRatio.push_back(all.cpuMs / single.cpuMs);
    wallRatio.push_back(all.wallMs / single.wallMs);
  }
  const long cores = [] {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  }();
  std::printf("ProcessTactileBook1000/one_core_wall_median %.1f ms\n", Median(oneWall));
  std::printf("ProcessTactileBook1000/one_core_cpu_median %.1f ms\n", Median(oneCpu));
  std::printf("ProcessTactileBook1000/%ld_cores_wall_median %.1f ms\n", cores, Median(allWall));
  std::printf("ProcessTactileBook1000/%ld_cores_cpu_median %.1f ms\n", cores, Median(allCpu));
  std::printf("ProcessTactileBook1000/cpu_all_over_one_core_median %.2f x\n", Median(cpuRatio));
  std::printf("ProcessTactileBook1000/wall_all_over_one_core_median %.2f x\n", Median(wallRatio));

  // Peak memory, once each: books of 1,200 and 120,000 problems (two SGF
  // files a book, at most 100,000 game trees a file), the tactile PNG.
  unsigned seed = 1;
  for (int problems : {1200, 120000}) {
    const fs::path folder = dir / ("sgf" + std::to_string(problems));
    fs::create_directory(folder);
    if (!WriteText(folder / "a.sgf", SgfCollection(problems / 2, seed)) ||
        !WriteText(folder / "b.sgf", SgfCollection(problems / 2, seed)))
      return 1;
    const Run book = RunProcess({kelmo, "book", "tactile", out, folder.string(), "--dpi", "600"});
    if (book.wallMs < 0) status = 1;
    std::printf("ProcessTactileBookPeakMemory/problems_%d_median %.1f MB\n", problems, book.peakMb);
  }
  const std::string png = (dir / "page.png").string();
  const Run bare = RunProcess({kelmo, "print", "tactile", one, png, "--dpi", "10"});
  const Run page = RunProcess({kelmo, "print", "tactile", one, png, "--dpi", "600"});
  if (bare.wallMs < 0 || page.wallMs < 0) status = 1;
  // 600 DPI A4: 4961 x 7016 grey bytes.
  const double greyPageMb = 4961.0 * 7016.0 / (1024.0 * 1024.0);
  std::printf("ProcessTactilePng600PeakMemory/process_median %.1f MB\n", page.peakMb);
  std::printf("ProcessTactilePng600PeakMemory/over_10dpi_process_over_grey_page_median %.2f x\n",
              (page.peakMb - bare.peakMb) / greyPageMb);
  fs::remove_all(dir);
  return status;
}
