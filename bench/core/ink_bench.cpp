// Ink translation runs on every redraw: a full sheet of 1000 cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "braille/dot_notation.h"
#include "braille/ink.h"

namespace kelmo {
namespace {

// Words with every kind of mark, numbers and blanks between them.
constexpr const char* kText =
    "4 16 5 126 0 3456 1 12 14 0 26 136 1 0 6 136 246 0 456 1345 15 0 "
    "45 2456 12 0 3456 145 24 0 256 136 14 0 5 14 1 25 0 46 346 0";

std::unique_ptr<Diagram> FullSheet() {
  std::vector<int> words;
  std::istringstream in(kText);
  for (std::string cell; in >> cell;) words.push_back(PatternFromNotation(cell));

  // Lines as the braille window writes them: 48 cells a line, 42 apart.
  auto d = std::make_unique<Diagram>();
  for (int k = 0; k < kCellCapacity; ++k)
    d->BrailleCells[k] = {20 + CellPitch * (k % 48), 20 + LinePitch * (k / 48),
                          words[k % words.size()]};
  d->BrailleCellCount = kCellCapacity;
  return d;
}

class CountingSink : public InkSink {
 public:
  void InkText(std::u16string_view text, int x, int y) override { sum_ += text.size() + x + y; }
  void InkDots(const BrailleCell& cell) override { sum_ += cell.pattern + cell.x; }
  long sum_ = 0;
};

void BM_TranslateInk(benchmark::State& state) {
  const auto d = FullSheet();
  const int choice = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CountingSink sink;
    TranslateInk(*d, choice, sink);
    benchmark::DoNotOptimize(sink.sum_);
  }
}
BENCHMARK(BM_TranslateInk)->Arg(kInkKana)->Arg(kInkLetters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmo
