// The Japanese reading step: a caption as the writing window's live preview
// reads it on every change, and kelmo read over a file of lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "braille/japanese_reader.h"

namespace {

// 40 characters, as a teacher writes a caption.
const std::string kCaption = "黒先白死。白を取ってください。正解は１の点です。詰碁問題の第三問、中手で死にます";

const std::vector<std::string> kLines = {
    "黒先白死", "白を取ってください", "正解は１の点です", "第一問", "詰碁問題の正解図",
    "黒は白の三目を取れます", "学校へ行きます", "大きい木があります", "中央に打ちます",
    "明日は雨が降るでしょう。",
};

// The first reading, which opens the dictionary: what the first key of the
// preview pays once, never the editor's start-up.
void BM_ReaderFirstUse(benchmark::State& state) {
  for (auto _ : state) {
    kelmo::JapaneseReader reader;
    benchmark::DoNotOptimize(reader.Read("黒"));
  }
}
BENCHMARK(BM_ReaderFirstUse)->Unit(benchmark::kMillisecond);

void BM_ReadCaption(benchmark::State& state) {
  kelmo::JapaneseReader reader;
  if (!reader.Read("黒").error.empty()) state.SkipWithError("no dictionary");
  for (auto _ : state) benchmark::DoNotOptimize(reader.Read(kCaption));
}
BENCHMARK(BM_ReadCaption)->Unit(benchmark::kMicrosecond);

// kelmo read of a 10,000-line file, without the process start.
void BM_Read10000Lines(benchmark::State& state) {
  kelmo::JapaneseReader reader;
  if (!reader.Read("黒").error.empty()) state.SkipWithError("no dictionary");
  for (auto _ : state)
    for (int k = 0; k < 10000; ++k) benchmark::DoNotOptimize(reader.Read(kLines[k % kLines.size()]));
}
BENCHMARK(BM_Read10000Lines)->Unit(benchmark::kMillisecond);

// The same file through the kelmo read process, as a script runs it: start,
// dictionary and every line.
void BM_KelmoRead10000LinesProcess(benchmark::State& state) {
  char path[] = "/tmp/kelmo_read_bench_XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  std::string text;
  for (int k = 0; k < 10000; ++k) text += kLines[k % kLines.size()] + "\n";
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  const std::string command = std::string(KELMO_PROGRAM) + " read < " + path + " > /dev/null";
  if (!written) state.SkipWithError("temporary file not written");
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("kelmo read failed");
      break;
    }
  }
  ::unlink(path);
}
BENCHMARK(BM_KelmoRead10000LinesProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
