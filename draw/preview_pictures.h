// The pictures the print previews show: a page as the printer would get it,
// and the colour page laid over the tactile page, as the user will see the
// two sheets one on the other. The same page functions as printing draw them.
#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "draw/print_page.h"
#include "model/diagram.h"
#include "model/registration.h"
#include "model/settings.h"

namespace kelmo {

// The tint the raised page's greys are shown in under the colour page: full
// strength (grey 0) is this colour, no strength (grey 255) white.
constexpr QRgb kOverlayTint = qRgb(0, 90, 200);

// The tactile page of d at dpi on a page of pagePixels. A null picture when
// the page is too large to hold in memory.
QImage DrawTactilePicture(const Diagram& d, const Settings& s, int dpi, QSize pagePixels);

// The page of kind, the same way.
QImage DrawPagePicture(const Diagram& d, const Settings& s, PrintKind kind, int dpi, QSize pagePixels);

// Both pages of d, composed: the raised page's greys in kOverlayTint, the
// colour page over them at half opacity. whiteRim is the options'
// 白石に黒い周を付ける. A null picture when the pages are too large.
QImage DrawOverlayPicture(const Diagram& d, const Settings& s, int dpi, QSize pagePixels,
                          bool whiteRim);

// How far the colour page lands from the raised one at a board point, in
// millimetres on the paper, raised minus colour (plus is right and down).
struct CornerOffset {
  BoardPoint point;
  CornerReading offset;
};

// The offset at the first and the last intersection of every board of d's
// layout.
std::vector<CornerOffset> BoardCornerOffsets(const Diagram& d, const Settings& s, int dpi);

}  // namespace kelmo
