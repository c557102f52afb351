// The pages the drawing verbs write: the paper chosen on the command line,
// and a page as PNG (one pixel per printer pixel) or every copy as PDF
// (draw/print_page.h).
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

#include "cli/cli_common.h"
#include "draw/print_page.h"
#include "platform/canvas.h"

namespace kelmo::cli {

inline constexpr OptionSpec kPaperOption{"paper", "A4|A3|B4|B5", {"the paper (A4)", "用紙（既定 A4）"}};
inline constexpr OptionSpec kDpiOption{
    "dpi", "N", {"the printer's resolution, 10 to 2400 (150)", "プリンタの解像度、10 から 2400（既定 150）"}};

using PageDrawing = std::function<void(Canvas&)>;

// --paper into paper (left as it is when not given); 2 after a usage
// error, else 0.
int ChoosePaper(const Invocation& inv, QPageSize::PageSizeId& paper);

// PrintPng or PrintPdf (draw/print_page.h) by format, then SaveOutput: 0, or 1 after naming the
// output and the reason. A PDF is titled title, as the editor titles its jobs.
int WritePages(const Invocation& inv, const std::string& output, FileFormat format,
               const QPageLayout& layout, int dpi, int copies, const QString& title,
               const PageDrawing& drawPage, PagePixels pixels = PagePixels::kColour);

}  // namespace kelmo::cli
