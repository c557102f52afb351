// kelmo-ruvo: the editor.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/app_forms.h"
#include "app/main_form.h"
#include "app/settings_location.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/printer_holder.h"

namespace {
// Ends the run once the window has been painted.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, e);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kelmo-ruvo"));
  QApplication::setOrganizationName(QStringLiteral("kelmo-ruvo"));
  QApplication::setApplicationVersion(QStringLiteral("1.10"));
  QApplication::setQuitOnLastWindowClosed(false);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Kelmo Ruvo: Go problem diagrams for tactile and large-print sheets."));
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption settingsOption(QStringList{QStringLiteral("settings")},
                                    QStringLiteral("Use FILE as the settings file."),
                                    QStringLiteral("FILE"));
  parser.addOption(settingsOption);
  QCommandLineOption quitWhenShown(
      QStringList{QStringLiteral("quit-when-shown")},
      QStringLiteral("Quit as soon as the main window has been painted (start-up measurements)."));
  parser.addOption(quitWhenShown);
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .kel diagram to open."),
                               QStringLiteral("[FILE.kel]"));
  parser.process(app);

  kelmo::InstallFontSubstitutions();
  kelmo::Diagram diagram;
  kelmo::Settings settings;
  kelmo::QtDialogs dialogs;
  kelmo::PrinterHolder printer;
  const QString settingsPath =
      parser.isSet(settingsOption) ? parser.value(settingsOption) : kelmo::DefaultSettingsPath();

  kelmo::AppForms forms = kelmo::CreateForms(diagram, settings, dialogs, printer, settingsPath);
  TIgo_Ruvo_MainForm& main = *forms.main;
  QObject::connect(&main, &TIgo_Ruvo_MainForm::closed, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  if (const QScreen* screen = main.screen()) {
    const QRect area = screen->availableGeometry();
    main.move(area.center() - main.rect().center());
  }
  QuitOnFirstPaint quitter;
  if (parser.isSet(quitWhenShown)) main.centralWidget()->installEventFilter(&quitter);
  main.show();
  main.DrawDiagram(0);
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) main.OpenPath(QFileInfo(files.first()).absoluteFilePath());
  return app.exec();
}
