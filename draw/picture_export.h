// The sheet as a picture file: what ｊｐｇファイルで保存 and `kelmo export`
// write.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

#include "draw/sheet_drawing.h"

namespace kelmo {

// The 875 x 875 export picture of the diagram (white sheet, no frame).
QImage ExportPicture(const Diagram& d, const Settings& s, int display, bool whiteRim);

// The picture's file bytes in format "JPG" (the encoder's default quality)
// or "PNG"; false when the encoder refused it.
bool EncodePicture(const QImage& picture, const char* format, QByteArray& bytes);

// Writes the picture through a temporary file renamed over path (the bytes
// the system gave, not necessarily UTF-8); format "JPG" (the encoder's
// default quality) or "PNG". False on any failure, the old file then
// untouched and error (when given) the errno value behind it.
bool SavePicture(const QImage& picture, const std::string& path, const char* format,
                 int* error = nullptr);

}  // namespace kelmo
