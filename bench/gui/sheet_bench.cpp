// The full redraw of both pictures (and of the visible one alone), next to the bare fills it cannot beat,
// and the picture export.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "draw/ink_screen.h"
#include "draw/picture_export.h"
#include "draw/sheet_drawing.h"
#include "platform/canvas.h"

namespace kelmo {
namespace {

// 九路盤 with every point a numbered stone and 1000 six-dot cells.
Diagram WorstCase(int pattern = 63) {
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = 101 + (i * 9 + j) % 19;
  for (int k = 0; k < kCellCapacity; ++k)
    d.BrailleCells[k] = {20 + (k % 33) * CellPitch, 20 + (k / 33) * 28, pattern};
  d.BrailleCellCount = kCellCapacity;
  return d;
}

// Words of kana with marks and numbers, as the braille window writes them.
Diagram KanaCase() {
  Diagram d = WorstCase();
  constexpr int word[] = {16, 8, 16, 3, 0, 60, 1, 3, 0, 16, 21, 0};  // か き ゃ い  #12  が
  for (int k = 0; k < kCellCapacity; ++k) d.BrailleCells[k].pattern = word[k % 12];
  return d;
}

void BM_DrawDiagramWorstCase(benchmark::State& state) {
  const Diagram d = WorstCase();
  const Settings s;
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  for (auto _ : state) {
    DrawSheet(image1, image0, d, s, SheetLook{});
    benchmark::DoNotOptimize(image1.constBits());
  }
}
BENCHMARK(BM_DrawDiagramWorstCase)->Unit(benchmark::kMillisecond);

void BM_DrawDiagramKana(benchmark::State& state) {
  const Diagram d = KanaCase();
  const Settings s;
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  SheetLook look;
  look.display = kDisplayKana;
  for (auto _ : state) {
    DrawSheet(image1, image0, d, s, look);
    benchmark::DoNotOptimize(image1.constBits());
  }
}
BENCHMARK(BM_DrawDiagramKana)->Unit(benchmark::kMillisecond);

// The redraw outside braille mode, where the sheet keeps no twin.
void BM_DrawDiagramWorstCaseWithoutTwin(benchmark::State& state) {
  const Diagram d = WorstCase();
  const Settings s;
  QImage image1 = NewSheetPicture();
  for (auto _ : state) {
    DrawSheet(image1, d, s, SheetLook{});
    benchmark::DoNotOptimize(image1.constBits());
  }
}
BENCHMARK(BM_DrawDiagramWorstCaseWithoutTwin)->Unit(benchmark::kMillisecond);

// The kana step alone (walk and text), for its share of the kana redraw.
void BM_InkTextStepKana(benchmark::State& state) {
  const Diagram d = KanaCase();
  const Settings s;
  QImage picture = NewSheetPicture();
  for (auto _ : state) {
    Canvas c(&picture);
    DrawInkText(c, d, s, kDisplayKana);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_InkTextStepKana)->Unit(benchmark::kMillisecond);

// The floor: two bare 875 x 875 fills.
void BM_TwoBareFills(benchmark::State& state) {
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  for (auto _ : state) {
    for (QImage* image : {&image1, &image0}) {
      QPainter p(image);
      p.fillRect(0, 0, 875, 875, Qt::white);
    }
    benchmark::DoNotOptimize(image1.constBits());
  }
}
BENCHMARK(BM_TwoBareFills)->Unit(benchmark::kMillisecond);

// ｊｐｇファイルで保存: the export look drawn and encoded.
void BM_ExportJpeg(benchmark::State& state) {
  const Diagram d = WorstCase();
  const Settings s;
  for (auto _ : state) {
    const QImage picture = ExportPicture(d, s, kDisplayDots, false);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "JPG").write(picture);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ExportJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmo
