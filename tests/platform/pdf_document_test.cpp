// A document drawn on many threads and written as its pages come: the same
// bytes as the pages drawn one by one and put together at the end, never
// more pages in hand than the drawing threads can use, and a drawing that
// fails or a writer that stops ends it without a half-written page.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pdf_document.h"

namespace kelmo {
namespace {

constexpr int kDpi = 150;

// Page k: k + 1 boxes in a grey of its own, some pages alike (so that
// shared streams are met again) and every third one on its side.
void DrawBoxes(int k, Canvas& c) {
  c.SetPenAndBrush(QColor(k % 5 * 40, k % 5 * 40, k % 5 * 40));
  for (int b = 0; b <= k % 7; ++b) {
    c.FillRect(10 + b * 30, 10, 30 + b * 30, 40);
    c.Ellipse(10 + b * 30, 50, 16 + b * 30, 56);
  }
}

QPageLayout LayoutOf(int k) {
  return QPageLayout(QPageSize(QPageSize::A5), k % 3 == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF());
}

struct Drawn {
  std::string pdf;
  int mostInHand = 0;  // pages asked for and not yet written
  int asked = 0;
};

// pages pages on threads threads, written as they come; failAt: the page
// whose drawing throws; stopAt: the page after which the writer stops.
Drawn DrawStreamed(int pages, int threads, int failAt = -1, int stopAt = -1) {
  Drawn out;
  int written = 0;
  PdfDocumentWriter writer([&](std::string_view bytes) {
    out.pdf.append(bytes);
    return true;
  });
  const bool whole = DrawPdfPagesInOrder(
      [&]() -> std::optional<PdfPageJob> {
        if (out.asked == pages) return std::nullopt;
        const int k = out.asked++;
        out.mostInHand = std::max(out.mostInHand, out.asked - written);
        return PdfPageJob{LayoutOf(k), [k, failAt](Canvas& c) {
                            if (k == failAt) throw std::runtime_error("out of memory");
                            DrawBoxes(k, c);
                          }};
      },
      kDpi,
      [&](PdfPageContent&& page) {
        writer.AddPage(page);
        return ++written != stopAt;
      },
      threads);
  if (whole) writer.Finish({QStringLiteral("boxes"), QStringLiteral("test")});
  return out;
}

TEST(PdfDocumentTest, StreamedPagesAreTheBytesOfThePagesPutTogether) {
  constexpr int kPages = 40;
  std::vector<QPageLayout> layouts;
  for (int k = 0; k < kPages; ++k) layouts.push_back(LayoutOf(k));
  const std::string expected =
      AssemblePdf(DrawPdfPages(layouts, kDpi, DrawBoxes, 1), {QStringLiteral("boxes"), QStringLiteral("test")});
  for (int threads : {1, 3, 8}) {
    const Drawn drawn = DrawStreamed(kPages, threads);
    EXPECT_TRUE(drawn.pdf == expected) << threads << " threads: the same bytes";
    EXPECT_LE(drawn.mostInHand, 2 * threads) << threads << " threads: pages in hand";
  }
}

TEST(PdfDocumentTest, AFailedDrawingOrAStoppedWriterEndsTheDocument) {
  try {
    DrawStreamed(30, 4, 17);
    ADD_FAILURE() << "the drawing's failure reaches the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "out of memory");
  }
  const Drawn stopped = DrawStreamed(100, 4, -1, 5);
  EXPECT_LE(stopped.asked, 5 + 2 * 4) << "no page asked for long after the writer stopped";
  EXPECT_EQ(stopped.pdf.find("%%EOF"), std::string::npos) << "no document end after a stop";
}

}  // namespace
}  // namespace kelmo
