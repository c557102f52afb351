#include "support/orca_desktop.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace kelmo {

namespace {

constexpr char kAtSpiBusLauncher[] = "/usr/libexec/at-spi-bus-launcher";

bool WriteText(const QString& path, const QByteArray& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Orca opens its debug file block-buffered: this makes that one file
// line-buffered, so the log is read as it is spoken.
constexpr char kLineBufferedLog[] = R"(import builtins, os
_log = os.environ.get("KELMO_ORCA_LOG")
_open = builtins.open
def _open_log_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if _log and file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_log_line_buffered
)";

// Orca refuses to start while any other Orca of the same user runs (it asks
// pgrep); tests side by side each run their own, on their own buses.
constexpr char kNoOtherOrca[] = "#!/bin/sh\nexit 1\n";

constexpr char kSpeechDispatcherConf[] =
    "AudioOutputMethod \"alsa\"\n"
    "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"/etc/speech-dispatcher/modules/espeak-ng.conf\"\n"
    "DefaultModule espeak-ng\n";

constexpr char kNullSound[] = "pcm.!default { type null }\n";

constexpr const char* kNeeded[] = {"Xvfb", "dbus-daemon", "openbox", "orca", "speech-dispatcher", "xdotool"};

}  // namespace

OrcaDesktop::OrcaDesktop() {
  if (!StartDesktop() && failure_.isEmpty()) failure_ = QStringLiteral("the desktop did not start");
}

OrcaDesktop::~OrcaDesktop() {
  QFile pid(Folder(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
  if (pid.open(QIODevice::ReadOnly)) {
    // The speech server leaves the group: it makes a session of its own.
    const pid_t server = static_cast<pid_t>(pid.readAll().trimmed().toLongLong());
    if (server > 0) ::kill(server, SIGTERM);
  }
  if (group_ > 0) ::kill(static_cast<pid_t>(-group_), SIGTERM);
  for (auto& p : programs_) p->waitForFinished(2000);
  if (group_ > 0) ::kill(static_cast<pid_t>(-group_), SIGKILL);
}

QProcess& OrcaDesktop::Launch(const QString& program, const QStringList& args, const QStringList& env,
                              const QString& folder) {
  programs_.push_back(std::make_unique<QProcess>());
  QProcess& p = *programs_.back();
  p.setEnvironment(env);
  if (!folder.isEmpty()) p.setWorkingDirectory(folder);
  const pid_t group = static_cast<pid_t>(group_);
  // One process group for the whole desktop: the services the buses start
  // go with it when it ends.
  p.setChildProcessModifier([group] { ::setpgid(0, group); });
  p.start(program, args);
  p.waitForStarted(5000);
  if (group_ == 0) group_ = p.processId();
  return p;
}

QProcess& OrcaDesktop::Start(const QString& program, const QStringList& args, const QString& folder) {
  QProcess& p = Launch(program, args, env_, folder);
  return p;
}

QString OrcaDesktop::ReadLineOf(QProcess& p, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!p.canReadLine() && clock.elapsed() < ms && p.state() == QProcess::Running) p.waitForReadyRead(100);
  return QString::fromUtf8(p.readLine().trimmed());
}

bool OrcaDesktop::StartDesktop() {
  for (const char* program : kNeeded)
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
      failure_ = QStringLiteral("needs %1 (scripts/install-deps installs it)").arg(QString::fromLatin1(program));
      return false;
    }
  if (!QFile::exists(QString::fromLatin1(kAtSpiBusLauncher))) {
    failure_ = QStringLiteral("needs at-spi2-core (scripts/install-deps installs it)");
    return false;
  }
  if (!root_.isValid()) return false;
  const QString home = Folder(QStringLiteral("home")), run = Folder(QStringLiteral("run"));
  for (const QString& dir : {home + QStringLiteral("/.config/speech-dispatcher"), run, Folder(QStringLiteral("prefs")),
                             Folder(QStringLiteral("bin")), Folder(QStringLiteral("python"))})
    QDir().mkpath(dir);
  ::chmod(QFile::encodeName(run).constData(), 0700);
  log_ = Folder(QStringLiteral("orca.log"));
  const QString pgrep = Folder(QStringLiteral("bin/pgrep"));
  if (!WriteText(home + QStringLiteral("/.asoundrc"), kNullSound) ||
      !WriteText(home + QStringLiteral("/.config/speech-dispatcher/speechd.conf"), kSpeechDispatcherConf) ||
      !WriteText(pgrep, kNoOtherOrca) ||
      !WriteText(Folder(QStringLiteral("python/sitecustomize.py")), kLineBufferedLog))
    return false;
  ::chmod(QFile::encodeName(pgrep).constData(), 0755);

  env_ = QProcess::systemEnvironment();
  env_.removeIf([](const QString& v) {
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "DBUS_SESSION_BUS_ADDRESS=",
                             "AT_SPI_BUS_ADDRESS=", "HOME=", "XDG_", "PYTHONPATH=", "SESSION_MANAGER="})
      if (v.startsWith(QLatin1String(name))) return true;
    return false;
  });
  env_ << QStringLiteral("HOME=") + home << QStringLiteral("XDG_RUNTIME_DIR=") + run
       << QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config")
       << QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share")
       << QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache") << QStringLiteral("PYTHONUTF8=1");

  // The server picks a free display and names it on its standard output.
  QProcess& x = Launch(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                       env_);
  const QString display = ReadLineOf(x, 10000);
  if (display.isEmpty()) {
    failure_ = QStringLiteral("Xvfb did not start");
    return false;
  }
  env_ << QStringLiteral("DISPLAY=:") + display;
  QProcess& bus = Launch(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
                         env_);
  const QString address = ReadLineOf(bus, 10000);
  if (address.isEmpty()) {
    failure_ = QStringLiteral("the session bus did not start");
    return false;
  }
  env_ << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + address;
  Launch(QString::fromLatin1(kAtSpiBusLauncher), {QStringLiteral("--launch-immediately")}, env_);
  Launch(QStringLiteral("openbox"), {}, env_);

  QStringList orcaEnv = env_;
  orcaEnv.removeIf([](const QString& v) { return v.startsWith(QLatin1String("PATH=")); });
  orcaEnv << QStringLiteral("PATH=") + Folder(QStringLiteral("bin")) + QLatin1Char(':') + qEnvironmentVariable("PATH")
          << QStringLiteral("PYTHONPATH=") + Folder(QStringLiteral("python")) << QStringLiteral("KELMO_ORCA_LOG=") + log_;
  QProcess& orca = Launch(QStringLiteral("orca"),
                          {QStringLiteral("--user-prefs=") + Folder(QStringLiteral("prefs")),
                           QStringLiteral("--debug-file=") + log_},
                          orcaEnv);
  QElapsedTimer clock;
  clock.start();
  while (Spoken().isEmpty() && clock.elapsed() < 30000 && orca.state() == QProcess::Running) QThread::msleep(100);
  if (Spoken().isEmpty()) {
    failure_ = QStringLiteral("Orca did not start: ") + QString::fromUtf8(orca.readAllStandardOutput().right(300)) +
               QString::fromUtf8(orca.readAllStandardError().right(300));
    return false;
  }
  // The programs started from here on talk to the screen reader.
  env_ << QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1") << QStringLiteral("QT_ACCESSIBILITY=1");
  return true;
}

QByteArray OrcaDesktop::Xdotool(const QStringList& args) const {
  QProcess p;
  p.setEnvironment(env_);
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(10000);
  return p.readAllStandardOutput();
}

void OrcaDesktop::Keys(const QStringList& keys) const {
  Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                      QStringLiteral("60")} +
          keys);
}

void OrcaDesktop::Type(const QString& text) const {
  // Slowly: each character not on the keyboard map is mapped to a key first.
  Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("150"), text});
}

QStringList OrcaDesktop::Spoken() const {
  QFile f(log_);
  QStringList said;
  if (!f.open(QIODevice::ReadOnly)) return said;
  static const QString marker = QStringLiteral("SPEECH OUTPUT: '");
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    const qsizetype at = line.indexOf(marker);
    if (at < 0) continue;
    QString text = line.mid(at + marker.size());
    // The text ends at the quote before the voice's settings.
    qsizetype end = text.lastIndexOf(QLatin1Char('{'));
    if (end < 0) end = text.size();
    end = text.lastIndexOf(QLatin1Char('\''), end);
    said << text.left(end < 0 ? text.size() : end).trimmed();
  }
  return said;
}

bool OrcaDesktop::WaitToHear(int from, const QStringList& words, int ms) const {
  QElapsedTimer clock;
  clock.start();
  do {
    const QStringList said = Spoken();
    for (qsizetype i = from; i < said.size(); ++i) {
      bool all = true;
      for (const QString& w : words) all = all && said[i].contains(w);
      if (all) return true;
    }
    QThread::msleep(40);
  } while (clock.elapsed() < ms);
  return false;
}

void OrcaDesktop::WaitUntilQuiet(int quietMs, int ms) const {
  QElapsedTimer clock, quiet;
  clock.start();
  quiet.start();
  qint64 size = QFileInfo(log_).size();
  while (clock.elapsed() < ms && quiet.elapsed() < quietMs) {
    QThread::msleep(50);
    const qint64 now = QFileInfo(log_).size();
    if (now != size) {
      size = now;
      quiet.restart();
    }
  }
}

bool OrcaDesktop::WaitForWindow(const QString& title, int ms) const {
  QElapsedTimer clock;
  clock.start();
  do {
    if (!Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
             .trimmed()
             .isEmpty())
      return true;
    QThread::msleep(100);
  } while (clock.elapsed() < ms);
  return false;
}

}  // namespace kelmo
