// Pages drawn at a printer's resolution into images, and the probe a test
// reads a printed cross with.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <functional>

#include "platform/canvas.h"

namespace kelmo {

// A white A4 page at dpi with draw's drawing on it.
QImage DrawA4Page(int dpi, const std::function<void(Canvas&)>& draw);

// The centre of the pixels of one colour within 10 mm of near, found the way
// the user's eye finds a cross: the mean of its pixels. Far off the page
// when there are none.
QPointF FindCross(const QImage& page, QPoint near, QRgb colour, int dpi);

}  // namespace kelmo
