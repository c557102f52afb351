#include "cli/page_output.h"

#include <QImage>
#include <string>

#include "draw/picture_export.h"

namespace kelmo::cli {

namespace {
constexpr struct {
  const char* name;
  QPageSize::PageSizeId id;
} kPapers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"B4", QPageSize::JisB4},
               {"B5", QPageSize::JisB5}};
}  // namespace

int ChoosePaper(const Invocation& inv, QPageSize::PageSizeId& paper) {
  if (!inv.Has("paper")) return 0;
  for (const auto& p : kPapers)
    if (inv.Value("paper") == p.name) {
      paper = p.id;
      return 0;
    }
  return inv.UsageError(inv.Texts().Format(phrases::kOneOf, {"--paper", "A4, A3, B4, B5"}));
}

bool PngPage(const QPageLayout& layout, int dpi, const PageDrawing& drawPage, QByteArray& bytes,
             PagePixels pixels) {
  QImage page(layout.fullRectPixels(dpi).size(), QImage::Format_RGB32);
  if (page.isNull()) return false;
  page.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  {
    Canvas c(&page, dpi);
    drawPage(c);
  }
  switch (pixels) {
    case PagePixels::kColour: break;
    case PagePixels::kGrey: return EncodePicture(page.convertToFormat(QImage::Format_Grayscale8), "PNG", bytes);
    case PagePixels::kBlackAndWhite:
      // The page is black and white already: a threshold keeps every pixel.
      return EncodePicture(page.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither), "PNG",
                           bytes);
  }
  return EncodePicture(page, "PNG", bytes);
}

PagePixels PixelsOf(PrintKind kind) {
  switch (kind) {
    case PrintKind::kTactile: return PagePixels::kGrey;
    case PrintKind::kSwell: return PagePixels::kBlackAndWhite;
    case PrintKind::kColour: break;
  }
  return PagePixels::kColour;
}

int WritePages(const Invocation& inv, const std::string& output, FileFormat format,
               const QPageLayout& layout, int dpi, int copies, const QString& title,
               const PageDrawing& drawPage, PagePixels pixels) {
  std::string bytes;
  QByteArray png;
  const bool drawn = format == FileFormat::kPng ? PngPage(layout, dpi, drawPage, png, pixels)
                                                : PrintPdf(layout, dpi, copies, drawPage, title, bytes);
  if (!drawn)
    return inv.Failure(inv.Texts().Format(
        phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
  if (format == FileFormat::kPng) bytes.assign(png.constData(), static_cast<std::size_t>(png.size()));
  return SaveOutput(inv, output, bytes, phrases::kCannotSavePrint);
}

}  // namespace kelmo::cli
