// The page a print job sends to the printer, whoever starts it: the print
// dialogs, ＰＤＦファイルで保存, kelmo print and kelmo book draw it with the
// same function, and write it as PDF with the same one.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <string>

#include "model/diagram.h"
#include "model/settings.h"
#include "platform/canvas.h"

namespace kelmo {

// The pages a sheet prints as: greys for a relief printer (３Ｄ印刷), black
// and white for swell paper (立体コピー), or the colour page.
enum class PrintKind { kTactile, kSwell, kColour };

// A kind as print jobs and PDF titles name it: ３Ｄ印刷, 立体コピー, カラー印刷.
QString PrintKindName(PrintKind kind);

// The page of kind for a printer of dpi (whiteRim: the colour page's white
// stones get a black rim).
void DrawPrintPage(Canvas& c, const Diagram& d, const Settings& s, PrintKind kind, int dpi,
                   bool whiteRim = false);

// A workbook sheet's number in braille at its top-right corner, over the
// page DrawPrintPage drew with the same arguments.
void DrawPrintNumber(Canvas& c, const Diagram& d, const Settings& s, PrintKind kind, int dpi,
                     int number);

// A page of the paper without margins: its corner is the origin the
// transforms count from.
QPageLayout FullPage(const QPageSize& paper, bool landscape);

// copies pages of layout drawn by drawPage at dpi, as the bytes of one PDF
// titled title; drawn on all cores by the page writer of our own
// (platform/pdf_page.h). False when they could not be drawn (out of
// memory).
bool PrintPdf(const QPageLayout& layout, int dpi, int copies, const std::function<void(Canvas&)>& drawPage,
              const QString& title, std::string& pdf);

// What a page's pixels can be: any colour, greys only in solid shapes (the
// tactile page: drawn and written as an 8-bit grey picture, a third of the
// bytes for the encoder), or black and white only (the swell page: 1 bit a
// pixel).
enum class PagePixels { kColour, kGrey, kBlackAndWhite };

// The PNG pixels of a page of kind.
PagePixels PixelsOf(PrintKind kind);

// The page of layout drawn by drawPage at dpi as PNG bytes, one pixel per
// printer pixel; false when it is too large to hold or encode.
bool PrintPng(const QPageLayout& layout, int dpi, const std::function<void(Canvas&)>& drawPage,
              QByteArray& png, PagePixels pixels = PagePixels::kColour);

}  // namespace kelmo
