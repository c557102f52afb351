// What the tactile and the colour page share: the mapping from board units
// to printer pixels, where the boards go, the dots of a printed cell, and
// the run of copies on a paged device.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "model/diagram.h"
#include "model/page_transform.h"
#include "model/settings.h"
#include "platform/canvas.h"

class QPagedPaintDevice;

namespace kelmo {

// Where a job draws the boards: the layout rules applied to the job's own
// copy, so printing never writes the document.
struct BoardPlacement {
  int lines = 0;   // 0..9
  int boards = 0;  // boards drawn: 1, or 2 for the two-board layouts
  int x[2] = {0, 0};
  int y[2] = {0, 0};
  int sheetWidth = 620;
  int sheetHeight = 875;
};
BoardPlacement PlaceBoards(const Diagram& d);

// Shapes given in board units, each corner or point mapped.
void PrintFill(Canvas& c, const PrintTransform& t, long double l, long double top, long double r,
               long double b);
void PrintRectangle(Canvas& c, const PrintTransform& t, long double l, long double top,
                    long double r, long double b);
void PrintDisc(Canvas& c, const PrintTransform& t, long double x, long double y, long double r);
// A polygon given as offsets from (x, y), closed back to its first point.
void PrintPolygon(Canvas& c, const PrintTransform& t, const QPoint* offsets, int count, int x,
                  int y);
void PrintText(Canvas& c, const PrintTransform& t, int x, int y, const QString& text);

// The pages' dots' radius in board units (the swell page's is its own).
inline constexpr long double kPrintDotRadius = 1.9L;

// Copies of one job: upper bound of 部数 and of --copies.
constexpr int kMaxCopies = 100;

// Draws copies pages of one document on device, each by drawPage; the
// painter's origin, where the transform's offsets count from, is the
// printable area's corner on a printer and the page corner on a PDF without
// margins. False when the document could not be started, a page could not
// be added or the document not finished: then nothing may claim the job was
// printed.
bool PrintCopies(QPagedPaintDevice& device, int printerDpi, int copies,
                 const std::function<void(Canvas&)>& drawPage);

}  // namespace kelmo
