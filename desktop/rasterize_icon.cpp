// Build tool: the window icon as pictures of the sizes the X11 window
// manager is handed, drawn from the scalable icon as Qt would draw it at
// start, and written as pixel arrays for the editor to compile in: at start
// it needs neither an SVG engine nor an image decoder to show its icon.
// usage: rasterize_icon ICON.svg OUTPUT.h SIZE...
// The pixels are 32-bit 0xAARRGGBB words, not premultiplied (as a PNG of the
// picture would keep them), listed smallest size first as SIZE is given.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fputs("usage: rasterize_icon ICON.svg OUTPUT.h SIZE...\n", stderr);
    return 2;
  }
  const QIcon icon(QString::fromLocal8Bit(argv[1]));
  QString text;
  QTextStream out(&text);
  out << "// Drawn by rasterize_icon from " << QString::fromLocal8Bit(argv[1]).section(QLatin1Char('/'), -1)
      << "; not to be edited.\n#pragma once\n\n#include <cstdint>\n\nnamespace kelmo {\n\n";
  QStringList entries;
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    const QImage picture = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    if (size <= 0 || picture.size() != QSize(size, size)) {
      std::fprintf(stderr, "rasterize_icon: cannot draw %s at %s pixels\n", argv[1], argv[i]);
      return 1;
    }
    const QString name = QStringLiteral("kWindowIcon%1").arg(size);
    out << "inline constexpr std::uint32_t " << name << "[] = {\n";
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
      for (int x = 0; x < size; ++x) out << (x ? " " : "    ") << QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
      out << '\n';
    }
    out << "};\n\n";
    entries << QStringLiteral("{%1, %2}").arg(size).arg(name);
  }
  out << "struct WindowIconPicture {\n  int size;\n  const std::uint32_t* pixels;\n};\n\n"
      << "inline constexpr WindowIconPicture kWindowIconPictures[] = {" << entries.join(QStringLiteral(", "))
      << "};\n\n}  // namespace kelmo\n";
  out.flush();
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
    std::fprintf(stderr, "rasterize_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
