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
             bool grey) {
  // A grey page is drawn in grey: every grey lands as the byte a colour
  // page converted to grey would hold, without a colour page four times
  // its size.
  QImage page(layout.fullRectPixels(dpi).size(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  if (page.isNull()) return false;
  page.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  {
    Canvas c(&page, dpi);
    drawPage(c);
  }
  return EncodePicture(page, "PNG", bytes);
}

int WritePages(const Invocation& inv, const std::string& output, FileFormat format,
               const QPageLayout& layout, int dpi, int copies, const QString& title,
               const PageDrawing& drawPage, bool grey) {
  std::string bytes;
  QByteArray png;
  const bool drawn = format == FileFormat::kPng ? PngPage(layout, dpi, drawPage, png, grey)
                                                : PrintPdf(layout, dpi, copies, drawPage, title, bytes);
  if (!drawn)
    return inv.Failure(inv.Texts().Format(
        phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
  if (format == FileFormat::kPng) bytes.assign(png.constData(), static_cast<std::size_t>(png.size()));
  return SaveOutput(inv, output, bytes, phrases::kCannotSavePrint);
}

}  // namespace kelmo::cli
