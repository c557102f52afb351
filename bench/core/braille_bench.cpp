// Typed text to braille: what runs on every change of the writing window's
// text box, on a full 255-byte text.
#include <benchmark/benchmark.h>

#include <string>

#include "braille/convert.h"
#include "braille/fold.h"
#include "braille/romaji.h"

namespace {

// Repeats piece up to exactly n bytes.
std::string Fill(const std::string& piece, std::size_t n) {
  std::string s;
  while (s.size() < n) s += piece;
  s.resize(n);
  return s;
}

// Kana with marks and contracted sounds, letters, digits and notations, as a
// text box holds them (UTF-8, full-width kana).
const std::string kMixedUtf8 =
    "がっこうで きゃっちぼーるを しました。ぴゃ ヴァ ティー Go 1,000 10% a.5 a? "
    "@256@ @6@go $abc \\「てすと\\」 <= @-@ ";
// The same sentence typed as romaji.
const std::string kMixedRomaji =
    "gakkoude kyatchibo-ruwo shimashita. pya va thi- 1,000 10% @256@ @6@ [tesuto] ";

void BM_ConvertToBraille(benchmark::State& state) {
  const std::string text = Fill(kelmo::FoldToConverterBytes(kMixedUtf8), kelmo::kInputTextCapacity);
  kelmo::PendingBuffer out;
  for (auto _ : state) {
    kelmo::ConvertToBraille(text, out);
    benchmark::DoNotOptimize(out);
  }
  if (out.Overflow) state.SkipWithError("the text does not fit");
}
BENCHMARK(BM_ConvertToBraille);

void BM_FoldToConverterBytes(benchmark::State& state) {
  // Whole characters of the text box, as many as still fold into InputText.
  const std::string source = Fill(kMixedUtf8, 4 * kelmo::kInputTextCapacity);
  std::string text;
  for (std::size_t pos = 0; pos < source.size();) {
    kelmo::DecodeUtf8(source, pos);
    if (kelmo::FoldToConverterBytes(source.substr(0, pos)).size() > kelmo::kInputTextCapacity) break;
    text = source.substr(0, pos);
  }
  for (auto _ : state) benchmark::DoNotOptimize(kelmo::FoldToConverterBytes(text));
}
BENCHMARK(BM_FoldToConverterBytes);

void BM_ComposeRomaji(benchmark::State& state) {
  const std::string typed = Fill(kMixedRomaji, kelmo::kInputTextCapacity);
  for (auto _ : state) benchmark::DoNotOptimize(kelmo::ComposeRomaji(typed, true));
}
BENCHMARK(BM_ComposeRomaji);

// Romaji typed without an input method, all the way to cells.
void BM_RomajiToCells(benchmark::State& state) {
  const std::string typed = Fill(kMixedRomaji, 150);
  kelmo::PendingBuffer out;
  for (auto _ : state) {
    kelmo::ConvertToBraille(kelmo::FoldToConverterBytes(kelmo::ComposeRomaji(typed, true).kana), out);
    benchmark::DoNotOptimize(out);
  }
  if (out.Overflow) state.SkipWithError("the text does not fit");
}
BENCHMARK(BM_RomajiToCells);

}  // namespace
