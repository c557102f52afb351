// kelmo-ruvo: the editor.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>

#include "app/app_forms.h"
#include "app/application_setup.h"
#include "app/argument_bytes.h"
#include "app/main_window.h"
#include "platform/settings_location.h"
#include "kelmo_version.h"
#include "platform/dialogs.h"
#include "platform/font_system_warm_up.h"
#include "platform/fonts.h"
#include "platform/printer_holder.h"

namespace {
// Ends the run once the window has been painted, saying so on standard
// output with the window's size: "shown WIDTHxHEIGHT".
class QuitOnFirstPaint : public QObject {
 public:
  explicit QuitOnFirstPaint(const QWidget& window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_) {
      done_ = true;
      // After the whole window has gone to the screen.
      QTimer::singleShot(0, qApp, [this] {
        std::printf("shown %dx%d\n", window_.width(), window_.height());
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  const QWidget& window_;
  bool done_ = false;
};

// An error escaping an event handler is shown and the program goes on, as a
// desktop program should; nothing of the diagram is touched by it.
class EditorApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (const std::exception& error) {
      QMessageBox::critical(nullptr, QStringLiteral("確認"),
                            QStringLiteral("処理中にエラーが発生しました。\n%1")
                                .arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
      QMessageBox::critical(nullptr, QStringLiteral("確認"),
                            QStringLiteral("処理中にエラーが発生しました。"));
    }
    return false;
  }
};

// The editor's options. Built before the application object so that --help
// and --version work without a display.
struct Options {
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();
  QCommandLineOption settings{QStringList{QStringLiteral("settings")},
                              QStringLiteral("Use FILE as the settings file."), QStringLiteral("FILE")};
  QCommandLineOption quitWhenShown{
      QStringList{QStringLiteral("quit-when-shown")},
      QStringLiteral("Quit as soon as the main window has been painted, writing \"shown WIDTHxHEIGHT\" (start-up measurements).")};
  Options() {
    parser.setApplicationDescription(
        QStringLiteral("Kelmo Ruvo: Go problem diagrams for tactile and large-print sheets."));
    parser.addOption(settings);
    parser.addOption(quitWhenShown);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .kel diagram to open."),
                                 QStringLiteral("[FILE.kel]"));
  }
};

QStringList Arguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("kelmo-ruvo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KELMO_VERSION_SHORT));
  {
    // Qt's own options (-platform, ...) are only known once the application
    // object has taken them, so only help and version are answered here.
    Options early;
    early.parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    early.parser.parse(Arguments(argc, argv));
    if (early.parser.isSet(early.help)) {
      std::fputs(qPrintable(early.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("kelmo-ruvo"))),
                 stdout);
      return 0;
    }
    if (early.parser.isSet(early.version)) {
      std::printf("kelmo-ruvo %s\n", KELMO_VERSION_SHORT);
      return 0;
    }
  }

  // A write over the file-size limit fails with EFBIG and is reported like
  // any failed save, instead of ending the editor with the diagram unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  kelmo::FontSystemWarmUp fontSystem;
  EditorApplication app(argc, argv);
  if (!kelmo::SetUpApplication(app))
    std::fputs("kelmo-ruvo: Qt's Japanese translations are not installed; its standard dialogs stay in English\n",
               stderr);
  QApplication::setQuitOnLastWindowClosed(false);
  Options options;
  QCommandLineParser& parser = options.parser;
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "kelmo-ruvo: %s\n", qPrintable(parser.errorText()));
    return 2;
  }
  const QCommandLineOption& settingsOption = options.settings;
  const QCommandLineOption& quitWhenShown = options.quitWhenShown;

  kelmo::InstallFontSubstitutions();
  kelmo::Diagram diagram;
  kelmo::Settings settings;
  kelmo::QtDialogs dialogs;
  kelmo::PrinterHolder printer;
  const kelmo::SettingsFiles settingsFiles = parser.isSet(settingsOption)
                                                ? kelmo::SettingsFiles(parser.value(settingsOption))
                                                : kelmo::DefaultSettingsFiles(QCoreApplication::applicationDirPath());

  fontSystem.Wait();
  kelmo::ResolveApplicationFont();
  const std::unique_ptr<kelmo::MainWindow> editor =
      kelmo::CreateEditor(diagram, settings, dialogs, printer, settingsFiles);
  kelmo::MainWindow& main = *editor;
  QObject::connect(&main, &kelmo::MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  QuitOnFirstPaint quitter(main);
  if (parser.isSet(quitWhenShown)) main.centralWidget()->installEventFilter(&quitter);
  main.show();
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) {
    // Opened from the event loop, under the same guard as every handler.
    const std::string file = kelmo::FileArgumentBytes(argc, argv, files.first());
    QTimer::singleShot(0, &main, [&main, file] { main.OpenPath(file); });
  }
  return app.exec();
}
