#include "draw/picture_export.h"

#include <QImageWriter>
#include <QSaveFile>

namespace kelmo {

QImage ExportPicture(const Diagram& d, const Settings& s, int display, bool whiteRim) {
  Diagram copy = d;
  ApplyGeometry(copy);
  QImage image1 = NewSheetPicture(), image0 = NewSheetPicture();
  SheetLook look;
  look.target = 1;
  look.display = display;
  look.whiteRim = whiteRim;
  DrawSheet(image1, image0, copy, s, look);
  return image1;
}

bool SavePicture(const QImage& picture, const QString& path, const char* format) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (!writer.write(picture)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace kelmo
