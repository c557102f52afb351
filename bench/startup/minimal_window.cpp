// The yardstick for the editor's start-up: a minimal Qt Widgets program with
// a menu and a few controls, which quits as soon as its window is painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {
class Window : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QMainWindow::paintEvent(e);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window w;
  w.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  w.setCentralWidget(new QLabel(QStringLiteral("minimal")));
  w.resize(714, 624);
  w.show();
  return app.exec();
}
