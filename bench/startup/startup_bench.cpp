// Start-up of the editor next to a minimal Qt Widgets program: each is run as
// a whole process until its first window is painted, alternately, and the
// medians of wall time and peak resident memory are printed in the table
// format of the other benchmarks.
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
  double rssMb;
};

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
  std::vector<double> editorMs, editorRss, minimalMs, minimalRss;
  Run r{};
  for (int i = 0; i <= runs; ++i) {  // the first round warms the caches
    if (!RunOnce(editor, r)) return 1;
    if (i > 0) editorMs.push_back(r.ms), editorRss.push_back(r.rssMb);
    if (!RunOnce(minimal, r)) return 1;
    if (i > 0) minimalMs.push_back(r.ms), minimalRss.push_back(r.rssMb);
  }
  std::printf("StartupToFirstWindow/editor_median %.1f ms\n", Median(editorMs));
  std::printf("StartupToFirstWindow/minimal_qt_median %.1f ms\n", Median(minimalMs));
  std::printf("ResidentAfterStart/editor_median %.1f MB\n", Median(editorRss));
  std::printf("ResidentAfterStart/minimal_qt_median %.1f MB\n", Median(minimalRss));
  return 0;
}
