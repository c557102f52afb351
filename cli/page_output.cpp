/*
 * Draws into memory first and passes the bytes to SaveOutput only once the drawing has succeeded,
 * so a page that cannot be drawn leaves the output untouched.
 */
#include "cli/page_output.h"

#include <string>

namespace kelmo::cli {

namespace {
// B4 and B5 are the JIS sizes, not the ISO ones. A paper added here must also go into the list
// spelled out in ChoosePaper's usage error.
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

int WritePages(const Invocation& inv, const std::string& output, FileFormat format,
               const QPageLayout& layout, int dpi, int copies, const QString& title,
               const PageDrawing& drawPage, PagePixels pixels) {
  std::string bytes;
  QByteArray png;
  const bool drawn = format == FileFormat::kPng ? PrintPng(layout, dpi, drawPage, png, pixels)
                                                : PrintPdf(layout, dpi, copies, drawPage, title, bytes);
  if (!drawn)
    return inv.Failure(inv.Texts().Format(
        phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
  // PrintPdf has filled bytes already; a PNG is copied with its explicit length, because binary
  // data can hold zero bytes.
  if (format == FileFormat::kPng) bytes.assign(png.constData(), static_cast<std::size_t>(png.size()));
  return SaveOutput(inv, output, bytes, phrases::kCannotSavePrint);
}

}  // namespace kelmo::cli
