// Start-up of the editor next to a minimal Qt Widgets program: each is run as
// a whole process until its first window is painted, alternately, and the
// medians of wall time, processor time and peak resident memory are printed
// in the table format of the other benchmarks, with the editor's share of the
// minimal program taken run by run (a busy machine slows both of a pair
// alike).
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

struct Run {
  double ms;
  double cpuMs;  // user and system
  double rssMb;
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; }

bool RunOnce(const std::vector<char*>& argv, Run& out) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto end = std::chrono::steady_clock::now();
  out.ms = std::chrono::duration<double, std::milli>(end - start).count();
  out.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  out.rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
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
  minimal.push_back(nullptr);
  std::vector<double> editorMs, editorCpu, editorRss, minimalMs, minimalCpu, minimalRss;
  std::vector<double> timeRatio, cpuRatio, rssExtra;
  Run e{}, m{};
  for (int i = 0; i <= runs; ++i) {  // the first round warms the caches
    if (!RunOnce(editor, e) || !RunOnce(minimal, m)) return 1;
    if (i == 0) continue;
    editorMs.push_back(e.ms), editorCpu.push_back(e.cpuMs), editorRss.push_back(e.rssMb);
    minimalMs.push_back(m.ms), minimalCpu.push_back(m.cpuMs), minimalRss.push_back(m.rssMb);
    timeRatio.push_back(e.ms / m.ms), cpuRatio.push_back(e.cpuMs / m.cpuMs), rssExtra.push_back(e.rssMb - m.rssMb);
  }
  std::printf("StartupToFirstWindow/editor_median %.1f ms\n", Median(editorMs));
  std::printf("StartupToFirstWindow/minimal_qt_median %.1f ms\n", Median(minimalMs));
  std::printf("ResidentAfterStart/editor_median %.1f MB\n", Median(editorRss));
  std::printf("ResidentAfterStart/minimal_qt_median %.1f MB\n", Median(minimalRss));
  std::printf("StartupToFirstWindow/editor_over_minimal_median %.2f x\n", Median(timeRatio));
  std::printf("StartupProcessorTime/editor_median %.1f ms\n", Median(editorCpu));
  std::printf("StartupProcessorTime/minimal_qt_median %.1f ms\n", Median(minimalCpu));
  std::printf("StartupProcessorTime/editor_over_minimal_median %.2f x\n", Median(cpuRatio));
  std::printf("ResidentAfterStart/editor_minus_minimal_median %.1f MB\n", Median(rssExtra));
  return 0;
}
