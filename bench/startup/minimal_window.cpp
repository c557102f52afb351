// The yardstick for the editor's start-up: a minimal Qt Widgets program with
// a menu and a few controls. Once its window is painted it writes
// "shown WIDTHxHEIGHT" on standard output and quits. Its one optional
// argument, WIDTHxHEIGHT, sizes the window (the editor's own size, say).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

namespace {
class Window : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QMainWindow::paintEvent(e);
    // After the whole window has gone to the screen.
    QTimer::singleShot(0, qApp, [this] {
      std::printf("shown %dx%d\n", width(), height());
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window w;
  w.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  w.setCentralWidget(new QLabel(QStringLiteral("minimal")));
  int width = 714, height = 624;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) return 2;
  w.resize(width, height);
  w.show();
  return app.exec();
}
