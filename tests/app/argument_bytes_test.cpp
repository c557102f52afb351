// A file named on the editor's command line keeps the bytes of its name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <string>
#include <vector>

#include "app/argument_bytes.h"

namespace kelmo {
namespace {

std::string WorkingFolder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

TEST(FileArgumentBytes, GivesBackTheBytesOfTheArgument) {
  const std::string here = WorkingFolder();
  struct Case {
    const char* what;
    std::vector<const char*> argv;
    std::string text;  // what Qt decoded, as UTF-8
    std::string expected;
  } cases[] = {
      {"Shift_JIS, absolute", {"kelmo-ruvo", "/tmp/\x96\xe2\x91\xe8.kel"}, "", "/tmp/\x96\xe2\x91\xe8.kel"},
      {"Latin-1 after an option", {"kelmo-ruvo", "--settings", "s.ini", "caf\xe9.kel"}, "",
       here + "/caf\xe9.kel"},
      {"UTF-8, relative", {"kelmo-ruvo", "d/\xe5\x95\x8f.kel"}, "", here + "/d/\xe5\x95\x8f.kel"},
      {"text not among the arguments", {"kelmo-ruvo", "x.kel"}, "/tmp/y.kel", "/tmp/y.kel"},
  };
  for (const Case& c : cases) {
    const QString text = c.text.empty() ? QString::fromLocal8Bit(c.argv.back())
                                        : QString::fromStdString(c.text);
    EXPECT_EQ(FileArgumentBytes(static_cast<int>(c.argv.size()), c.argv.data(), text), c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace kelmo
