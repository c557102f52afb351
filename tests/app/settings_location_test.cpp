// The settings layers: the file beside the program and the one in the
// configuration folder, which are read and which one the close writes, with
// the real main window reading and writing them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/main_window.h"
#include "platform/settings_location.h"
#include "io/settings_file.h"
#include "support/scripted_dialogs.h"

namespace kelmo {
namespace {

// Lays out settings files in a temporary folder and checks which of them are read, in what order,
// and which one is written. Put creates a layer, optionally read-only; a MainWindow then reads the
// files when it is constructed and writes when it is closed, and Text or ReadSettingsFile shows
// what ended up on disk. The later tests cover a write that fails, a second process writing while
// the window is open, and a file that cannot be read. Each test has its own folder, but tests that
// loop over cases reuse the same two paths.
enum class Layer { None, Writable, ReadOnly };

class SettingsLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Opening a QFile for writing does not create missing folders, so both must exist before Put
    // is used.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("program")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
  }
  // Gives write permission back so that a read-only file does not hinder its removal or a later
  // Put. For a file that does not exist setPermissions just returns false, which is ignored.
  void TearDown() override {
    for (const QString& f : {Beside(), InConfig()})
      QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
  }
  QString Beside() const { return dir.filePath(QStringLiteral("program/Kelmo_Ruvo_110_Shokika.ini")); }
  QString InConfig() const { return dir.filePath(QStringLiteral("config/Kelmo_Ruvo_110_Shokika.ini")); }
  // None leaves the path untouched, so a file from an earlier case has to be removed by the
  // caller. Otherwise the text replaces the old contents, and the read-only permission comes last
  // because the file could not be opened for writing after it.
  void Put(const QString& path, Layer layer, const std::string& text) {
    if (layer == Layer::None) return;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.close();
    if (layer == Layer::ReadOnly) {
      ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
  }
  std::string Text(const QString& path) const {
    QFile f(path);
    // The marker tells a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
  }

  QTemporaryDir dir;
};

TEST_F(SettingsLayersTest, BothAreReadTheFoldersOverTheProgramsAndTheTopWritableOneIsWritten) {
  struct Case {
    const char* what;
    Layer beside, config;
    // Only the portable copy on its own sets writeBeside: the file beside the program is written
    // when it is writable and the configuration folder has none. In the other rows the
    // configuration file is the target, even when it does not exist yet.
    bool readBeside, readConfig, writeBeside;
  } cases[] = {
      {"no file yet", Layer::None, Layer::None, false, false, false},
      {"a portable copy", Layer::Writable, Layer::None, true, false, true},
      {"an administrator's defaults", Layer::ReadOnly, Layer::None, true, false, false},
      {"defaults and the user's own file", Layer::ReadOnly, Layer::Writable, true, true, false},
      {"a portable copy under the user's own file", Layer::Writable, Layer::Writable, true, true, false},
      {"the user's own file alone", Layer::None, Layer::Writable, false, true, false},
  };
  for (const Case& c : cases) {
    // Called by hand between cases, since the framework runs it only once, after the whole test.
    TearDown();
    QFile::remove(Beside());
    QFile::remove(InConfig());
    Put(Beside(), c.beside, "1 2 3 ");
    Put(InConfig(), c.config, "4 5 6 ");
    const SettingsFiles files = LayeredSettingsFiles(Beside(), InConfig());
    QStringList read;
    // The order is part of the check: the file beside the program comes first, so that the
    // configuration file is laid over it.
    if (c.readBeside) read << Beside();
    if (c.readConfig) read << InConfig();
    EXPECT_EQ(files.read, read) << c.what;
    EXPECT_EQ(files.write, c.writeBeside ? Beside() : InConfig()) << c.what;
  }
}

// stderr into a file while it lives, for what the program prints there.
class CapturedStderr {
 public:
  explicit CapturedStderr(const QString& path) {
    // Text still buffered belongs to the old stderr and must leave before descriptor 2 changes.
    std::fflush(stderr);
    saved_ = dup(2);
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 2 now refers to the log by itself, so fd can be closed; saved_ keeps the old
    // target for the destructor.
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedStderr() {
    // Flushed before the old target is restored, or buffered text would miss the log.
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

TEST_F(SettingsLayersTest, TheWindowReadsTheLayersAndKeepsTheDefaultsFileAsItIs) {
  Settings defaults;
  defaults.InkFontSize = 18;
  defaults.Colors.Black = {9, 9, 9};
  const std::string administrators = FormatSettingsText(defaults);
  Put(Beside(), Layer::ReadOnly, administrators);
  // These three numbers cover the black stones alone, so Black must come out as {1, 2, 3} instead
  // of {9, 9, 9}, while the font size of 18 has to come through from the layer beneath.
  Put(InConfig(), Layer::Writable, "1 2 3 ");  // the user changed the black stones only
  {
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;
    MainWindow main(d, s, dialogs, LayeredSettingsFiles(Beside(), InConfig()));
    EXPECT_EQ(s.Colors.Black, (Rgb{1, 2, 3})) << "the user's file over the defaults";
    EXPECT_EQ(s.InkFontSize, 18) << "what the user's file lacks comes from the defaults";
    // Gives the close a change to write, which has to go to the user's file because the other is
    // read-only.
    s.PrintScaleWhole = 150;
    main.show();
    EXPECT_TRUE(main.close());
  }
  EXPECT_EQ(Text(Beside()), administrators) << "the defaults stay as they are";
  Settings next;
  ASSERT_TRUE(ReadSettingsFile(InConfig().toStdString(), next));
  EXPECT_EQ(next.PrintScaleWhole, 150);
  // The user's file is read here without the defaults beneath it, so the inherited 18 must have
  // been written into it as well.
  EXPECT_EQ(next.InkFontSize, 18);
}

TEST_F(SettingsLayersTest, AFailedWriteIsSilentInTheWindowAndPrintedOnStderr) {
  // A plain file where the folder should be: nothing can be written there.
  Put(dir.filePath(QStringLiteral("blocked")), Layer::Writable, "x");
  // The path runs through a plain file, so it can be neither opened nor created.
  const QString path = dir.filePath(QStringLiteral("blocked/Kelmo_Ruvo_110_Shokika.ini"));
  const QString log = dir.filePath(QStringLiteral("stderr.txt"));
  {
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;  // fails the test on any message box
    MainWindow main(d, s, dialogs, path);
    main.show();
    // Starts just before the close, so the log has nothing from building or showing the window.
    // Being declared after main, it is also destroyed first, which flushes the log before it is
    // read below.
    CapturedStderr capture(log);
    EXPECT_TRUE(main.close()) << "the program still ends";
    EXPECT_TRUE(dialogs.messages.isEmpty());
  }
  const std::string printed = Text(log);
  EXPECT_NE(printed.find("settings file"), std::string::npos) << printed;
  EXPECT_NE(printed.find(QFile::encodeName(path).toStdString()), std::string::npos) << printed;
}

// kelmo register --write while the editor is open: a real second process
// stores its values, and the editor's close keeps them, laying over them
// only what the editor's session changed.
TEST_F(SettingsLayersTest, TheCloseKeepsWhatAnotherProgramStoredMeanwhile) {
  const struct {
    const char* what;
    std::function<void(Settings&)> change;
  } cases[] = {
      {"nothing changed in the editor", [](Settings&) {}},
      {"the ink font changed in the editor", [](Settings& s) { s.InkFontSize = 14; }},
  };
  for (const auto& c : cases) {
    // Starts each case from default settings again, without what register stored in the previous
    // one.
    Put(InConfig(), Layer::Writable, FormatSettingsText(Settings()));
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;
    // The window must read the file before the second process runs; only then does it hold
    // outdated values that its close could write back.
    MainWindow main(d, s, dialogs, InConfig());
    QProcess kelmo;
    kelmo.start(QStringLiteral(KELMO_BINARY_DIR "/kelmo"),
                {"register", "--top-left", "2.5,3.3", "--bottom-right", "2.6,3.4", "--dpi", "600", "--write",
                 "--settings", InConfig()});
    ASSERT_TRUE(kelmo.waitForFinished(30000)) << c.what;
    ASSERT_EQ(kelmo.exitCode(), 0) << c.what << kelmo.readAllStandardError().toStdString();
    Settings registered;
    ASSERT_TRUE(ReadSettingsFile(InConfig().toStdString(), registered));
    // A scale of 100 and a fraction of 0 gives 100 * 100 + 0 = 10000. If register left it there,
    // the comparison at the end could not show whether its values survived.
    ASSERT_NE(registered.PrintScaleWhole * 100 + registered.PrintScaleFraction, 10000) << "register stored nothing";
    c.change(s);
    main.show();
    EXPECT_TRUE(main.close()) << c.what;
    Settings after;
    ASSERT_TRUE(ReadSettingsFile(InConfig().toStdString(), after));
    // The expected result is what register stored with the editor's own change on top. With no
    // change it is exactly the registered file, so a close that wrote its older values would fail.
    Settings expected = registered;
    c.change(expected);
    EXPECT_EQ(FormatSettingsText(after), FormatSettingsText(expected)) << c.what;
  }
}

// A settings file that cannot be used is said once, in a message, and kept
// as NAME.broken before the close writes over it; with nothing to write it
// stays where it is.
TEST_F(SettingsLayersTest, ABrokenFileIsSaidOnceAndSetAsideBeforeItIsWrittenOver) {
  // The fourth number is 2 to the power of 31, one more than a signed 32-bit integer can hold.
  const std::string broken = "0 0 0 2147483648 1 2 ";
  const QString setAside = InConfig() + QStringLiteral(".broken");
  for (const bool changed : {false, true}) {
    QFile::remove(setAside);
    Put(InConfig(), Layer::Writable, broken);
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;
    // The answer has to be queued before the window exists, because the message comes while it is
    // being constructed.
    dialogs.AnswerMessage(Reply::Ok);
    MainWindow main(d, s, dialogs, InConfig());
    ASSERT_EQ(dialogs.messages.size(), 1) << changed;
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("設定ファイルを読み込めませんでした。"))) << changed;
    EXPECT_TRUE(dialogs.messages[0].contains(InConfig())) << changed;
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Kelmo_Ruvo_110_Shokika.ini.broken"))) << changed;
    // Only this pass gives the close something to write, and so a reason to set the old file
    // aside.
    if (changed) s.InkFontSize = 12;
    main.show();
    EXPECT_TRUE(main.close());
    EXPECT_EQ(dialogs.messages.size(), 1) << "said once";
    if (!changed) {
      EXPECT_EQ(Text(InConfig()), broken) << "nothing to write: left as it is";
      EXPECT_FALSE(QFile::exists(setAside));
      continue;
    }
    EXPECT_EQ(Text(setAside), broken) << "the old bytes kept";
    const std::string now = Text(InConfig());
    // The replacement has to be a sound file in its own right, not the broken text with one value
    // altered.
    EXPECT_EQ(FindSettingsFault(now), SettingsFault::None) << now;
    Settings after;
    ASSERT_TRUE(ReadSettingsFile(InConfig().toStdString(), after));
    EXPECT_EQ(after.InkFontSize, 12);
  }
}

}  // namespace
}  // namespace kelmo
