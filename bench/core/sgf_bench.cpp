// Reading a collection of 1,000 corner problems, as teachers' files hold
// them, and choosing each one's window; then the whole import to diagrams.
#include <benchmark/benchmark.h>

#include <string>

#include "io/sgf_crop.h"
#include "io/sgf_import.h"

namespace kelmo {
namespace {

constexpr int kProblems = 1000;

std::string Point(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('a' + y)}; }

// Each problem in another corner of a 19 x 19 board: a dozen stones, some
// markup, a comment and a solution with a wrong-answer variation.
std::string Collection() {
  std::string out;
  for (int k = 0; k < kProblems; ++k) {
    const bool right = k % 2 == 1, bottom = k % 4 >= 2;
    auto at = [&](int x, int y) { return Point(right ? 18 - x : x, bottom ? 18 - y : y); };
    out += "(;GM[1]FF[4]CA[UTF-8]SZ[19]GN[問題 " + std::to_string(k + 1) + "]PL[B]\nAB";
    for (int x = 0; x < 6; ++x) out += '[' + at(x, 3 + x % 2) + ']';
    out += "\nAW";
    for (int x = 0; x < 6; ++x) out += '[' + at(x, 2 - x % 2) + ']';
    out += "LB[" + at(1, 0) + ":a]TR[" + at(0, 3) + "]C[黒先、白死。\\]の読み]\n";
    out += "(;B[" + at(2, 0) + "];W[" + at(3, 0) + "];B[" + at(0, 0) + "]C[正解])\n";
    out += "(;B[" + at(3, 0) + "];W[" + at(2, 0) + "]C[失敗]))\n";
  }
  return out;
}

void PerProblem(benchmark::State& state) {
  state.counters["per_problem"] =
      benchmark::Counter(kProblems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SgfReadAndCrop1000(benchmark::State& state) {
  const std::string text = Collection();
  for (auto _ : state) {
    const SgfProblems read = ReadSgfProblems(text);
    if (!read.ok || read.problems.size() != kProblems) state.SkipWithError("not read");
    int lines = 0;
    for (const SgfProblem& p : read.problems) lines += ChooseWindow(p.width, p.height, p.Stones()).lines;
    benchmark::DoNotOptimize(lines);
  }
  PerProblem(state);
}
BENCHMARK(BM_SgfReadAndCrop1000)->Unit(benchmark::kMillisecond);

void BM_SgfImport1000(benchmark::State& state) {
  const SgfProblems read = ReadSgfProblems(Collection());
  SgfImportOptions o;
  o.answer = true;
  for (auto _ : state) benchmark::DoNotOptimize(ImportSgfProblems(read.problems, o));
  PerProblem(state);
}
BENCHMARK(BM_SgfImport1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmo
