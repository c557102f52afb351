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

// The tactile page, or the colour page (whiteRim: the white stones get a
// black rim), for a printer of dpi.
void DrawPrintPage(Canvas& c, const Diagram& d, const Settings& s, bool tactile, int dpi,
                   bool whiteRim = false);

// A workbook sheet's number in braille at its top-right corner, over the
// page DrawPrintPage drew with the same arguments.
void DrawPrintNumber(Canvas& c, const Diagram& d, const Settings& s, bool tactile, int dpi,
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

// The page of layout drawn by drawPage at dpi as PNG bytes, one pixel per
// printer pixel; false when it is too large to hold or encode. grey: the
// page holds nothing but greys in solid shapes (the tactile page) and is
// drawn and written as an 8-bit grey picture, a third of the bytes for the
// encoder.
bool PrintPng(const QPageLayout& layout, int dpi, const std::function<void(Canvas&)>& drawPage,
              QByteArray& png, bool grey = false);

}  // namespace kelmo
