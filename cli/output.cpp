#include "cli/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "io/file_access.h"

namespace kelmo::cli {
namespace {

// stat of the file, or of the descriptor for "-".
bool Identify(const std::string& path, int descriptor, struct stat& st) {
  return path == "-" ? ::fstat(descriptor, &st) == 0 : ::stat(path.c_str(), &st) == 0;
}

// errno when it names the failure, else a generic I/O error (stdio need not
// set it, e.g. for an error flag left from an earlier write).
int LastError() { return errno ? errno : EIO; }

}  // namespace

bool WriteStandardOutput(std::string_view bytes, int& error) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
    return true;
  error = LastError();
  return false;
}

bool WriteOutput(const std::string& path, std::string_view bytes, int& error) {
  if (path == "-") return WriteStandardOutput(bytes, error);
  return WriteFileAtomically(path, bytes, &error);
}

bool WriteStreamedOutput(const std::string& path, const ContentProducer& produce, int& error) {
  return WriteStreamAtomically(path, produce, &error);
}

bool CloseStandardOutput(int& error) {
  errno = 0;
  const bool earlierError = std::ferror(stdout) != 0;
  if (std::fclose(stdout) == 0 && !earlierError) return true;
  error = LastError();
  return false;
}

bool SameFile(const std::string& input, const std::string& output) {
  struct stat in, out;
  // Only a regular file is lost by being written over; a terminal or a pipe
  // on both ends is no harm.
  return Identify(input, STDIN_FILENO, in) && Identify(output, STDOUT_FILENO, out) &&
         S_ISREG(out.st_mode) && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

}  // namespace kelmo::cli
