// Installing: every file a desktop needs lands where the desktop looks for it,
// the pieces name each other correctly and pass their validators, binaries are
// stripped, the menu and MIME caches are refreshed for a live prefix only, the
// uninstall takes away exactly what the install put, and both programs answer
// their command lines the usual way.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <iterator>

namespace {

// The configured build tree, passed in by the build as a macro. Installs, uninstalls and the
// direct program runs all work from it, so everything must be built before these tests start.
const QString kBuildDir = QStringLiteral(KELMO_BINARY_DIR);
// The desktop entry, the MIME package, the metainfo and the generated caches are all checked
// against this one string. Renaming the type means changing it here and in each of those installed
// files.
const QString kMimeType = QStringLiteral("application/x-kelmo-ruvo-kel");
const QString kSgfMimeType = QStringLiteral("application/x-go-sgf");

// The defaults describe a program that never ran, so a caller testing finished and exitCode == 0
// fails without a special case. finished means a normal exit: after a crash, a timeout or a failed
// start it stays false.
struct Result {
  bool finished = false;
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs a program to its end and blocks meanwhile. It inherits this process's environment minus
// DESTDIR, with env laid on top. A failed start or a timeout comes back as finished == false with
// the reason in err, not as a test failure, so callers must check.
Result RunProgram(const QString& program, const QStringList& args,
                  const QMap<QString, QString>& env = {}, int timeoutMs = 60000) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  // A DESTDIR set around the test run itself would turn a live install into a staged one. It is
  // removed before env is applied, so a caller's own DESTDIR still gets through.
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
  // After the kill, the second wait lets the process end before p is destroyed. Output gathered up
  // to the timeout is dropped; err holds only the notice.
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("timed out");
    return r;
  }
  // The exit code means something only after a normal exit, which is why callers check finished
  // along with it.
  r.finished = p.exitStatus() == QProcess::NormalExit;
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The cmake that configured the build, so the test installs with the same one.
QString CmakeCommand() {
  // Scans the cache for one entry: a line CMAKE_COMMAND:INTERNAL=/opt/cmake/bin/cmake yields
  // /opt/cmake/bin/cmake. trimmed() takes off the newline that readLine() keeps, which would
  // otherwise become part of the program name.
  QFile cache(kBuildDir + QStringLiteral("/CMakeCache.txt"));
  if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QString prefix = QStringLiteral("CMAKE_COMMAND:INTERNAL=");
    while (!cache.atEnd()) {
      const QString line = QString::fromUtf8(cache.readLine()).trimmed();
      if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
  }
  // Reached when the cache cannot be opened or lacks the entry; cmake is then looked up on PATH.
  return QStringLiteral("cmake");
}

// Stand-ins for the cache tools: each appends "NAME ARGS" to log and exits
// with exitCode. Put first on PATH they show what the install ran.
class FakeCacheTools {
 public:
  // Writes one shell script per tool name. A test picks a non-zero exitCode to see how the install
  // copes with failing tools.
  explicit FakeCacheTools(int exitCode = 0) {
    for (const char* name : {"update-desktop-database", "update-mime-database", "gtk-update-icon-cache"}) {
      QFile f(dir.filePath(QLatin1String(name)));
      if (!f.open(QIODevice::WriteOnly)) continue;
      // Called as update-mime-database /tmp/p/share/mime, the script appends exactly that line to
      // the log, with the folder cut from its own name. The two-argument arg() fills both places
      // in one pass, so a percent sign in the log's path is not taken for a placeholder. The path
      // stands in single quotes, so it must not contain one.
      f.write(QStringLiteral("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '%1'\nexit %2\n")
                  .arg(log(), QString::number(exitCode))
                  .toUtf8());
      // Without the execute bit a PATH search would pass over the script and go on to a real tool
      // of the same name.
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QString path() const { return dir.path(); }
  QString log() const { return dir.filePath(QStringLiteral("calls.log")); }

 private:
  // Deletes the scripts and the log when the object goes, so it must outlive the install and every
  // reading of the log.
  QTemporaryDir dir;
};

// An empty argument leaves its variable out: no destdir means a live install, no toolsFirst means
// the machine's real cache tools are found.
QMap<QString, QString> InstallEnvironment(const QString& destdir, const QString& toolsFirst) {
  QMap<QString, QString> env;
  if (!destdir.isEmpty()) env.insert(QStringLiteral("DESTDIR"), destdir);
  // The folder goes in front of the old PATH instead of replacing it, since the scripts themselves
  // need basename and the install needs its usual programs. With /tmp/t and /usr/bin the result is
  // /tmp/t:/usr/bin.
  if (!toolsFirst.isEmpty())
    env.insert(QStringLiteral("PATH"), toolsFirst + QLatin1Char(':') + qEnvironmentVariable("PATH"));
  return env;
}

// What `make install` runs.
Result Install(const QString& prefix, const QString& destdir, const QString& toolsFirst = {}) {
  // --prefix overrides the prefix the build was configured with, and a DESTDIR is put in front of
  // it: /usr/local with /tmp/s installs under /tmp/s/usr/local. BinariesAreStripped depends on
  // --strip being passed here.
  return RunProgram(CmakeCommand(),
                    {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix,
                     QStringLiteral("--strip")},
                    InstallEnvironment(destdir, toolsFirst));
}

// What `make uninstall` runs.
Result Uninstall(const QString& prefix, const QString& destdir, const QString& toolsFirst = {}) {
  // The -D setting has to come before -P, because cmake defines only the variables given ahead of
  // the script. Prefix and destdir must match those of the install, or the script works on another
  // tree.
  return RunProgram(CmakeCommand(),
                    {QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + prefix, QStringLiteral("-P"),
                     kBuildDir + QStringLiteral("/kelmo-uninstall.cmake")},
                    InstallEnvironment(destdir, toolsFirst));
}

// Every file under dir, relative to it.
QStringList FilesUnder(const QString& dir) {
  QStringList files;
  // Hidden and System bring in dot files, dangling links and other special files, which a leftover
  // check would otherwise miss. Folders are not listed, so empty ones left behind do not count as
  // a difference.
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
  // The iterator promises no order; sorting makes the lists comparable as joined text.
  files.sort();
  return files;
}

// A file that cannot be opened reads as empty text. A check that some text is absent therefore
// also passes when the file is gone.
QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// True as soon as one character is hiragana or katakana (3040 to 30ff) or a common kanji (4e00 to
// 9fff). Mixed text such as "SGF 棋譜" counts as Japanese, plain "SGF" does not.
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
      // Each group header switches collecting on or off. Without this, the Name of a [Desktop
      // Action ...] group would overwrite the entry's own.
      inGroup = line == QStringLiteral("[Desktop Entry]");
      continue;
    }
    // Splits at the first equals sign only, so Exec=prog --mode=x %f keeps the value "prog
    // --mode=x %f". A line without a sign, or with nothing before it, is ignored; a repeated key
    // keeps its last value.
    const int eq = line.indexOf(QLatin1Char('='));
    if (inGroup && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  return keys;
}

// Texts are sorted by language into Japanese and everything else. In a package with many
// translations, comment holds the last one not marked ja, which need not be English.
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
  // An unreadable file gives the same empty map as a file of the wrong kind, so callers test for
  // the type they need.
  if (!f.open(QIODevice::ReadOnly)) return types;
  QXmlStreamReader xml(&f);
  QString current;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // One element from another namespace rejects the whole file, including types already
    // collected, so a file that merely resembles a MIME package does not pass.
    if (xml.namespaceUri() != ns) return {};
    const auto name = xml.name();
    if (name == QLatin1String("mime-type")) {
      // Stays set until the next mime-type element, so the glob and comment elements that follow
      // are credited to this type.
      current = xml.attributes().value(QStringLiteral("type")).toString();
      // The bare lookup inserts an empty definition, so a type without globs or comments still
      // counts as defined.
      types[current];
    } else if (name == QLatin1String("glob") && !current.isEmpty()) {
      types[current].globs << xml.attributes().value(QStringLiteral("pattern")).toString();
    } else if (name == QLatin1String("comment") && !current.isEmpty()) {
      // The attribute is looked up by its qualified name, prefix included. A comment without
      // xml:lang gives an empty value and goes to the plain text.
      const bool ja = xml.attributes().value(QStringLiteral("xml:lang")) == QLatin1String("ja");
      (ja ? types[current].commentJa : types[current].comment) = xml.readElementText();
    }
  }
  // Malformed XML also ends the loop above, so the types read up to the fault are thrown away
  // here.
  if (xml.hasError()) return {};
  return types;
}

// One staged install per test, the way a package build does it.
class StagedInstall : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so each body can take a complete
  // install for granted.
  void SetUp() override {
    ASSERT_TRUE(stage.isValid());
    const Result r = Install(QStringLiteral("/usr/local"), stage.path(), tools.path());
    ASSERT_TRUE(r.finished && r.exitCode == 0) << "cmake --install failed:\n"
                                               << r.out.toStdString() << r.err.toStdString();
    // The installed prefix as seen from outside the stage. It ends in a slash, so the relative
    // paths of kInstalledFiles can be appended directly.
    root = stage.path() + QStringLiteral("/usr/local/");
  }
  FakeCacheTools tools;
  QTemporaryDir stage;
  QString root;
};

// path is relative to the prefix, so one table serves the staged, live and Debian layouts.
struct InstalledFile {
  const char* path;
  bool executable;
};

// A newly installed file needs a row here: the Debian test compares the package's full contents
// with this table. That test also adds .gz to names ending in .1.
constexpr InstalledFile kInstalledFiles[] = {
    {"bin/kelmo-ruvo", true},
    {"bin/kelmo", true},
    {"share/applications/org.kelmoruvo.KelmoRuvo.desktop", false},
    {"share/icons/hicolor/scalable/apps/kelmo-ruvo.svg", false},
    {"share/mime/packages/kelmo-ruvo.xml", false},
    {"share/metainfo/org.kelmoruvo.KelmoRuvo.metainfo.xml", false},
    {"share/man/man1/kelmo-ruvo.1", false},
    {"share/man/man1/kelmo.1", false},
};

TEST_F(StagedInstall, PutsEveryFileInItsPlace) {
  for (const InstalledFile& f : kInstalledFiles) {
    const QFileInfo info(root + QLatin1String(f.path));
    EXPECT_TRUE(info.isFile()) << f.path << " not installed";
    EXPECT_GT(info.size(), 0) << f.path << " is empty";
    // Checked in both directions: a program without the execute bit fails, and so does a data file
    // that has it.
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
  const Result r = RunProgram(validator, {root + QStringLiteral("share/applications/org.kelmoruvo.KelmoRuvo.desktop")});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  // Hints are advice; errors and warnings are faults.
  const QString all = r.out + r.err;
  // Both streams are searched together, so it does not matter which one the validator prints to.
  EXPECT_FALSE(all.contains(QStringLiteral("error:"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("warning:"))) << all.toStdString();
}

TEST_F(StagedInstall, DesktopEntryNamesWhatIsInstalled) {
  const QMap<QString, QString> e = DesktopEntry(root + QStringLiteral("share/applications/org.kelmoruvo.KelmoRuvo.desktop"));
  ASSERT_FALSE(e.isEmpty()) << "no [Desktop Entry] group";
  EXPECT_EQ(e.value(QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(e.value(QStringLiteral("Terminal")), QStringLiteral("false"));

  // Exec starts an installed program and passes it the opened file.
  const QStringList exec = e.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Guards exec.first() below, which must not be called on an empty list.
  ASSERT_FALSE(exec.isEmpty());
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("bin/") + exec.first()).isExecutable())
      << "Exec names " << exec.first().toStdString() << ", which is not installed";
  // %f hands over a single file, %F a list; either one brings the opened file to the program.
  EXPECT_TRUE(exec.contains(QStringLiteral("%f")) || exec.contains(QStringLiteral("%F")))
      << "Exec has no file field: a double-clicked .kel would not reach the editor";

  // Icon is a bare theme name that the hicolor theme holds.
  const QString icon = e.value(QStringLiteral("Icon"));
  // A slash would make it a path, and a dot would mean a file extension was left on. The name must
  // also work with .svg appended in the next check.
  EXPECT_FALSE(icon.contains(QLatin1Char('/')) || icon.contains(QLatin1Char('.'))) << icon.toStdString();
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("share/icons/hicolor/scalable/apps/") + icon +
                                QStringLiteral(".svg")))
      << "no icon named " << icon.toStdString();

  // Every type it opens is defined: ours by the installed MIME package, SGF
  // by the desktop's shared-mime-info, so file managers offer the editor for both.
  QMap<QString, MimeDef> defined = MimePackage(root + QStringLiteral("share/mime/packages/kelmo-ruvo.xml"));
  const QMap<QString, MimeDef> shared = MimePackage(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"));
  // Needs shared-mime-info on the test machine, since the file is read from /usr/share and not
  // from the stage.
  ASSERT_TRUE(shared.contains(kSgfMimeType)) << "shared-mime-info no longer defines " << kSgfMimeType.toStdString();
  // Only the SGF type is taken over from the system's package. Any other type added to MimeType
  // must be defined by our own package, or the loop below reports it.
  defined.insert(kSgfMimeType, shared.value(kSgfMimeType));
  // The list customarily ends in a semicolon; skipping empty parts keeps that from adding a
  // nameless type.
  const QStringList types = e.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  EXPECT_TRUE(types.contains(kMimeType));
  EXPECT_TRUE(types.contains(kSgfMimeType));
  for (const QString& t : types) EXPECT_TRUE(defined.contains(t)) << t.toStdString() << " is not defined";

  // The plain keys are what a desktop in any other language shows: English
  // there, Japanese under [ja].
  const struct {
    const char* key;
    bool japanese;
  } texts[] = {{"Name", false},        {"Name[ja]", true},    {"GenericName", false},
               {"GenericName[ja]", true}, {"Comment", false}, {"Comment[ja]", true}};
  for (const auto& t : texts) {
    const QString value = e.value(QLatin1String(t.key));
    EXPECT_FALSE(value.isEmpty()) << t.key << " missing";
    // Compares both ways: Japanese under a plain key fails just as English under a [ja] key does.
    EXPECT_EQ(HasJapanese(value), t.japanese) << t.key << "=" << value.toStdString();
  }

  // One main category, so the menu lists the editor in one place only.
  constexpr const char* kMainCategories[] = {"AudioVideo", "Audio",   "Video",   "Development", "Education",
                                             "Game",       "Graphics", "Network", "Office",      "Science",
                                             "Settings",   "System",  "Utility"};
  const QStringList categories = e.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  int main = 0;
  // Counts whole list items, so BoardGame is not taken for Game. "Game;BoardGame;" gives 1,
  // "Game;Education;" gives 2, and a main category listed twice also gives 2.
  for (const char* c : kMainCategories) main += categories.count(QLatin1String(c));
  EXPECT_EQ(main, 1) << "Categories=" << categories.join(';').toStdString();
}

TEST_F(StagedInstall, BinariesAreStripped) {
  const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
  // A missing readelf fails the test instead of skipping it, so stripping cannot go unchecked
  // unnoticed.
  ASSERT_FALSE(readelf.isEmpty()) << "readelf (binutils) not installed";
  for (const char* program : {"kelmo-ruvo", "kelmo"}) {
    const Result r = RunProgram(readelf, {QStringLiteral("-S"), QStringLiteral("--wide"),
                                          root + QStringLiteral("bin/") + QLatin1String(program)});
    ASSERT_TRUE(r.finished && r.exitCode == 0) << program << ": " << r.err.toStdString();
    // Proves that a section table was really read. On empty output the checks for absent sections
    // below would all pass.
    ASSERT_TRUE(r.out.contains(QStringLiteral(".text"))) << program << ": no sections read";
    for (const char* section : {".symtab", ".debug_info", ".debug_line"})
      EXPECT_FALSE(r.out.contains(QLatin1String(section))) << program << " still has " << section;
  }
}

// man finds each page by name in the installed manual, formats it without a
// warning in an ASCII and a UTF-8 locale, and the page covers every option and
// verb the program's --help lists.
TEST_F(StagedInstall, ManPagesAreFoundFormatCleanlyAndCoverTheHelp) {
  const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
  ASSERT_FALSE(man.isEmpty()) << "man (man-db) not installed";
  // Must end in a letter, so "--help," in running text yields --help, without the comma.
  static const QRegularExpression kLongOption(QStringLiteral("--[a-z][a-z-]*[a-z]"));
  // The optional spaces must start the line, so "  kelmo foo FILE" yields foo, while a line
  // beginning "usage: kelmo" yields nothing.
  static const QRegularExpression kVerb(QStringLiteral("^\\s*kelmo ([a-z]+)"),
                                        QRegularExpression::MultilineOption);
  for (const char* program : {"kelmo-ruvo", "kelmo"}) {
    // The help comes from the build tree and the page from the stage. The offscreen platform lets
    // the editor start without a display.
    const Result help = RunProgram(kBuildDir + QLatin1Char('/') + QLatin1String(program), {QStringLiteral("--help")},
                                   {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    ASSERT_TRUE(help.finished && help.exitCode == 0) << program << " --help failed";
    for (const char* locale : {"C", "C.UTF-8"}) {
      // -M limits the search to the staged manual, so a page already installed on the machine
      // cannot answer. The width of 1000 keeps lines from being broken inside an option, cat
      // avoids waiting in a pager, and the empty MANOPT drops the user's own default options.
      const Result r = RunProgram(man, {QStringLiteral("--warnings"), QStringLiteral("-M"),
                                        root + QStringLiteral("share/man"), QLatin1String(program)},
                                  {{QStringLiteral("LC_ALL"), QLatin1String(locale)},
                                   {QStringLiteral("MANWIDTH"), QStringLiteral("1000")},
                                   {QStringLiteral("MANPAGER"), QStringLiteral("cat")},
                                   {QStringLiteral("MANOPT"), QString()}});
      ASSERT_TRUE(r.finished) << program << " " << locale;
      EXPECT_EQ(r.exitCode, 0) << program << " " << locale << ": " << r.err.toStdString();
      // Formatting warnings go to stderr and need not change the exit status, hence the separate
      // check.
      EXPECT_TRUE(r.err.isEmpty()) << program << " " << locale << ":\n" << r.err.toStdString();
      // The dash after the name matters: it keeps the page of kelmo-ruvo from passing as that of
      // kelmo.
      EXPECT_TRUE(r.out.contains(QStringLiteral("NAME\n       ") + QLatin1String(program) + QStringLiteral(" - ")))
          << program << " " << locale << ": no NAME line:\n" << r.out.left(300).toStdString();
      for (auto it = kLongOption.globalMatch(help.out); it.hasNext();) {
        const QString option = it.next().captured();
        EXPECT_TRUE(r.out.contains(option)) << program << "'s page lacks " << option.toStdString();
      }
      // Only kelmo takes verbs; the editor's page is done once its options are checked.
      if (QLatin1String(program) != QLatin1String("kelmo")) continue;
      for (auto it = kVerb.globalMatch(help.out); it.hasNext();) {
        const QString verb = it.next().captured(1);
        if (verb == QLatin1String("VERB")) continue;
        // The word boundary keeps a longer verb from vouching for a shorter one: "kelmo foobar"
        // does not satisfy foo.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*kelmo ") + verb + QStringLiteral("\\b"),
                                       QRegularExpression::MultilineOption)
                        .match(r.out)
                        .hasMatch())
            << "the synopsis lacks kelmo " << verb.toStdString();
      }
    }
  }
}

// The software centre's entry: valid offline and naming what is installed.
TEST_F(StagedInstall, MetainfoPassesAppstreamAndNamesTheInstalledFiles) {
  const QString metainfo = root + QStringLiteral("share/metainfo/org.kelmoruvo.KelmoRuvo.metainfo.xml");
  const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
  ASSERT_FALSE(appstreamcli.isEmpty()) << "appstreamcli (appstream) not installed";
  // --no-net leaves out the checks that fetch links, so the result does not depend on a
  // connection.
  const Result r = RunProgram(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                             QStringLiteral("--no-net"), metainfo});
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  // Warnings and errors of the pedantic run are faults; its one pedantic note
  // (the component id's capitals, as in org.gnome.TextEditor) is not.
  EXPECT_FALSE(QRegularExpression(QStringLiteral("^[WE]: "), QRegularExpression::MultilineOption)
                   .match(r.out + r.err)
                   .hasMatch())
      << r.out.toStdString() << r.err.toStdString();

  QFile f(metainfo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  QString id;
  QStringList launchables, binaries, mediatypes;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("id")) id = xml.readElementText();
    else if (name == QLatin1String("launchable")) launchables << xml.readElementText();
    else if (name == QLatin1String("binary")) binaries << xml.readElementText();
    else if (name == QLatin1String("mediatype")) mediatypes << xml.readElementText();
  }
  // A parse error ends the loop early with lists only partly filled, so it has to be ruled out
  // before they are compared.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(QFileInfo(metainfo).fileName(), id + QStringLiteral(".metainfo.xml"));
  // Joining the list checks number and content at once: a second launchable would lengthen the
  // text and fail.
  EXPECT_EQ(launchables.join(QLatin1Char(' ')).toStdString(), "org.kelmoruvo.KelmoRuvo.desktop");
  for (const QString& l : launchables)
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("share/applications/") + l)) << l.toStdString();
  // Checked before the loop, which would pass without a word on an empty list.
  EXPECT_EQ(binaries.size(), 2);
  for (const QString& b : binaries)
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("bin/") + b).isExecutable()) << b.toStdString();
  // The order counts too: our own type first, then SGF.
  EXPECT_EQ(mediatypes.join(QLatin1Char(' ')), kMimeType + QLatin1Char(' ') + kSgfMimeType);
  // The desktop entry is named after the component, as AppStream asks.
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("share/applications/") + id + QStringLiteral(".desktop")));
}

TEST_F(StagedInstall, UninstallRemovesWhatTheInstallPutAndNothingElse) {
  const QStringList installed = FilesUnder(stage.path());
  // At least, not exactly: files beyond the table are allowed here, and the comparison after the
  // uninstall shows whether those went as well.
  ASSERT_GE(installed.size(), static_cast<int>(std::size(kInstalledFiles)));
  // Another program's entry in the same folder stays.
  const QString foreign = root + QStringLiteral("share/applications/other.desktop");
  QFile f(foreign);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  // Uses the same prefix and stage as SetUp, so it acts on the tree that was just listed.
  const Result r = Uninstall(QStringLiteral("/usr/local"), stage.path(), tools.path());
  ASSERT_TRUE(r.finished && r.exitCode == 0) << r.out.toStdString() << r.err.toStdString();
  // Lists the whole stage, not just the prefix, so a file installed elsewhere and left behind
  // would show up too.
  EXPECT_EQ(FilesUnder(stage.path()).join(QLatin1Char(' ')).toStdString(),
            "usr/local/share/applications/other.desktop")
      << "installed: " << installed.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(QFileInfo::exists(tools.log())) << "ran: " << ReadText(tools.log()).toStdString();

  // A second run finds nothing to remove and is no failure.
  const Result again = Uninstall(QStringLiteral("/usr/local"), stage.path(), tools.path());
  EXPECT_TRUE(again.finished && again.exitCode == 0) << again.err.toStdString();
}

TEST_F(StagedInstall, MimePackageClaimsKelFilesWithAJapaneseComment) {
  const QMap<QString, MimeDef> defined = MimePackage(root + QStringLiteral("share/mime/packages/kelmo-ruvo.xml"));
  ASSERT_TRUE(defined.contains(kMimeType)) << "not a MIME package defining " << kMimeType.toStdString();
  // On a const map, operator[] returns a copy, and the reference keeps that copy alive to the end
  // of the test. The assertion above ensures it is not just an empty default.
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
  // For "0 0 64 64" this gives four parts, the third being the width and the fourth the height.
  // They are compared as text, so 64 and 64.0 would count as different.
  const QStringList box = xml.attributes().value(QStringLiteral("viewBox")).toString().split(
      QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_EQ(box.size(), 4) << "no viewBox: the icon would not scale";
  EXPECT_EQ(box[2], box[3]) << "icon is not square";
  while (!xml.atEnd()) xml.readNext();
  // The checks above looked only at the root element; reading on to the end shows that the rest is
  // well-formed XML as well.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_F(StagedInstall, InstalledProgramsRun) {
  struct Case {
    const char* program;
    const char* version;
  };
  // The dot after the 1 fixes the major version: "kelmo 1.10.0" passes, "kelmo 10.0" does not.
  for (const Case c : {Case{"kelmo", "kelmo 1."}, Case{"kelmo-ruvo", "kelmo-ruvo 1."}}) {
    // Runs the stripped copies from the stage, so they must start from a folder other than the
    // /usr/local they were installed for.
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
  // The empty destdir makes this a live install, which is what brings the cache tools into play.
  const Result r = Install(prefix.path(), QString(), tools.path());
  ASSERT_TRUE(r.finished && r.exitCode == 0) << r.out.toStdString() << r.err.toStdString();
  const QStringList calls = ReadText(tools.log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QString share = prefix.path() + QStringLiteral("/share/");
  // Compares whole log lines, so the options and the folder must match exactly. The order of the
  // calls is left open.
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
  // Shows that the failing tools were really called; without it, an install that skipped them
  // would pass as well.
  EXPECT_TRUE(QFileInfo::exists(tools.log())) << "the tools were not run";
  EXPECT_TRUE(QFileInfo(prefix.path() + QStringLiteral("/bin/kelmo")).isExecutable());
}

TEST(LiveInstall, UninstallRefreshesTheCachesAndTheTypeIsGone) {
  const bool mimeTool = !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty();
  if (!mimeTool) GTEST_SKIP() << "update-mime-database not installed";
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const Result in = Install(prefix.path(), QString());
  ASSERT_TRUE(in.finished && in.exitCode == 0) << in.err.toStdString();
  const QString globs = prefix.path() + QStringLiteral("/share/mime/globs2");
  // Lines in globs2 have the form weight:type:pattern, such as
  // 50:application/x-kelmo-ruvo-kel:*.kel. The pattern must be there first, or its absence after
  // the uninstall would prove nothing.
  ASSERT_TRUE(ReadText(globs).contains(QStringLiteral(":*.kel")));

  const Result out = Uninstall(prefix.path(), QString());
  ASSERT_TRUE(out.finished && out.exitCode == 0) << out.out.toStdString() << out.err.toStdString();
  EXPECT_FALSE(out.err.contains(QStringLiteral("CMake Warning"))) << out.err.toStdString();
  // Goes through the table instead of expecting an empty prefix, because the cache files the tools
  // generated may remain.
  for (const InstalledFile& f : kInstalledFiles)
    EXPECT_FALSE(QFileInfo::exists(prefix.path() + QLatin1Char('/') + QLatin1String(f.path))) << f.path;
  EXPECT_FALSE(ReadText(globs).contains(QStringLiteral(":*.kel"))) << "*.kel still claimed after the uninstall";
}

TEST(LiveInstall, RefreshesTheMenuAndMimeCaches) {
  const bool mimeTool = !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty();
  const bool desktopTool = !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty();
  // One tool is enough to go on; each half below runs only if its own tool is present.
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
    // update-mime-database writes one such file per type; the Japanese comment must have survived
    // the trip from the package.
    EXPECT_TRUE(HasJapanese(ReadText(share + QStringLiteral("mime/application/x-kelmo-ruvo-kel.xml"))));
  }
  if (desktopTool) {
    // The prefix is new and holds a single desktop entry, so ours comes directly after the equals
    // sign.
    EXPECT_TRUE(ReadText(share + QStringLiteral("applications/mimeinfo.cache"))
                    .contains(kMimeType + QStringLiteral("=org.kelmoruvo.KelmoRuvo.desktop;")))
        << "the editor is not offered for .kel files";
  }
}

// Command-line conventions: help on stdout with exit 0, usage errors on stderr with exit 2.
struct CommandCase {
  // One run of a program from the build tree with the outcome expected of it.
  const char* program;
  QStringList args;
  int exitCode;
  // Selects the stream that must carry the mentions; the other stream is the one that may have to
  // stay empty.
  bool onStdout;
  // Pieces of text that must each occur in the chosen stream, in any order.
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
    // Runs the build tree's copy, so these cases need no install.
    const Result r = RunProgram(kBuildDir + QLatin1Char('/') + QLatin1String(c.program), c.args,
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                          // kelmo's messages follow the locale; these are the English ones
                          {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
    ASSERT_TRUE(r.finished) << what << ": " << r.err.toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << what;
    // For kelmo without arguments, expected is stderr with the usage line and other is stdout,
    // which must be empty.
    const QString& expected = c.onStdout ? r.out : r.err;
    const QString& other = c.onStdout ? r.err : r.out;
    for (const QString& m : c.mentions)
      EXPECT_TRUE(expected.contains(m)) << what << ": no '" << m.toStdString() << "' on "
                                        << (c.onStdout ? "stdout" : "stderr") << ":\n"
                                        << expected.toStdString();
    // The editor's Qt may print its own notices on stderr; stdout stays clean on errors.
    if (!c.onStdout || std::string(c.program) == "kelmo") {
      // Applies to every usage error and to all runs of kelmo. Only the editor's successful runs
      // may write to the second stream.
      EXPECT_TRUE(other.isEmpty()) << what << ": unexpected output:\n" << other.toStdString();
    }
  }
}

}  // namespace

// The Debian package: built from the tree by `make deb`'s script, accepted by
// lintian with no error or warning, holding what `make install PREFIX=/usr`
// installs and the two files every Debian package carries, and its programs run.
TEST(DebianPackage, BuildsCleanAndHoldsWhatTheInstallPuts) {
  for (const char* tool : {"dpkg-buildpackage", "dh", "lintian", "dpkg-deb"})
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
      GTEST_SKIP() << tool << " not installed (scripts/install-deps installs it)";
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  // Twenty minutes, or 1,200,000 ms, in place of the usual 60,000, because the script runs a whole
  // package build.
  const Result built = RunProgram(QStringLiteral(KELMO_SOURCE_DIR "/scripts/build-deb"), {out.path()}, {},
                                  20 * 60 * 1000);
  // Only the last 4000 characters of each stream are shown, where a long build log usually names
  // its failure.
  ASSERT_TRUE(built.finished && built.exitCode == 0) << built.out.right(4000).toStdString()
                                                     << built.err.right(4000).toStdString();
  // The underscore ends the package name in a .deb file name, so a companion such as
  // kelmo-ruvo-dbgsym_1.0_amd64.deb is not matched.
  const QStringList debs =
      QDir(out.path()).entryList({QStringLiteral("kelmo-ruvo_*.deb")}, QDir::Files);
  // Exactly one match is required, which also makes debs.first() below valid.
  ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
  const QString deb = out.filePath(debs.first());

  const QString unpacked = out.filePath(QStringLiteral("root"));
  // Testing exitCode alone is enough here: it stays -1 when dpkg-deb does not start or times out.
  ASSERT_TRUE(RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked}).exitCode == 0);
  const QStringList packaged = FilesUnder(unpacked);

  QStringList expected;
  for (const InstalledFile& f : kInstalledFiles) {
    QString path = QStringLiteral("usr/") + QLatin1String(f.path);
    // So share/man/man1/kelmo.1 becomes usr/share/man/man1/kelmo.1.gz.
    if (path.endsWith(QStringLiteral(".1"))) path += QStringLiteral(".gz");  // dh compresses man pages
    expected << path;
  }
  expected << QStringLiteral("usr/share/doc/kelmo-ruvo/changelog.Debian.gz")
           << QStringLiteral("usr/share/doc/kelmo-ruvo/copyright")
           << QStringLiteral("usr/share/lintian/overrides/kelmo-ruvo");
  // FilesUnder returns its list sorted, so this one needs the same order before the two are
  // compared as text.
  expected.sort();
  // A full comparison: a file missing from the package fails, and so does one that is not
  // expected.
  EXPECT_EQ(packaged.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());

  // The package is only unpacked, not installed, so the program runs with the libraries this
  // machine already has.
  const Result version = RunProgram(unpacked + QStringLiteral("/usr/bin/kelmo"), {QStringLiteral("--version")});
  EXPECT_TRUE(version.finished && version.exitCode == 0) << version.err.toStdString();
  // Names the full version, unlike the other version checks, so it has to be changed with each new
  // release.
  EXPECT_TRUE(version.out.startsWith(QStringLiteral("kelmo 1.10.0"))) << version.out.toStdString();

  // The fields a package manager resolves: MeCab and its dictionary are opened
  // at run time, so no library link names them; the package must.
  const Result control = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends"),
                                                                 QStringLiteral("Recommends")});
  for (const char* dependency : {"libmecab2", "mecab-ipadic-utf8", "fonts-ipafont-gothic", "fonts-motoya-l-maruberi",
                                 "qt6-translations-l10n", "libqt6widgets6", "libc-l10n"})
    EXPECT_TRUE(control.out.contains(QLatin1String(dependency))) << dependency << " missing from\n"
                                                                 << control.out.toStdString();
}
