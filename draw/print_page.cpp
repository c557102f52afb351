#include "draw/print_page.h"

#include <QImage>
#include <exception>
#include <vector>

#include "draw/colour_page.h"
#include "draw/picture_export.h"
#include "draw/swell_page.h"
#include "draw/tactile_page.h"
#include "platform/document_creator.h"
#include "platform/pdf_document.h"

namespace kelmo {

void DrawPrintPage(Canvas& c, const Diagram& d, const Settings& s, PrintKind kind, int dpi, bool whiteRim) {
  switch (kind) {
    case PrintKind::kTactile: DrawTactilePage(c, d, s, TactileTransform(dpi)); break;
    case PrintKind::kSwell: DrawSwellPage(c, d, s, TactileTransform(dpi)); break;
    case PrintKind::kColour: DrawColourPage(c, d, s, ColourTransform(dpi, s), whiteRim); break;
  }
}

void DrawPrintNumber(Canvas& c, const Diagram& d, const Settings& s, PrintKind kind, int dpi, int number) {
  switch (kind) {
    case PrintKind::kTactile: DrawTactileNumber(c, d, s, TactileTransform(dpi), number); break;
    case PrintKind::kSwell: DrawSwellNumber(c, d, s, TactileTransform(dpi), number); break;
    case PrintKind::kColour: DrawColourNumber(c, d, ColourTransform(dpi, s), number); break;
  }
}

QString PrintKindName(PrintKind kind) {
  switch (kind) {
    case PrintKind::kTactile: return TactilePrintKind();
    case PrintKind::kSwell: return SwellPrintKind();
    case PrintKind::kColour: break;
  }
  return ColourPrintKind();
}

QPageLayout FullPage(const QPageSize& paper, bool landscape) {
  return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

bool PrintPdf(const QPageLayout& layout, int dpi, int copies, const std::function<void(Canvas&)>& drawPage,
              const QString& title, std::string& pdf) {
  try {
    pdf = AssemblePdf(DrawPdfPages(std::vector<QPageLayout>(static_cast<size_t>(copies), layout), dpi,
                                   [&](int, Canvas& c) { drawPage(c); }),
                      {title, DocumentCreator()});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool PrintPng(const QPageLayout& layout, int dpi, const std::function<void(Canvas&)>& drawPage,
              QByteArray& png, PagePixels pixels) {
  // A grey page is drawn in grey: every grey lands as the byte a colour
  // page converted to grey would hold, without a colour page four times
  // its size.
  const bool grey = pixels == PagePixels::kGrey;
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
  if (pixels == PagePixels::kBlackAndWhite)
    // The page is black and white already: a threshold keeps every pixel.
    return EncodePicture(page.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither), "PNG",
                         png);
  return EncodePicture(page, "PNG", png);
}

PagePixels PixelsOf(PrintKind kind) {
  switch (kind) {
    case PrintKind::kTactile: return PagePixels::kGrey;
    case PrintKind::kSwell: return PagePixels::kBlackAndWhite;
    case PrintKind::kColour: break;
  }
  return PagePixels::kColour;
}

}  // namespace kelmo
