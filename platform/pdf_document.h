// A PDF document of many pages drawn at once: each page on its own device in
// a worker thread (pages share nothing while they are drawn), then written
// in order into one file as soon as it and the pages before it are done, so
// that a document of any length holds only the few pages being drawn.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// One page of a document as it comes: its paper and its drawing (run on a
// worker thread, sharing nothing with the other pages' drawings).
struct PdfPageJob {
  QPageLayout layout;
  std::function<void(Canvas&)> draw;
};

// The next page, or nothing at the document's end. Called in page order,
// one call at a time, from any of the drawing threads.
using PdfPageSource = std::function<std::optional<PdfPageJob>()>;
// Takes each drawn page in page order, one call at a time, from any of the
// drawing threads; false stops the drawing.
using PdfPageTaker = std::function<bool(PdfPageContent&&)>;

// The cores this process may run on (its affinity, not the machine's count).
int AvailableCores();

// The pages next gives, drawn on all cores (at most threads at a time; 0 for
// one per available core) and handed to take in order, with at most two
// pages a worker drawn or being drawn ahead of take. An exception thrown by
// a drawing reaches the caller once every worker has stopped. False when
// take stopped it.
bool DrawPdfPagesInOrder(const PdfPageSource& next, int dpi, const PdfPageTaker& take,
                         int threads = 0);

// One page for each layout (paper and orientation may differ from page to
// page), drawn as DrawPdfPagesInOrder draws them, all kept.
std::vector<PdfPageContent> DrawPdfPages(const std::vector<QPageLayout>& layouts, int dpi,
                                         const PdfPageDrawer& drawPage, int threads = 0);

// Writes a PDF file page by page to sink (false from it stops the writing).
// Streams that pages have in common (the same dot, the same text run, a
// page repeated) are stored once. What it keeps between pages is a few
// dozen bytes a page: the objects' offsets, the page list and the digests
// of the streams written.
class PdfDocumentWriter {
 public:
  using Sink = std::function<bool(std::string_view)>;
  explicit PdfDocumentWriter(Sink sink);
  PdfDocumentWriter(const PdfDocumentWriter&) = delete;
  PdfDocumentWriter& operator=(const PdfDocumentWriter&) = delete;

  bool AddPage(const PdfPageContent& page);
  // The page tree, the document information, the cross-reference table.
  bool Finish(const PdfDocumentInfo& info);
  int PageCount() const { return pageCount_; }

 private:
  int NewObject();
  void StartObject(int number);
  int WriteStream(const std::string& dictionary, const std::string& deflated);
  int SharedStream(const PdfDigest& digest, const std::string& dictionary, const std::string& deflated);
  bool Flush(std::size_t atLeast);

  Sink sink_;
  std::string out_;         // not yet handed to the sink
  std::size_t written_ = 0;  // bytes handed to the sink
  bool failed_ = false;
  std::vector<std::size_t> offsets_;
  std::string kids_;
  int pageCount_ = 0;
  std::map<PdfDigest, int> shared_;  // a stream's digest, its object
};

// The bytes of the PDF file holding pages in order.
std::string AssemblePdf(const std::vector<PdfPageContent>& pages, const PdfDocumentInfo& info);

// Draws a page for each layout at dpi and writes them atomically to path
// (io/file_access.h): the old file stays whole if anything fails. False on
// failure (no layouts is one: a document without pages prints nothing),
// error then the errno value behind it.
bool WritePdfDocument(const std::string& path, const std::vector<QPageLayout>& layouts, int dpi,
                      const PdfPageDrawer& drawPage, const PdfDocumentInfo& info,
                      int* error = nullptr);

}  // namespace kelmo
