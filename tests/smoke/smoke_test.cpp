// The real editor binary on a real X server: it starts, shows its window,
// ends through the menu's keyboard accelerator and writes its settings file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include <cstring>
#include <string>
#include <vector>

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

// An X server of its own for one test, and the environment that reaches it.
class XServer {
 public:
  XServer() {
    // The server picks a free display and names it on its standard output,
    // so servers of tests running side by side never meet.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                         QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    QElapsedTimer clock;
    clock.start();
    while (xvfb_.waitForStarted() && !xvfb_.canReadLine() && clock.elapsed() < 10000)
      xvfb_.waitForReadyRead(100);
    const QByteArray number = xvfb_.readLine().trimmed();
    started_ = !number.isEmpty();
    display_ = QStringLiteral(":") + QString::fromLatin1(number);
    env_ = QProcess::systemEnvironment();
    env_.removeIf([](const QString& v) { return v.startsWith("QT_QPA_PLATFORM=") || v.startsWith("DISPLAY="); });
    env_ << QStringLiteral("DISPLAY=") + display_;
  }
  ~XServer() {
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }
  bool started() const { return started_; }
  const QStringList& env() const { return env_; }

  // The editor's main window once it is mapped, or an empty id.
  QByteArray WaitForMainWindow() const {
    QByteArray window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < 15000) {
      window = RunTool(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("Ｋｅｌｍｏ＿Ｒｕｖｏ")},
                       env_)
                   .trimmed();
      if (window.isEmpty()) QThread::msleep(100);
    }
    return window.split('\n').first();
  }
  void Keys(const QByteArray& window, const QStringList& keys) const {
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)},
            env_);
    for (const QString& key : keys) {
      RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}, env_);
      QThread::msleep(200);
    }
  }

 private:
  QString display_;
  QProcess xvfb_;
  QStringList env_;
  bool started_ = false;
};

bool HaveX() { return Have("Xvfb") && Have("xdotool") && Have("xwd"); }

TEST(Smoke, StartsShowsItsWindowAndEndsThroughTheMenu) {
  if (!HaveX()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd (scripts/install-deps installs them)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  XServer x;
  ASSERT_TRUE(x.started());
  const QStringList& env = x.env();

  const QString settings = dir.filePath(QStringLiteral("Kelmo_Ruvo_110_Shokika.ini"));
  QProcess editor;
  editor.setEnvironment(env);
  editor.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo-ruvo"), {QStringLiteral("--settings"), settings});
  ASSERT_TRUE(editor.waitForStarted());

  // Wait for the main window to be mapped.
  const QByteArray window = x.WaitForMainWindow();
  ASSERT_FALSE(window.isEmpty()) << "the main window never showed";

  const QString shot = dir.filePath(QStringLiteral("screen.xwd"));
  int code = -1;
  RunTool(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-out"), shot},
      env, &code);
  EXPECT_EQ(code, 0);
  EXPECT_GT(QFileInfo(shot).size(), 100000) << "a screenshot of the desktop";

  // A window just mapped may not take keys yet on a busy machine: the key is
  // pressed again while the program has not ended, three times at most.
  bool ended = false;
  for (int attempt = 0; attempt < 3 && !ended; ++attempt) {
    x.Keys(window, {QStringLiteral("alt+q")});
    ended = editor.waitForFinished(5000);
  }
  if (!ended) editor.kill();
  ASSERT_TRUE(ended) << "終了 through Alt+Q did not end the program";
  EXPECT_EQ(editor.exitCode(), 0);
  QFile file(settings);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "settings file written at close";
  EXPECT_EQ(file.readAll(),
            QByteArray("0 0 0 255 255 255 225 150 50 64 64 64 255 255 0 0 0 255 9 8 7 8 8 6 10 0 20 20 100 0 1 7 f d s j k l "));
}

// A diagram whose name is Shift_JIS (問題.kel), given on the command line:
// the editor opens it and 上書き保存 writes it back under the same bytes.
TEST(Smoke, OpensAShiftJisNamedFileAndSavesItBackUnderItsName) {
  if (!HaveX()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd (scripts/install-deps installs them)";
  QTemporaryDir dir, settingsDir;
  ASSERT_TRUE(dir.isValid() && settingsDir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  const std::string name = "\x96\xe2\x91\xe8.kel";
  const std::string path = folder + "/" + name;
  struct RemovedAtEnd {  // QTemporaryDir cannot name it
    const std::string& path;
    ~RemovedAtEnd() { ::unlink(path.c_str()); }
  } removed{path};
  std::string body = "51\r\n";
  for (int k = 0; k < 50; ++k) body += k == 0 ? "1 " : "0 ";
  body += "\r\n0\r\n\r\n160";
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, body.data(), body.size()), static_cast<ssize_t>(body.size()));
    ::close(fd);
  }
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  XServer x;
  ASSERT_TRUE(x.started());
  // The name must reach the program as bytes, which QProcess's QString
  // arguments cannot carry: the shell expands it from the folder.
  const QString command = QStringLiteral("exec '" KELMO_BINARY_DIR "/kelmo-ruvo' --settings '%1' *.kel")
                              .arg(settingsDir.filePath(QStringLiteral("s.ini")));
  QProcess editor;
  editor.setEnvironment(x.env());
  editor.setWorkingDirectory(dir.path());
  editor.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  ASSERT_TRUE(editor.waitForStarted());
  const QByteArray window = x.WaitForMainWindow();
  ASSERT_FALSE(window.isEmpty()) << "the main window never showed";
  QThread::msleep(500);
  x.Keys(window, {QStringLiteral("alt+s"), QStringLiteral("u"), QStringLiteral("alt+q")});
  const bool ended = editor.waitForFinished(10000);
  if (!ended) editor.kill();
  ASSERT_TRUE(ended) << "the editor did not end: a message box is probably up";

  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    ::closedir(d);
  }
  EXPECT_EQ(names, std::vector<std::string>{name}) << "no file under another name";
  struct stat after;
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "上書き保存 replaced the file of that name";
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  EXPECT_EQ(std::string(buffer, n > 0 ? n : 0), body) << "the same diagram, opened and saved";
}

}  // namespace
