// Installing: every file a desktop needs lands where the desktop looks for it,
// the pieces name each other correctly, the menu and MIME caches are refreshed
// for a live prefix only, and both programs answer their command lines the
// usual way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString kBuildDir = QStringLiteral(KELMO_BINARY_DIR);
const QString kMimeType = QStringLiteral("application/x-kelmo-ruvo-kel");

struct Result {
  bool finished = false;
  int exitCode = -1;
  QString out;
  QString err;
};

Result RunProgram(const QString& program, const QStringList& args,
                  const QMap<QString, QString>& env = {}) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.remove(QStringLiteral("DESTDIR"));
  for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
  QProcess p;
  p.setProcessEnvironment(e);
  p.start(program, args);
  Result r;
  if (!p.waitForStarted(10000)) {
    r.err = p.errorString();
    return r;
  }
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("timed out");
    return r;
  }
  r.finished = p.exitStatus() == QProcess::NormalExit;
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The cmake that configured the build, so the test installs with the same one.
QString CmakeCommand() {
  QFile cache(kBuildDir + QStringLiteral("/CMakeCache.txt"));
  if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QString prefix = QStringLiteral("CMAKE_COMMAND:INTERNAL=");
    while (!cache.atEnd()) {
      const QString line = QString::fromUtf8(cache.readLine()).trimmed();
      if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
  }
  return QStringLiteral("cmake");
}

// Stand-ins for the cache tools: each appends "NAME ARGS" to log and exits
// with exitCode. Put first on PATH they show what the install ran.
class FakeCacheTools {
 public:
  explicit FakeCacheTools(int exitCode = 0) {
    for (const char* name : {"update-desktop-database", "update-mime-database", "gtk-update-icon-cache"}) {
      QFile f(dir.filePath(QLatin1String(name)));
      if (!f.open(QIODevice::WriteOnly)) continue;
      f.write(QStringLiteral("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '%1'\nexit %2\n")
                  .arg(log(), QString::number(exitCode))
                  .toUtf8());
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QString path() const { return dir.path(); }
  QString log() const { return dir.filePath(QStringLiteral("calls.log")); }

 private:
  QTemporaryDir dir;
};

Result Install(const QString& prefix, const QString& destdir, const QString& toolsFirst = {}) {
  QMap<QString, QString> env;
  if (!destdir.isEmpty()) env.insert(QStringLiteral("DESTDIR"), destdir);
  if (!toolsFirst.isEmpty())
    env.insert(QStringLiteral("PATH"), toolsFirst + QLatin1Char(':') + qEnvironmentVariable("PATH"));
  return RunProgram(CmakeCommand(), {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"),
                                     prefix},
                    env);
}

QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

bool HasJapanese(const QString& s) {
  static const QRegularExpression kana_or_kanji(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  return s.contains(kana_or_kanji);
}

// The [Desktop Entry] group as key -> value (localized keys keep their [ll]).
QMap<QString, QString> DesktopEntry(const QString& path) {
  QMap<QString, QString> keys;
  bool inGroup = false;
  for (const QString& raw : ReadText(path).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      inGroup = line == QStringLiteral("[Desktop Entry]");
      continue;
    }
    const int eq = line.indexOf(QLatin1Char('='));
    if (inGroup && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  return keys;
}

struct MimeDef {
  QStringList globs;
  QString comment;
  QString commentJa;
};

// The types a shared-mime-info package defines; empty if it is not one.
QMap<QString, MimeDef> MimePackage(const QString& path) {
  static const QString ns = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
  QMap<QString, MimeDef> types;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return types;
  QXmlStreamReader xml(&f);
  QString current;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.namespaceUri() != ns) return {};
    const auto name = xml.name();
    if (name == QLatin1String("mime-type")) {
      current = xml.attributes().value(QStringLiteral("type")).toString();
      types[current];
    } else if (name == QLatin1String("glob") && !current.isEmpty()) {
      types[current].globs << xml.attributes().value(QStringLiteral("pattern")).toString();
    } else if (name == QLatin1String("comment") && !current.isEmpty()) {
      const bool ja = xml.attributes().value(QStringLiteral("xml:lang")) == QLatin1String("ja");
      (ja ? types[current].commentJa : types[current].comment) = xml.readElementText();
    }
  }
  if (xml.hasError()) return {};
  return types;
}

// One staged install per test, the way a package build does it.
class StagedInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isValid());
    const Result r = Install(QStringLiteral("/usr/local"), stage.path(), tools.path());
    ASSERT_TRUE(r.finished && r.exitCode == 0) << "cmake --install failed:\n"
                                               << r.out.toStdString() << r.err.toStdString();
    root = stage.path() + QStringLiteral("/usr/local/");
  }
  FakeCacheTools tools;
  QTemporaryDir stage;
  QString root;
};

struct InstalledFile {
  const char* path;
  bool executable;
};

constexpr InstalledFile kInstalledFiles[] = {
    {"bin/kelmo-ruvo", true},
    {"bin/kelmo", true},
    {"share/applications/kelmo-ruvo.desktop", false},
    {"share/icons/hicolor/scalable/apps/kelmo-ruvo.svg", false},
    {"share/mime/packages/kelmo-ruvo.xml", false},
};

TEST_F(StagedInstall, PutsEveryFileInItsPlace) {
  for (const InstalledFile& f : kInstalledFiles) {
    const QFileInfo info(root + QLatin1String(f.path));
    EXPECT_TRUE(info.isFile()) << f.path << " not installed";
    EXPECT_GT(info.size(), 0) << f.path << " is empty";
    EXPECT_EQ(info.isExecutable(), f.executable) << f.path;
  }
}

TEST_F(StagedInstall, LeavesTheCachesToThePackage) {
  // Under DESTDIR the prefix is not this machine's: refreshing its caches would
  // touch the live system, and shipping them would clash with the system's own.
  EXPECT_FALSE(QFileInfo::exists(tools.log())) << "ran: " << ReadText(tools.log()).toStdString();
}

TEST_F(StagedInstall, DesktopEntryPassesTheValidator) {
  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate not installed";
  const Result r = RunProgram(validator, {root + QStringLiteral("share/applications/kelmo-ruvo.desktop")});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  // Hints are advice; errors and warnings are faults.
  const QString all = r.out + r.err;
  EXPECT_FALSE(all.contains(QStringLiteral("error:"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("warning:"))) << all.toStdString();
}

TEST_F(StagedInstall, DesktopEntryNamesWhatIsInstalled) {
  const QMap<QString, QString> e = DesktopEntry(root + QStringLiteral("share/applications/kelmo-ruvo.desktop"));
  ASSERT_FALSE(e.isEmpty()) << "no [Desktop Entry] group";
  EXPECT_EQ(e.value(QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(e.value(QStringLiteral("Terminal")), QStringLiteral("false"));

  // Exec starts an installed program and passes it the opened file.
  const QStringList exec = e.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_FALSE(exec.isEmpty());
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("bin/") + exec.first()).isExecutable())
      << "Exec names " << exec.first().toStdString() << ", which is not installed";
  EXPECT_TRUE(exec.contains(QStringLiteral("%f")) || exec.contains(QStringLiteral("%F")))
      << "Exec has no file field: a double-clicked .kel would not reach the editor";

  // Icon is a bare theme name that the hicolor theme holds.
  const QString icon = e.value(QStringLiteral("Icon"));
  EXPECT_FALSE(icon.contains(QLatin1Char('/')) || icon.contains(QLatin1Char('.'))) << icon.toStdString();
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("share/icons/hicolor/scalable/apps/") + icon +
                                QStringLiteral(".svg")))
      << "no icon named " << icon.toStdString();

  // Every type it opens is defined by the installed MIME package.
  const QMap<QString, MimeDef> defined = MimePackage(root + QStringLiteral("share/mime/packages/kelmo-ruvo.xml"));
  const QStringList types = e.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  EXPECT_TRUE(types.contains(kMimeType));
  for (const QString& t : types) EXPECT_TRUE(defined.contains(t)) << t.toStdString() << " is not defined";

  for (const char* key : {"Name", "Name[ja]", "Comment", "Comment[ja]"})
    EXPECT_FALSE(e.value(QLatin1String(key)).isEmpty()) << key << " missing";
  for (const char* key : {"Name[ja]", "Comment", "Comment[ja]"})
    EXPECT_TRUE(HasJapanese(e.value(QLatin1String(key)))) << key << " is not in Japanese";
}

TEST_F(StagedInstall, MimePackageClaimsKelFilesWithAJapaneseComment) {
  const QMap<QString, MimeDef> defined = MimePackage(root + QStringLiteral("share/mime/packages/kelmo-ruvo.xml"));
  ASSERT_TRUE(defined.contains(kMimeType)) << "not a MIME package defining " << kMimeType.toStdString();
  const MimeDef& d = defined[kMimeType];
  EXPECT_TRUE(d.globs.contains(QStringLiteral("*.kel"))) << d.globs.join(' ').toStdString();
  EXPECT_FALSE(d.comment.isEmpty());
  EXPECT_TRUE(HasJapanese(d.commentJa)) << "Japanese comment: " << d.commentJa.toStdString();
}

TEST_F(StagedInstall, IconIsASquareSvg) {
  QFile f(root + QStringLiteral("share/icons/hicolor/scalable/apps/kelmo-ruvo.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  ASSERT_EQ(xml.name(), QLatin1String("svg"));
  EXPECT_EQ(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
  const QStringList box = xml.attributes().value(QStringLiteral("viewBox")).toString().split(
      QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_EQ(box.size(), 4) << "no viewBox: the icon would not scale";
  EXPECT_EQ(box[2], box[3]) << "icon is not square";
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(StagedInstall, InstalledProgramsRun) {
  struct Case {
    const char* program;
    const char* version;
  };
  for (const Case c : {Case{"kelmo", "kelmo 1."}, Case{"kelmo-ruvo", "kelmo-ruvo 1."}}) {
    const Result r = RunProgram(root + QStringLiteral("bin/") + QLatin1String(c.program),
                         {QStringLiteral("--version")},
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    EXPECT_TRUE(r.finished && r.exitCode == 0) << c.program << ": " << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QLatin1String(c.version))) << c.program << ": " << r.out.toStdString();
  }
}

TEST(LiveInstall, RunsTheCacheToolsOnThePrefix) {
  FakeCacheTools tools;
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const Result r = Install(prefix.path(), QString(), tools.path());
  ASSERT_TRUE(r.finished && r.exitCode == 0) << r.out.toStdString() << r.err.toStdString();
  const QStringList calls = ReadText(tools.log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QString share = prefix.path() + QStringLiteral("/share/");
  EXPECT_TRUE(calls.contains(QStringLiteral("update-desktop-database -q ") + share + QStringLiteral("applications")))
      << calls.join('\n').toStdString();
  EXPECT_TRUE(calls.contains(QStringLiteral("update-mime-database ") + share + QStringLiteral("mime")))
      << calls.join('\n').toStdString();
  // No icon cache was there, so none is started.
  EXPECT_EQ(calls.size(), 2) << calls.join('\n').toStdString();
}

TEST(LiveInstall, RefreshesAnIconCacheThatIsThere) {
  FakeCacheTools tools;
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const QString hicolor = prefix.path() + QStringLiteral("/share/icons/hicolor");
  ASSERT_TRUE(QDir().mkpath(hicolor));
  QFile cache(hicolor + QStringLiteral("/icon-theme.cache"));
  ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
  cache.close();
  const Result r = Install(prefix.path(), QString(), tools.path());
  ASSERT_TRUE(r.finished && r.exitCode == 0) << r.err.toStdString();
  EXPECT_TRUE(ReadText(tools.log()).contains(QStringLiteral("gtk-update-icon-cache -q -t ") + hicolor))
      << ReadText(tools.log()).toStdString();
}

TEST(LiveInstall, AFailingCacheToolDoesNotFailTheInstall) {
  FakeCacheTools tools(1);
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const Result r = Install(prefix.path(), QString(), tools.path());
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(tools.log())) << "the tools were not run";
  EXPECT_TRUE(QFileInfo(prefix.path() + QStringLiteral("/bin/kelmo")).isExecutable());
}

TEST(LiveInstall, RefreshesTheMenuAndMimeCaches) {
  const bool mimeTool = !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty();
  const bool desktopTool = !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty();
  if (!mimeTool && !desktopTool) GTEST_SKIP() << "neither cache tool is installed";
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const Result r = Install(prefix.path(), QString());
  ASSERT_TRUE(r.finished && r.exitCode == 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("CMake Warning"))) << r.err.toStdString();
  const QString share = prefix.path() + QStringLiteral("/share/");
  if (mimeTool) {
    // The tool read our package and now maps *.kel to our type.
    EXPECT_TRUE(ReadText(share + QStringLiteral("mime/globs2"))
                    .contains(kMimeType + QStringLiteral(":*.kel")))
        << "globs2 has no *.kel";
    EXPECT_TRUE(HasJapanese(ReadText(share + QStringLiteral("mime/application/x-kelmo-ruvo-kel.xml"))));
  }
  if (desktopTool) {
    EXPECT_TRUE(ReadText(share + QStringLiteral("applications/mimeinfo.cache"))
                    .contains(kMimeType + QStringLiteral("=kelmo-ruvo.desktop;")))
        << "the editor is not offered for .kel files";
  }
}

// Command-line conventions: help on stdout with exit 0, usage errors on stderr with exit 2.
struct CommandCase {
  const char* program;
  QStringList args;
  int exitCode;
  bool onStdout;
  QStringList mentions;
};

TEST(CommandLine, FollowsTheUsualConventions) {
  const CommandCase cases[] = {
      {"kelmo", {QStringLiteral("--help")}, 0, true, {QStringLiteral("usage: kelmo"), QStringLiteral("braille")}},
      {"kelmo", {}, 2, false, {QStringLiteral("usage: kelmo")}},
      {"kelmo", {QStringLiteral("frobnicate")}, 2, false, {QStringLiteral("frobnicate"), QStringLiteral("usage: kelmo")}},
      {"kelmo", {QStringLiteral("--version")}, 0, true, {QStringLiteral("kelmo 1.")}},
      {"kelmo-ruvo", {QStringLiteral("--help")}, 0, true, {QStringLiteral("--settings"), QStringLiteral("FILE.kel")}},
      {"kelmo-ruvo", {QStringLiteral("--version")}, 0, true, {QStringLiteral("kelmo-ruvo 1.")}},
      {"kelmo-ruvo", {QStringLiteral("--frobnicate")}, 2, false, {QStringLiteral("frobnicate")}},
  };
  for (const CommandCase& c : cases) {
    const std::string what = std::string(c.program) + " " + c.args.join(' ').toStdString();
    const Result r = RunProgram(kBuildDir + QLatin1Char('/') + QLatin1String(c.program), c.args,
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    ASSERT_TRUE(r.finished) << what << ": " << r.err.toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << what;
    const QString& expected = c.onStdout ? r.out : r.err;
    const QString& other = c.onStdout ? r.err : r.out;
    for (const QString& m : c.mentions)
      EXPECT_TRUE(expected.contains(m)) << what << ": no '" << m.toStdString() << "' on "
                                        << (c.onStdout ? "stdout" : "stderr") << ":\n"
                                        << expected.toStdString();
    // The editor's Qt may print its own notices on stderr; stdout stays clean on errors.
    if (!c.onStdout || std::string(c.program) == "kelmo") {
      EXPECT_TRUE(other.isEmpty()) << what << ": unexpected output:\n" << other.toStdString();
    }
  }
}

}  // namespace
