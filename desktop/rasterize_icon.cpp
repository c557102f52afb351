// Build tool: the window icon as pictures of the sizes the X11 window
// manager is handed, drawn from the scalable icon as Qt would draw it at
// start, so the editor needs no SVG engine to show its icon.
// usage: rasterize_icon ICON.svg OUTPUT_DIR SIZE...
// Each picture is named SIZE.png as SIZE was written (016 sorts before 128).
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fputs("usage: rasterize_icon ICON.svg OUTPUT_DIR SIZE...\n", stderr);
    return 2;
  }
  const QIcon icon(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    const QImage picture = icon.pixmap(QSize(size, size)).toImage();
    const QString path = out.filePath(QString::fromLocal8Bit(argv[i]) + QStringLiteral(".png"));
    if (size <= 0 || picture.size() != QSize(size, size) || !picture.save(path, "PNG")) {
      std::fprintf(stderr, "rasterize_icon: cannot draw %s at %s pixels\n", argv[1], argv[i]);
      return 1;
    }
  }
  return 0;
}
