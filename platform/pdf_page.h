// One PDF page drawn by QPainter, as vector content of our own: a paint
// device that turns the painter's calls into a page content stream. Shapes
// that repeat (every braille dot of a size, every stone, every text run of a
// font) are written once as a form object and placed by reference, which is
// what makes a page of a thousand cells small and quick. A page needs no
// document or GUI thread: pages are drawn in worker threads and put
// together later (pdf_document.h).
#pragma once

#include <QPageLayout>
#include <QPaintDevice>
#include <QPen>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kelmo {

// The deflate level of every stream. Level 1 finds nearly all of the
// repetition in a page's placements (they differ only in their numbers):
// the fullest tactile page at 600 DPI takes 7.7 ms and 33 KB at level 1,
// 11.9 ms and 29 KB at the default 6, 17.7 ms and 28 KB at 9 (print_bench).
constexpr int kPdfDeflateLevel = 1;

// What a document tells a recurring stream by (the same dot on every page,
// a page repeated): a BLAKE2b-256 digest of its dictionary and bytes, so that
// a document of any length keeps 32 bytes of each stream it has written
// rather than the stream. Taken on the page's own thread.
using PdfDigest = std::array<unsigned char, 32>;
PdfDigest StreamDigest(const std::string& dictionary, const std::string& deflated);

// A page's own resource: a form or an image, its stream already deflated.
struct PdfXObject {
  std::string dictionary;  // the entries besides /Length and /Filter
  std::string stream;
  PdfDigest digest;        // StreamDigest(dictionary, stream)
};

// Everything a document needs of one page.
struct PdfPageContent {
  double widthPoints = 0, heightPoints = 0;
  std::string stream;                // deflated; its XObjects are /X0, /X1, ...
  PdfDigest streamDigest{};          // StreamDigest("", stream)
  std::vector<PdfXObject> xobjects;  // in the order of their names
};

class PdfPageEngine;

// The page of layout's paper at dpi, one device pixel per printer pixel and
// the origin at the paper's corner. Draw with a QPainter (or a Canvas), end
// the painter, then Content() holds the page.
class PdfPage : public QPaintDevice {
 public:
  PdfPage(const QPageLayout& layout, int dpi);
  ~PdfPage() override;
  PdfPage(const PdfPage&) = delete;
  PdfPage& operator=(const PdfPage&) = delete;

  QPaintEngine* paintEngine() const override;
  // The finished page; empty until a painter has ended on it.
  PdfPageContent Content() const;

  // What a painter's fillRect with a solid colour, and its drawEllipse with
  // a solid brush and outline (or no pen), write into the content, without
  // the painter: the shapes a page has thousands of. Only while a painter
  // is active, with no transform set.
  void FillRect(const QRect& r, const QColor& fill);
  void Ellipse(const QRectF& r, const QColor& fill, const QPen* outline);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize pixels_;
  QSizeF points_;
  int dpi_;
  std::unique_ptr<PdfPageEngine> engine_;
};

// Deflates bytes at kPdfDeflateLevel.
std::string Deflate(const std::string& bytes);

}  // namespace kelmo
