// PDF pages as poppler renders them, and the comparison of two renderings
// that may differ only along antialiased edges.
#pragma once

#include <QImage>
#include <QString>

namespace kelmo {

// Page `page` (from 1) of pdf rendered at dpi; a null image when poppler
// could not render it.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);

// Pixels of a whose channels lie outside what b has around the same place
// (its 3 x 3 neighbourhood, give or take a few levels): an edge shifted by
// the antialiasing passes, a shape that moved, grew or changed tone does
// not. The images have the same size.
int PixelsBeyondNeighbourhood(const QImage& a, const QImage& b);

}  // namespace kelmo
