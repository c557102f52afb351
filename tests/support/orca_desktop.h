// A desktop of its own with a real screen reader, for one test: an X server,
// a session bus, the accessibility bus, a window manager that keeps transient
// windows above their owner, and Orca speaking through speech-dispatcher and
// espeak-ng into ALSA's null device. What Orca says is read from its debug
// log's SPEECH OUTPUT lines. Everything runs in a private home and runtime
// folder, so desktops of tests running side by side never meet.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace kelmo {

class OrcaDesktop {
 public:
  OrcaDesktop();
  ~OrcaDesktop();
  OrcaDesktop(const OrcaDesktop&) = delete;
  OrcaDesktop& operator=(const OrcaDesktop&) = delete;

  // Why the desktop or Orca could not start; empty when Orca speaks.
  const QString& Failure() const { return failure_; }
  // The environment of a program on this desktop (screen reader support on).
  const QStringList& Environment() const { return env_; }
  QString Folder(const QString& name) const { return root_.filePath(name); }

  // Starts a program on the desktop in folder; it ends with the desktop.
  QProcess& Start(const QString& program, const QStringList& args, const QString& folder = QString());

  // Presses keys (xdotool names, "ctrl+z") on the focused window.
  void Keys(const QStringList& keys) const;
  // Types text as key presses.
  void Type(const QString& text) const;
  // Runs xdotool to its end; its output.
  QByteArray Xdotool(const QStringList& args) const;

  // What Orca has said so far, one utterance a line.
  QStringList Spoken() const;
  // Waits up to ms for an utterance after the first `from` that contains
  // every one of words; true when one came.
  bool WaitToHear(int from, const QStringList& words, int ms) const;
  // Waits, up to ms, until Orca has written nothing for quietMs: done with
  // what a new window gave it to read (keys pressed meanwhile may be lost).
  void WaitUntilQuiet(int quietMs, int ms) const;
  // Waits until a window whose name contains title is mapped.
  bool WaitForWindow(const QString& title, int ms) const;

 private:
  QProcess& Launch(const QString& program, const QStringList& args, const QStringList& env,
                   const QString& folder = QString());
  bool StartDesktop();
  QString ReadLineOf(QProcess& p, int ms);

  QTemporaryDir root_;
  QString failure_;
  QStringList env_;
  QString log_;
  long long group_ = 0;  // the process group every program of the desktop joins
  std::vector<std::unique_ptr<QProcess>> programs_;
};

}  // namespace kelmo
