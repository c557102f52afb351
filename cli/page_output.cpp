#include "cli/page_output.h"

#include <QImage>
#include <exception>
#include <string>
#include <vector>

#include "draw/colour_page.h"
#include "draw/picture_export.h"
#include "draw/tactile_page.h"
#include "platform/document_creator.h"
#include "platform/pdf_document.h"

namespace kelmo::cli {

namespace {
constexpr struct {
  const char* name;
  QPageSize::PageSizeId id;
} kPapers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"B4", QPageSize::JisB4},
               {"B5", QPageSize::JisB5}};
}  // namespace

void DrawPrintPage(Canvas& c, const Diagram& d, const Settings& s, bool tactile, int dpi) {
  if (tactile)
    DrawTactilePage(c, d, s, TactileTransform(dpi));
  else
    DrawColourPage(c, d, s, ColourTransform(dpi, s), false);
}

void DrawPrintNumber(Canvas& c, const Diagram& d, const Settings& s, bool tactile, int dpi,
                     int number) {
  if (tactile)
    DrawTactileNumber(c, d, s, TactileTransform(dpi), number);
  else
    DrawColourNumber(c, d, ColourTransform(dpi, s), number);
}

int ChoosePaper(const Invocation& inv, QPageSize::PageSizeId& paper) {
  if (!inv.Has("paper")) return 0;
  for (const auto& p : kPapers)
    if (inv.Value("paper") == p.name) {
      paper = p.id;
      return 0;
    }
  return inv.UsageError(inv.Texts().Format(phrases::kOneOf, {"--paper", "A4, A3, B4, B5"}));
}

QPageLayout FullPage(QPageSize::PageSizeId paper, bool landscape) {
  return QPageLayout(QPageSize(paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

bool PngPage(const QPageLayout& layout, int dpi, const PageDrawing& drawPage, QByteArray& bytes,
             bool grey) {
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
  return EncodePicture(grey ? page.convertToFormat(QImage::Format_Grayscale8) : page, "PNG", bytes);
}

bool PdfPages(const QPageLayout& layout, int dpi, int copies, const PageDrawing& drawPage,
              QByteArray& bytes) {
  // The copies are drawn on all cores like a book's pages, by the writer of
  // our own (platform/pdf_page.h).
  try {
    const std::string pdf = AssemblePdf(
        DrawPdfPages(std::vector<QPageLayout>(static_cast<size_t>(copies), layout), dpi,
                     [&](int, Canvas& c) { drawPage(c); }),
        {QString(), DocumentCreator()});
    bytes = QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
    return true;
  } catch (const std::exception&) {
    return false;  // out of memory
  }
}

int WritePages(const Invocation& inv, const std::string& output, FileFormat format,
               const QPageLayout& layout, int dpi, int copies, const PageDrawing& drawPage,
               bool grey) {
  QByteArray bytes;
  const bool drawn = format == FileFormat::kPng ? PngPage(layout, dpi, drawPage, bytes, grey)
                                                : PdfPages(layout, dpi, copies, drawPage, bytes);
  if (!drawn)
    return inv.Failure(inv.Texts().Format(
        phrases::kCannotSavePrint, {inv.OutputName(output), inv.Texts()(phrases::kPageNotDrawn)}));
  return SaveOutput(inv, output,
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    phrases::kCannotSavePrint);
}

}  // namespace kelmo::cli
