// The print pages of a full sheet at 600 DPI on A4: as a picture (what
// `kelmo print` writes as PNG) and as the vector PDF a job sends; the swell
// page beside the tactile page, and the sheet's solid for a 3D printer.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <chrono>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>

#include <png.h>

#include <vector>

#include "draw/colour_page.h"
#include "draw/print_page.h"
#include "draw/sheet_drawing.h"
#include "draw/swell_page.h"
#include "draw/tactile_page.h"
#include "io/stl_file.h"
#include "io/three_mf_file.h"
#include "model/relief_solid.h"
#include "platform/pdf_document.h"
#include "tests/support/fullest_sheet.h"

namespace kelmo {
namespace {

constexpr int kDpi = 600;

QImage A4Picture() {
  QImage image(QPageSize(QPageSize::A4).sizePixels(kDpi), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void BM_TactilePagePicture(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  QImage image = A4Picture();
  for (auto _ : state) {
    Canvas c(&image, kDpi);
    DrawTactilePage(c, d, s, TactileTransform(kDpi));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_TactilePagePicture)->Unit(benchmark::kMillisecond);

void BM_ColourPagePicture(benchmark::State& state) {
  const Diagram d = FullestSheet();
  Settings s;
  s.PrintInkDisplay = static_cast<int>(state.range(0));
  QImage image = A4Picture();
  for (auto _ : state) {
    Canvas c(&image, kDpi);
    DrawColourPage(c, d, s, ColourTransform(kDpi, s), false);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ColourPagePicture)->Arg(2)->Arg(0)->ArgName("display")->Unit(benchmark::kMillisecond);

// One page written whole: begin, draw, end (compression included).
template <typename Draw>
void PdfPage(benchmark::State& state, Draw draw) {
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const bool ok = PrintCopies(writer, kDpi, 1, draw);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(buffer.data().size());
  }
}

void BM_TactilePagePdf(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  PdfPage(state, [&](Canvas& c) { DrawTactilePage(c, d, s, TactileTransform(kDpi)); });
}
BENCHMARK(BM_TactilePagePdf)->Unit(benchmark::kMillisecond);

void BM_ColourPagePdf(benchmark::State& state) {
  const Diagram d = FullestSheet();
  Settings s;
  s.PrintInkDisplay = kDisplayDots;
  PdfPage(state, [&](Canvas& c) { DrawColourPage(c, d, s, ColourTransform(kDpi, s), false); });
}
BENCHMARK(BM_ColourPagePdf)->Unit(benchmark::kMillisecond);

template <typename Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A page of our own writer, whole document bytes included, timed next to
// Qt's PDF writer drawing the same page in the same iteration; the counter
// is their ratio. (The page budget against a blank Qt page is measured on
// whole processes: bench/process.)
void OwnPdfPageOverQtPage(benchmark::State& state, const std::function<void(Canvas&)>& draw) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  double own = 0, qt = 0;
  for (auto _ : state) {
    qt += Seconds([&] {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      writer.setResolution(kDpi);
      writer.setPageLayout(layout);
      benchmark::DoNotOptimize(PrintCopies(writer, kDpi, 1, draw));
    });
    const double t = Seconds([&] {
      const auto pages = DrawPdfPages({layout}, kDpi, [&](int, Canvas& c) { draw(c); }, 1);
      benchmark::DoNotOptimize(AssemblePdf(pages, {}).size());
    });
    own += t;
    state.SetIterationTime(t);
  }
  state.counters["x_qt_writer"] = own / qt;
}

void BM_TactilePageOwnPdf(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  OwnPdfPageOverQtPage(state, [&](Canvas& c) { DrawTactilePage(c, d, s, TactileTransform(kDpi)); });
}
BENCHMARK(BM_TactilePageOwnPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ColourPageOwnPdf(benchmark::State& state) {
  const Diagram d = FullestSheet();
  Settings s;
  s.PrintInkDisplay = kDisplayDots;
  OwnPdfPageOverQtPage(state, [&](Canvas& c) { DrawColourPage(c, d, s, ColourTransform(kDpi, s), false); });
}
BENCHMARK(BM_ColourPageOwnPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

// The swell page timed next to the tactile page in the same iteration, as
// a picture and as our own writer's PDF; the counter is their ratio.
void SwellOverTactile(benchmark::State& state, const std::function<void(const std::function<void(Canvas&)>&)>& page) {
  const Diagram d = FullestSheet();
  const Settings s;
  double swell = 0, tactile = 0;
  for (auto _ : state) {
    tactile += Seconds([&] { page([&](Canvas& c) { DrawTactilePage(c, d, s, TactileTransform(kDpi)); }); });
    const double t = Seconds([&] { page([&](Canvas& c) { DrawSwellPage(c, d, s, TactileTransform(kDpi)); }); });
    swell += t;
    state.SetIterationTime(t);
  }
  state.counters["x_tactile"] = swell / tactile;
}

void BM_SwellPagePictureOverTactile(benchmark::State& state) {
  QImage image = A4Picture();
  SwellOverTactile(state, [&](const std::function<void(Canvas&)>& draw) {
    Canvas c(&image, kDpi);
    draw(c);
    benchmark::DoNotOptimize(image.constBits());
  });
}
BENCHMARK(BM_SwellPagePictureOverTactile)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SwellPageOwnPdfOverTactile(benchmark::State& state) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  SwellOverTactile(state, [&](const std::function<void(Canvas&)>& draw) {
    const auto pages = DrawPdfPages({layout}, kDpi, [&](int, Canvas& c) { draw(c); }, 1);
    benchmark::DoNotOptimize(AssemblePdf(pages, {}).size());
  });
}
BENCHMARK(BM_SwellPageOwnPdfOverTactile)->UseManualTime()->Unit(benchmark::kMillisecond);

// The solid of the fullest sheet for a 3D printer, up to the file's bytes:
// a binary STL (0) or a 3MF package (1).
void BM_ReliefOfTheFullestSheet(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  std::size_t bytes = 0;
  for (auto _ : state) {
    ReliefMesh mesh;
    benchmark::DoNotOptimize(BuildReliefMesh(d, s, ReliefOptions(), mesh));
    bytes = (state.range(0) == 0 ? StlBytes(mesh) : ThreeMfBytes(mesh)).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_ReliefOfTheFullestSheet)->ArgName("3mf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

size_t PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "PNG").write(picture);
  return static_cast<size_t>(bytes.size());
}

// The tactile page's pixels encoded as 8-bit grey, timed next to the same
// pixels as 24-bit RGB in the same iteration; the counters are the ratios
// of time and of size.
void BM_TactilePngGreyOverRgb(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  QImage page = A4Picture();
  {
    Canvas c(&page, kDpi);
    DrawTactilePage(c, d, s, TactileTransform(kDpi));
  }
  double grey = 0, rgb = 0;
  size_t greyBytes = 0, rgbBytes = 0;
  for (auto _ : state) {
    rgb += Seconds([&] { rgbBytes = PngBytes(page); });
    const double t = Seconds([&] { greyBytes = PngBytes(page.convertToFormat(QImage::Format_Grayscale8)); });
    grey += t;
    state.SetIterationTime(t);
  }
  state.counters["x_rgb_time"] = grey / rgb;
  state.counters["x_rgb_size"] = static_cast<double>(greyBytes) / static_cast<double>(rgbBytes);
}
BENCHMARK(BM_TactilePngGreyOverRgb)->UseManualTime()->Unit(benchmark::kMillisecond);

// libpng's own encode of 8-bit grey rows, with its default compression and
// filters, into memory: the floor of writing a grey page as PNG.
size_t LibpngGreyBytes(const QImage& grey) {
  std::vector<unsigned char> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t size) {
        auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
        bytes->insert(bytes->end(), data, data + size);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(grey.width()), static_cast<png_uint_32>(grey.height()), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < grey.height(); ++y) png_write_row(png, grey.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out.size();
}

// The fullest tactile page at 600 DPI as kelmo print writes it to PNG
// (drawn in grey, encoded), timed next to libpng's own encode of the very
// same grey pixels in the same iteration; the counter is their ratio.
void BM_TactilePngOverLibpng(benchmark::State& state) {
  const Diagram d = FullestSheet();
  const Settings s;
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  const auto draw = [&](Canvas& c) { DrawTactilePage(c, d, s, TactileTransform(kDpi)); };
  // The pixels PrintPng encodes, drawn the way it draws them.
  QImage grey(layout.fullRectPixels(kDpi).size(), QImage::Format_Grayscale8);
  grey.fill(Qt::white);
  {
    Canvas c(&grey, kDpi);
    draw(c);
  }
  QByteArray png;
  double own = 0, floor = 0;
  for (auto _ : state) {
    floor += Seconds([&] { benchmark::DoNotOptimize(LibpngGreyBytes(grey)); });
    const double t = Seconds([&] { benchmark::DoNotOptimize(PrintPng(layout, kDpi, draw, png, PagePixels::kGrey)); });
    own += t;
    state.SetIterationTime(t);
  }
  state.counters["x_libpng"] = own / floor;
}
BENCHMARK(BM_TactilePngOverLibpng)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmo
