#include "app/argument_bytes.h"

#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <vector>

namespace kelmo {
namespace {

std::string WorkingFolder() {
  std::vector<char> buffer(4096);
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

std::string FileArgumentBytes(int argc, const char* const* argv, const QString& text) {
  std::string bytes = QFile::encodeName(text).toStdString();
  for (int i = 1; i < argc; ++i)
    if (QString::fromLocal8Bit(argv[i]) == text) {
      bytes = argv[i];
      break;
    }
  if (bytes.empty() || bytes.front() == '/') return bytes;
  const std::string folder = WorkingFolder();
  return folder.empty() ? bytes : folder + "/" + bytes;
}

}  // namespace kelmo
