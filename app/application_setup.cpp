#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "app/qt_text_gaps.h"
#include "window_icon_pixels.h"

namespace kelmo {

bool SetUpApplication(QApplication& app) {
  // The file is named outright rather than picked by locale: the program is
  // Japanese for every user, so its standard dialogs must be too.
  auto* qtTexts = new QTranslator(&app);
  const bool translated =
      qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qtTexts);
  if (!translated) delete qtTexts;
  // Asked first, it answers only where Qt's translation has no Japanese.
  if (translated) QCoreApplication::installTranslator(new QtTextGaps(&app));
  // Dates, sizes and file types in the file dialog, as the rest speaks.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

  const QString name = QString::fromLatin1(kDesktopName);
  // The built-in copy of the installed icon, drawn at build time: no theme
  // look-up, no SVG engine and no image decoder at start, and a build run in
  // place shows it too. Smallest first, as the window manager is handed them.
  QIcon icon;
  for (const WindowIconPicture& picture : kWindowIconPictures) {
    const QImage pixels(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                        picture.size * int(sizeof *picture.pixels), QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels));
  }
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(name);
  return translated;
}

}  // namespace kelmo
