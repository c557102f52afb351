// The settings layers: the file beside the program and the one in the
// configuration folder, which are read and which one the close writes, with
// the real main window reading and writing them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/main_window.h"
#include "platform/settings_location.h"
#include "io/settings_file.h"
#include "support/scripted_dialogs.h"

namespace kelmo {
namespace {

enum class Layer { None, Writable, ReadOnly };

class SettingsLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("program")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
  }
  void TearDown() override {
    for (const QString& f : {Beside(), InConfig()})
      QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
  }
  QString Beside() const { return dir.filePath(QStringLiteral("program/Kelmo_Ruvo_110_Shokika.ini")); }
  QString InConfig() const { return dir.filePath(QStringLiteral("config/Kelmo_Ruvo_110_Shokika.ini")); }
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
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
  }

  QTemporaryDir dir;
};

TEST_F(SettingsLayersTest, BothAreReadTheFoldersOverTheProgramsAndTheTopWritableOneIsWritten) {
  struct Case {
    const char* what;
    Layer beside, config;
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
    TearDown();
    QFile::remove(Beside());
    QFile::remove(InConfig());
    Put(Beside(), c.beside, "1 2 3 ");
    Put(InConfig(), c.config, "4 5 6 ");
    const SettingsFiles files = LayeredSettingsFiles(Beside(), InConfig());
    QStringList read;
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
    std::fflush(stderr);
    saved_ = dup(2);
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedStderr() {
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
  Put(InConfig(), Layer::Writable, "1 2 3 ");  // the user changed the black stones only
  {
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;
    MainWindow main(d, s, dialogs, LayeredSettingsFiles(Beside(), InConfig()));
    EXPECT_EQ(s.Colors.Black, (Rgb{1, 2, 3})) << "the user's file over the defaults";
    EXPECT_EQ(s.InkFontSize, 18) << "what the user's file lacks comes from the defaults";
    s.PrintScaleWhole = 150;
    main.show();
    EXPECT_TRUE(main.close());
  }
  EXPECT_EQ(Text(Beside()), administrators) << "the defaults stay as they are";
  Settings next;
  ASSERT_TRUE(ReadSettingsFile(InConfig().toStdString(), next));
  EXPECT_EQ(next.PrintScaleWhole, 150);
  EXPECT_EQ(next.InkFontSize, 18);
}

TEST_F(SettingsLayersTest, AFailedWriteIsSilentInTheWindowAndPrintedOnStderr) {
  // A plain file where the folder should be: nothing can be written there.
  Put(dir.filePath(QStringLiteral("blocked")), Layer::Writable, "x");
  const QString path = dir.filePath(QStringLiteral("blocked/Kelmo_Ruvo_110_Shokika.ini"));
  const QString log = dir.filePath(QStringLiteral("stderr.txt"));
  {
    Diagram d;
    Settings s;
    ScriptedDialogs dialogs;  // fails the test on any message box
    MainWindow main(d, s, dialogs, path);
    main.show();
    CapturedStderr capture(log);
    EXPECT_TRUE(main.close()) << "the program still ends";
    EXPECT_TRUE(dialogs.messages.isEmpty());
  }
  const std::string printed = Text(log);
  EXPECT_NE(printed.find("settings file"), std::string::npos) << printed;
  EXPECT_NE(printed.find(QFile::encodeName(path).toStdString()), std::string::npos) << printed;
}

}  // namespace
}  // namespace kelmo
