// Start-up of the editor next to a minimal Qt Widgets program: each is run as
// a whole process, alternately, and the medians of the time to its first
// painted window, the time to its exit, processor time and peak resident
// memory are printed in the table format of the other benchmarks, with the
// editor's share of the minimal program taken run by run (a busy machine
// slows both of a pair alike), the fastest and slowest round's share beside
// the median.
//
// Both programs write one line "shown WIDTHxHEIGHT" on standard output once
// their first window has been painted, then quit. The minimal program runs
// twice a round: at its own size, and at the size the editor's window came
// out at (the sheet decides the editor's size; a window twice as large costs
// any program more to show), given to it as its one argument.
// usage: startup_bench RUNS EDITOR [ARGS...] -- MINIMAL [ARGS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double shownMs;  // to the "shown" line
  double exitMs;
  double cpuMs;  // user and system
  double rssMb;
  std::string size;  // WIDTHxHEIGHT of the first window
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; }
double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Runs argv to its end; false unless it exits 0 having said "shown".
bool RunOnce(const std::vector<char*>& argv, Run& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  std::string said;
  out.shownMs = -1;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) continue;  // EINTR
    said.append(buffer, static_cast<size_t>(n));
    if (out.shownMs < 0 && said.find('\n') != std::string::npos) out.shownMs = Since(start);
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  out.exitMs = Since(start);
  out.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  out.rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const std::string prefix = "shown ";
  if (out.shownMs < 0 || said.compare(0, prefix.size(), prefix) != 0) return false;
  out.size = said.substr(prefix.size(), said.find('\n') - prefix.size());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The medians of one program and of its share of the minimal program's.
struct Series {
  std::vector<double> shown, exit, cpu, rss;
  void Add(const Run& r) { shown.push_back(r.shownMs), exit.push_back(r.exitMs), cpu.push_back(r.cpuMs), rss.push_back(r.rssMb); }
};
struct Ratios {
  std::vector<double> shown, exit, cpu, rssExtra;
  void Add(const Run& e, const Run& m) {
    shown.push_back(e.shownMs / m.shownMs), exit.push_back(e.exitMs / m.exitMs), cpu.push_back(e.cpuMs / m.cpuMs);
    rssExtra.push_back(e.rssMb - m.rssMb);
  }
};

void PrintRows(const char* name, const Series& s) {
  std::printf("StartupToFirstWindow/%s_median %.1f ms\n", name, Median(s.shown));
  std::printf("StartupToExit/%s_median %.1f ms\n", name, Median(s.exit));
  std::printf("StartupProcessorTime/%s_median %.1f ms\n", name, Median(s.cpu));
  std::printf("ResidentAfterStart/%s_median %.1f MB\n", name, Median(s.rss));
}

// " min=A max=B" of the rounds: how far a busy machine spread them.
std::string Spread(const std::vector<double>& v) {
  if (v.empty()) return "";
  char text[64];
  std::snprintf(text, sizeof text, " min=%.2f max=%.2f", *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
  return text;
}

void PrintShares(const char* over, const Ratios& r) {
  std::printf("StartupToFirstWindow/editor_over_%s_median %.2f x%s\n", over, Median(r.shown), Spread(r.shown).c_str());
  std::printf("StartupToExit/editor_over_%s_median %.2f x%s\n", over, Median(r.exit), Spread(r.exit).c_str());
  std::printf("StartupProcessorTime/editor_over_%s_median %.2f x%s\n", over, Median(r.cpu), Spread(r.cpu).c_str());
  std::printf("ResidentAfterStart/editor_minus_%s_median %.1f MB\n", over, Median(r.rssExtra));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_bench RUNS EDITOR [ARGS...] -- MINIMAL [ARGS...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<char*> editor, minimal;
  std::vector<char*>* current = &editor;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      current = &minimal;
      continue;
    }
    current->push_back(argv[i]);
  }
  editor.push_back(nullptr);
  Series editorSeries, minimalSeries, sameSizeSeries;
  Ratios overMinimal, overSameSize;
  Run e{}, m{}, same{};
  for (int i = 0; i <= runs; ++i) {  // the first round warms the caches
    if (!RunOnce(editor, e)) return 1;
    std::vector<char*> asGiven = minimal, atEditorSize = minimal;
    asGiven.push_back(nullptr);
    atEditorSize.push_back(e.size.data());
    atEditorSize.push_back(nullptr);
    if (!RunOnce(asGiven, m) || !RunOnce(atEditorSize, same)) return 1;
    if (i == 0) continue;
    editorSeries.Add(e), minimalSeries.Add(m), sameSizeSeries.Add(same);
    overMinimal.Add(e, m), overSameSize.Add(e, same);
  }
  PrintRows("editor", editorSeries);
  PrintRows("minimal_qt", minimalSeries);
  PrintRows("minimal_qt_same_size", sameSizeSeries);
  PrintShares("minimal", overMinimal);
  PrintShares("minimal_same_size", overSameSize);
  return 0;
}
