// A PDF document of many pages drawn at once: each page on its own device in
// a worker thread (pages share nothing while they are drawn), then put
// together in order into one file.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/pdf_page.h"

namespace kelmo {

struct PdfDocumentInfo {
  QString title;
  QString creator;
};

// Draws page k (0 <= k < page count) on the canvas it is given. It is called from
// several threads at once, each call with a canvas of its own, so it may
// only read what it shares with the other pages. A QGuiApplication must
// exist (fonts).
using PdfPageDrawer = std::function<void(int page, Canvas& canvas)>;

// One page for each layout (paper and orientation may differ from page to
// page), drawn on all cores (at most threads at a time; 0 for one per core),
// in page order. An exception thrown by drawPage reaches the caller once
// every worker has stopped.
std::vector<PdfPageContent> DrawPdfPages(const std::vector<QPageLayout>& layouts, int dpi,
                                         const PdfPageDrawer& drawPage, int threads = 0);

// The bytes of the PDF file holding pages in order. Resources that pages
// have in common (the same dot, the same text run) are stored once.
std::string AssemblePdf(const std::vector<PdfPageContent>& pages, const PdfDocumentInfo& info);

// Draws a page for each layout at dpi and writes them atomically to path
// (io/file_access.h): the old file stays whole if anything fails. False on
// failure (no layouts is one: a document without pages prints nothing),
// error then the errno value behind it.
bool WritePdfDocument(const std::string& path, const std::vector<QPageLayout>& layouts, int dpi,
                      const PdfPageDrawer& drawPage, const PdfDocumentInfo& info,
                      int* error = nullptr);

}  // namespace kelmo
