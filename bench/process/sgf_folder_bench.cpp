// kelmo import of one SGF file of 100,000 problems into a folder, against
// writing the same 100,000 files plainly (create, write, rename) in the same
// run, alternately; and the import's peak memory. Prints the medians and the
// median of the per-round ratios in the table format of the other
// benchmarks.
// usage: sgf_folder_bench RUNS KELMO
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kProblems = 100000;

struct Run {
  double ms = -1;
  double peakMb = 0;
};

// Times a child process from fork to exit; its peak resident memory from
// the kernel's account of it.
template <typename Child>
Run TimeChild(Child&& child) {
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    // Their output is not the table's; a failure shows in the exit status.
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    _exit(child());
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  Run r;
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Corner problems as collections hold them: a dozen stones, a comment, the
// solution and a wrong answer.
std::string Collection() {
  std::string out;
  for (int k = 0; k < kProblems; ++k)
    out += "(;GM[1]FF[4]SZ[19]GN[問題 " + std::to_string(k + 1) +
           "]PL[B]AB[pd][qc][rd][oc]AW[qd][pe][qe][nc]C[黒先]\n(;B[rc];W[rb];B[sb])(;B[qb]))\n";
  return out;
}

struct File {
  std::string name;
  std::string contents;
};

// The files one import wrote, to write plainly in the rounds after.
std::vector<File> ReadFolder(const fs::path& folder) {
  std::vector<File> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    files.push_back({e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return files;
}

int WritePlainly(const std::vector<File>& files, const fs::path& folder) {
  if (!fs::create_directory(folder)) return 1;
  for (const File& f : files) {
    const std::string temp = (folder / ("." + f.name)).string(), target = (folder / f.name).string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return 1;
    const bool written = ::write(fd, f.contents.data(), f.contents.size()) == static_cast<ssize_t>(f.contents.size());
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sgf_folder_bench RUNS KELMO\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::string kelmo = argv[2];
  char pattern[] = "/tmp/kelmo-sgf-folder-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path dir = pattern;
  const std::string sgf = (dir / "set.sgf").string();
  std::ofstream(sgf, std::ios::binary) << Collection();
  const fs::path imported = dir / "imported", plain = dir / "plain";
  const std::string out = imported.string() + "/";
  auto import = [&] {
    execl(kelmo.c_str(), kelmo.c_str(), "import", sgf.c_str(), out.c_str(), "--answer", static_cast<char*>(nullptr));
    return 127;
  };
  // The first round warms the caches and gives the files to write plainly.
  int status = TimeChild(import).ms < 0;
  const std::vector<File> files = status ? std::vector<File>{} : ReadFolder(imported);
  if (files.size() != static_cast<std::size_t>(kProblems)) status = 1;
  std::vector<double> subject, anchor, ratio, peak;
  for (int i = 0; i < runs && status == 0; ++i) {
    // Removing 200,000 files leaves the file system busy for a while: each
    // run starts from a synced disk, and the two take turns going first.
    fs::remove_all(imported);
    fs::remove_all(plain);
    ::sync();
    Run s, a;
    const auto plainly = [&] { return WritePlainly(files, plain); };
    if (i % 2 == 0) {
      s = TimeChild(import);
      ::sync();
      a = TimeChild(plainly);
    } else {
      a = TimeChild(plainly);
      ::sync();
      s = TimeChild(import);
    }
    if (s.ms < 0 || a.ms < 0) {
      std::fprintf(stderr, "sgf_folder_bench: a run failed\n");
      status = 1;
      break;
    }
    subject.push_back(s.ms);
    anchor.push_back(a.ms);
    ratio.push_back(s.ms / a.ms);
    peak.push_back(s.peakMb);
  }
  const char* name = "ProcessSgfImport100000/over_plain_writes";
  std::printf("%s_subject_median %.0f ms\n", name, Median(subject));
  std::printf("%s_anchor_median %.0f ms\n", name, Median(anchor));
  std::printf("%s_ratio_median %.2f x\n", name, Median(ratio));
  std::printf("ProcessSgfImport100000_peak_memory_median %.1f MB\n", Median(peak));
  fs::remove_all(dir);
  return status;
}
