// What a test reads back from a PDF file: its pages and its title (its pages
// as pictures: support/rendered_pages.h).
#pragma once

#include <QString>

namespace kelmo {

// The number of pages; -1 when the file cannot be read.
int PdfPageCount(const QString& path);

// The document's title as pdfinfo reads it; empty when it has none.
QString PdfTitle(const QString& path);

}  // namespace kelmo
