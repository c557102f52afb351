// The page writer of our own against Qt's PDF writer: the same pages drawn
// on both and rendered by poppler give the same pixels, up to the
// antialiased edge of a shape.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>

#include "draw/colour_page.h"
#include "draw/sheet_drawing.h"
#include "draw/tactile_page.h"
#include "platform/pdf_document.h"
#include "support/rendered_pages.h"

namespace kelmo {
namespace {

constexpr int kDpi = 300;

TEST(PdfPageTest, PagesRenderAsQtsPdfWriterRendersThem) {
  // Every kind of mark and text both pages draw: stones, stars, numbered
  // stones of one and two digits, answer marks with numerals, triangles and
  // glyphs, and cells of every pattern in dots and in kana.
  Diagram d;
  d.BoardKind = 91;
  d.TopMargin = 160;
  constexpr int kinds[] = {kBlack, kWhite, kStar, 101, 110, 50, 59, 65, 70, 71, 72, 85};
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) d.Grid[0][i][j] = kinds[(i * 9 + j) % 12];
  for (int k = 0; k < 128; ++k) d.BrailleCells[k] = {20 + (k % 32) * CellPitch, 20 + (k / 32) * 28, k % 64};
  d.BrailleCellCount = 128;
  Settings kana;
  kana.PrintInkDisplay = kDisplayKana;
  Settings dots;
  dots.PrintInkDisplay = kDisplayDots;
  dots.PrintScaleWhole = 123;
  Settings bold = kana;
  bold.InkBold = 1;
  const std::function<void(Canvas&)> pages[] = {
      [&](Canvas& c) { DrawTactilePage(c, d, dots, TactileTransform(kDpi)); },
      [&](Canvas& c) { DrawColourPage(c, d, kana, ColourTransform(kDpi, kana), true); },
      [&](Canvas& c) { DrawColourPage(c, d, dots, ColourTransform(kDpi, dots), false); },
      [&](Canvas& c) { DrawColourPage(c, d, bold, ColourTransform(kDpi, bold), false); },
  };
  constexpr const char* kWhat[] = {"tactile", "colour, kana", "colour, dots", "colour, bold kana"};
  constexpr int kPages = 3;  // the bold page is not drawn by Qt's writer

  QTemporaryDir dir;
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  const QString qtPdf = dir.filePath(QStringLiteral("qt.pdf"));
  {
    QFile f(qtPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QPdfWriter writer(&f);
    writer.setResolution(kDpi);
    writer.setPageLayout(layout);
    Canvas c(&writer, kDpi);
    for (int k = 0; k < kPages; ++k) {
      if (k > 0) {
        ASSERT_TRUE(writer.newPage());
      }
      pages[k](c);
    }
  }
  // Drawn on several threads at once, as a book is.
  const QString ownPdf = dir.filePath(QStringLiteral("own.pdf"));
  ASSERT_TRUE(WritePdfDocument(ownPdf.toStdString(), std::vector<QPageLayout>(kPages + 1, layout), kDpi,
                               [&](int k, Canvas& c) { pages[k](c); }, {}));

  for (int k = 0; k < kPages; ++k) {
    const QImage qt = RenderPdfPage(qtPdf, k + 1, kDpi), own = RenderPdfPage(ownPdf, k + 1, kDpi);
    ASSERT_FALSE(own.isNull()) << kWhat[k];
    ASSERT_EQ(own.size(), qt.size()) << kWhat[k];
    EXPECT_EQ(PixelsBeyondNeighbourhood(own, qt), 0) << kWhat[k];
    EXPECT_EQ(PixelsBeyondNeighbourhood(qt, own), 0) << kWhat[k];
  }
  // Qt's writer smears a bold text it has no bold face for (the glyphs
  // twice, a pixel apart); ours keeps the emboldened outlines the picture
  // of the page has, which is what the bold setting asks for. Text edges
  // aside, the rendered page is that picture.
  const QImage own = RenderPdfPage(ownPdf, kPages + 1, kDpi);
  QImage picture(own.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    Canvas c(&picture, kDpi);
    pages[kPages](c);
  }
  EXPECT_LT(PixelsBeyondNeighbourhood(own, picture), 200) << kWhat[kPages];
  EXPECT_LT(PixelsBeyondNeighbourhood(picture, own), 200) << kWhat[kPages];
}

}  // namespace
}  // namespace kelmo
