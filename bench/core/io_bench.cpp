// The diagram file both ways, at its largest: both 9 x 9 grids filled and
// all 1000 cells.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "io/kel_file.h"

namespace kelmo {
namespace {

Diagram FullDiagram() {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  constexpr int kCodes[] = {1, 2, 3, 101, 119, 50, 89, 0};
  int k = 0;
  for (auto& board : d.Grid)
    for (auto& column : board)
      for (int& p : column) p = kCodes[k++ % 8];
  for (int c = 0; c < kCellCapacity; ++c)
    d.BrailleCells[c] = {8 + c % 34 * 18, 20 + c / 34 * 42, c % 64};
  d.BrailleCellCount = kCellCapacity;
  return d;
}

void BM_FormatDiagramText(benchmark::State& state) {
  const Diagram d = FullDiagram();
  for (auto _ : state) benchmark::DoNotOptimize(FormatDiagramText(d));
}
BENCHMARK(BM_FormatDiagramText);

void BM_ReadDiagramText(benchmark::State& state) {
  const std::string text = FormatDiagramText(FullDiagram());
  Diagram d;
  for (auto _ : state) {
    const bool ok = ReadDiagramText(text, d);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("refused");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDiagramText);

// Includes the fsync, so it measures the disk as much as the code.
void BM_WriteDiagramFile(benchmark::State& state) {
  const Diagram d = FullDiagram();
  char dir[] = "/tmp/kelmo-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/full.kel";
  for (auto _ : state)
    if (WriteDiagramFile(path, d) != FileStatus::Ok) state.SkipWithError("write failed");
  unlink(path.c_str());
  rmdir(dir);
}
BENCHMARK(BM_WriteDiagramFile)->Unit(benchmark::kMicrosecond);

// What 上書き保存 does before writing: read the file back and compare it with
// what this editor last read or wrote there.
void BM_ChangedOnDisk(benchmark::State& state) {
  const Diagram d = FullDiagram();
  char dir[] = "/tmp/kelmo-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/full.kel";
  FileSnapshot written;
  if (WriteDiagramFile(path, d, &written) != FileStatus::Ok) state.SkipWithError("write failed");
  for (auto _ : state)
    if (written.ChangedOnDisk(path)) state.SkipWithError("seen as changed");
  unlink(path.c_str());
  rmdir(dir);
}
BENCHMARK(BM_ChangedOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmo
