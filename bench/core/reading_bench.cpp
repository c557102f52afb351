// The Japanese reading step: a caption as the writing window's live preview
// reads it on every change, and kelmo read over a file of lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "braille/japanese_reader.h"
#include "io/sgf_caption.h"
#include "io/sgf_problem.h"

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

// A file of lines for the processes below, removed with it.
class LinesFile {
 public:
  explicit LinesFile(int lines) {
    const int fd = ::mkstemp(path_);
    if (fd < 0) return;
    std::string text;
    for (int k = 0; k < lines; ++k) text += kLines[k % kLines.size()] + "\n";
    ok_ = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
  }
  ~LinesFile() { ::unlink(path_); }
  bool ok() const { return ok_; }
  const char* path() const { return path_; }

 private:
  char path_[32] = "/tmp/kelmo_read_bench_XXXXXX";
  bool ok_ = false;
};

// The same file through the kelmo read process, as a script runs it: start,
// dictionary and every line.
void BM_KelmoRead10000LinesProcess(benchmark::State& state) {
  const LinesFile file(10000);
  const std::string command = std::string(KELMO_PROGRAM) + " read < " + file.path() + " > /dev/null";
  if (!file.ok()) state.SkipWithError("temporary file not written");
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("kelmo read failed");
      break;
    }
  }
}
BENCHMARK(BM_KelmoRead10000LinesProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

double SecondsOf(const std::string& command, bool& ok) {
  const auto start = std::chrono::steady_clock::now();
  ok = ok && std::system(command.c_str()) == 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// kelmo read beside its floor, MeCab's own command reading the same lines
// with the same dictionary (mecab -Oyomi), in interleaved rounds: the time
// is kelmo's; the counters give both medians and their ratio. Without the
// mecab command (Debian's mecab package) only kelmo is timed.
void BM_KelmoReadAgainstMecabYomi100000Lines(benchmark::State& state) {
  const LinesFile file(100000);
  const std::string kelmo = std::string(KELMO_PROGRAM) + " read < " + file.path() + " > /dev/null";
  const bool anchor = ::access("/usr/bin/mecab", X_OK) == 0;
  const std::string mecab = std::string("/usr/bin/mecab -Oyomi -r /dev/null -d ") + kelmo::kDefaultDictionaryDir +
                            " < " + file.path() + " > /dev/null";
  if (!file.ok()) state.SkipWithError("temporary file not written");
  std::vector<double> kelmoSeconds, mecabSeconds;
  bool ok = true;
  for (auto _ : state) {
    if (anchor) mecabSeconds.push_back(SecondsOf(mecab, ok));
    kelmoSeconds.push_back(SecondsOf(kelmo, ok));
    state.SetIterationTime(kelmoSeconds.back());
    if (!ok) {
      state.SkipWithError("kelmo read or mecab failed");
      break;
    }
  }
  state.counters["kelmo_ms"] = 1000 * Median(kelmoSeconds);
  if (anchor) {
    state.counters["mecab_ms"] = 1000 * Median(mecabSeconds);
    state.counters["ratio"] = Median(kelmoSeconds) / Median(mecabSeconds);
  } else {
    state.SetLabel("no mecab command: the anchor is skipped");
  }
}
BENCHMARK(BM_KelmoReadAgainstMecabYomi100000Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// One line of 64 KiB of letters, and the caption of an SGF problem whose
// root comment is 1 MB on one line: runs MeCab would weigh at every length.
void BM_ReadLongRunOfLetters(benchmark::State& state) {
  kelmo::JapaneseReader reader;
  if (!reader.Read("黒").error.empty()) state.SkipWithError("no dictionary");
  const std::string line(64 * 1024, 'a');
  for (auto _ : state) benchmark::DoNotOptimize(reader.Read(line));
}
BENCHMARK(BM_ReadLongRunOfLetters)->Unit(benchmark::kMillisecond);

void BM_CaptionOfMegabyteComment(benchmark::State& state) {
  kelmo::JapaneseReader reader;
  if (!reader.Read("黒").error.empty()) state.SkipWithError("no dictionary");
  kelmo::SgfProblem problem;
  const std::string piece = "黒先白死、abcdefgh12345678アイウエオ";
  while (problem.comment.size() < (1 << 20)) problem.comment += piece;
  problem.comment += "\n2行目";
  for (auto _ : state) benchmark::DoNotOptimize(reader.Read(kelmo::CaptionSource(problem)));
}
BENCHMARK(BM_CaptionOfMegabyteComment)->Unit(benchmark::kMillisecond);

}  // namespace
