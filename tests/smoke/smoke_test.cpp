// The real editor binary on a real X server: it starts, shows its window,
// ends through the menu's keyboard accelerator and writes its settings file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

bool Have(const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

// Runs a helper command to its end; its standard output.
QByteArray RunTool(const QString& program, const QStringList& args, const QStringList& env,
               int* exitCode = nullptr) {
  QProcess p;
  p.setEnvironment(env);
  p.start(program, args);
  p.waitForFinished(20000);
  if (exitCode) *exitCode = p.exitCode();
  return p.readAllStandardOutput();
}

TEST(Smoke, StartsShowsItsWindowAndEndsThroughTheMenu) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd"))
    GTEST_SKIP() << "needs Xvfb, xdotool and xwd (scripts/install-deps installs them)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString display = QStringLiteral(":%1").arg(90 + QCoreApplication::applicationPid() % 100);
  QProcess xvfb;
  xvfb.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp")});
  ASSERT_TRUE(xvfb.waitForStarted());
  QThread::msleep(500);
  QStringList env = QProcess::systemEnvironment();
  env.removeIf([](const QString& v) { return v.startsWith("QT_QPA_PLATFORM=") || v.startsWith("DISPLAY="); });
  env << QStringLiteral("DISPLAY=") + display;

  const QString settings = dir.filePath(QStringLiteral("Kelmo_Ruvo_110_Shokika.ini"));
  QProcess editor;
  editor.setEnvironment(env);
  editor.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo-ruvo"), {QStringLiteral("--settings"), settings});
  ASSERT_TRUE(editor.waitForStarted());

  // Wait for the main window to be mapped.
  QByteArray window;
  QElapsedTimer clock;
  clock.start();
  while (window.isEmpty() && clock.elapsed() < 15000) {
    window = RunTool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QStringLiteral("Ｋｅｌｍｏ＿Ｒｕｖｏ")},
                 env)
                 .trimmed();
    if (window.isEmpty()) QThread::msleep(100);
  }
  ASSERT_FALSE(window.isEmpty()) << "the main window never showed";
  window = window.split('\n').first();

  const QString shot = dir.filePath(QStringLiteral("screen.xwd"));
  int code = -1;
  RunTool(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-out"), shot},
      env, &code);
  EXPECT_EQ(code, 0);
  EXPECT_GT(QFileInfo(shot).size(), 100000) << "a screenshot of the desktop";

  RunTool(QStringLiteral("xdotool"),
      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)}, env);
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+q")},
      env);
  const bool ended = editor.waitForFinished(10000);
  if (!ended) editor.kill();
  xvfb.terminate();
  xvfb.waitForFinished(5000);
  ASSERT_TRUE(ended) << "終了 through Alt+Q did not end the program";
  EXPECT_EQ(editor.exitCode(), 0);
  QFile file(settings);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "settings file written at close";
  EXPECT_EQ(file.readAll(),
            QByteArray("0 0 0 255 255 255 225 150 50 64 64 64 255 255 0 0 0 255 9 8 7 8 8 6 10 0 20 20 100 0 1 7 f d s j k l "));
}

}  // namespace
