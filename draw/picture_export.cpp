#include "draw/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <string_view>

#include "io/file_access.h"

namespace kelmo {

QImage ExportPicture(const Diagram& d, const Settings& s, int display, bool whiteRim) {
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  SheetLook look;
  look.target = SheetTarget::PictureExport;
  look.display = display;
  look.whiteRim = whiteRim;
  DrawSheet(image1, image0, d, s, look);
  return image1;
}

bool EncodePicture(const QImage& picture, const char* format, QByteArray& bytes) {
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  return writer.write(picture);
}

bool SavePicture(const QImage& picture, const std::string& path, const char* format,
                 int* error) {
  // Encoded in memory, then written through the checked writer: an encoder
  // writing to the file itself cannot tell a full disk from success.
  QByteArray bytes;
  if (!EncodePicture(picture, format, bytes)) {
    if (error) *error = EINVAL;
    return false;
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()), error);
}

}  // namespace kelmo
