// Running the real kelmo binary from a test: through QProcess with its
// messages in a chosen locale, or through a shell script for what QProcess
// cannot express (redirections to /dev/full, file-size limits, arguments
// that are not UTF-8).
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace kelmo {

struct Result {
  int exitCode = -1;
  QByteArray out, err;
};

constexpr char kEnglish[] = "C.UTF-8";
constexpr char kJapanese[] = "ja_JP.UTF-8";

// kelmo with the environment's locale variables replaced by those given
// (name, value; an empty value is set but empty).
inline Result KelmoInEnvironment(const QStringList& args,
                                 std::initializer_list<std::pair<const char*, const char*>> locale,
                                 const QByteArray& input = QByteArray()) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
  for (const auto& [name, value] : locale) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"), args);
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) p.kill();
  Result r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

// kelmo with its messages in locale (LC_ALL), so that what a test reads on
// stderr does not depend on the machine's locale.
inline Result Kelmo(const QStringList& args, const QByteArray& input = QByteArray(),
                    const char* locale = kEnglish) {
  return KelmoInEnvironment(args, {{"LC_ALL", locale}}, input);
}

// Runs script (bytes, not necessarily UTF-8) with /bin/sh in folder, with
// $KELMO the binary and messages in English; stdout and stderr are those of
// the whole script unless it redirects them.
inline Result Shell(const std::string& script, const QString& folder) {
  const std::string dir = QFile::encodeName(folder).toStdString();
  const std::string whole = "cd '" + dir + "' && { " + script + "\n} >.stdout 2>.stderr";
  std::string kelmoVar = "KELMO=" KELMO_BINARY_DIR "/kelmo";
  std::string localeVar = "LC_ALL=C.UTF-8";
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0) env.push_back(*e);
  env.push_back(kelmoVar.data());
  env.push_back(localeVar.data());
  env.push_back(nullptr);
  char sh[] = "sh", dashC[] = "-c";
  std::string body = whole;
  char* argv[] = {sh, dashC, body.data(), nullptr};
  Result r;
  pid_t pid;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, env.data()) != 0) return r;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  QFile out(folder + QStringLiteral("/.stdout")), err(folder + QStringLiteral("/.stderr"));
  if (out.open(QIODevice::ReadOnly)) r.out = out.readAll();
  if (err.open(QIODevice::ReadOnly)) r.err = err.readAll();
  return r;
}

}  // namespace kelmo
