#include "io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

namespace kelmo {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and says whether the close succeeded (it can report a
  // delayed write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string LinkTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // dangling: the link itself is replaced
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// Like mkstemp, but created with 0666 so that the umask applies as it does to
// a plain fopen; mkstemp's fixed 0600 would leave no race-free way to learn
// the umask for a new file.
int CreateUniqueFile(const std::string& prefix, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    name = prefix + suffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool KeepMode(int fd, const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // no progress and no errno: the device is full
      errno = ENOSPC;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

ReadStatus Fail(ReadStatus status, int code, int* error) {
  if (error) *error = code;
  return status;
}

// Reads fd to its end, or fails with EFBIG once more than limit bytes came.
ReadStatus ReadAll(int fd, std::string& contents, std::size_t limit, int* error) {
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(ReadStatus::CannotOpen, errno, error);
    if (n == 0) break;
    if (data.size() + static_cast<std::size_t>(n) > limit)
      return Fail(ReadStatus::TooLarge, EFBIG, error);
    data.append(buf, static_cast<std::size_t>(n));
  }
  contents = std::move(data);
  return ReadStatus::Ok;
}

}  // namespace

std::string SystemReason(int error) { return std::strerror(error); }

ReadStatus ReadWholeFile(const std::string& path, std::string& contents, std::size_t limit,
                         int* error) {
  if (path == "-") return ReadAll(STDIN_FILENO, contents, limit, error);
  // Non-blocking, so that opening a FIFO with no writer returns at once; the
  // type check below refuses it before anything is read.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return Fail(ReadStatus::CannotOpen, errno, error);
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return Fail(ReadStatus::CannotOpen, errno, error);
  if (S_ISDIR(st.st_mode)) return Fail(ReadStatus::NotAFile, EISDIR, error);
  if (!S_ISREG(st.st_mode)) return Fail(ReadStatus::NotAFile, EINVAL, error);
  if (static_cast<unsigned long long>(st.st_size) > limit)
    return Fail(ReadStatus::TooLarge, EFBIG, error);
  return ReadAll(file.get(), contents, limit, error);
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error) {
  // The first failing step's errno is the reason reported.
  const auto failed = [error](int code) {
    if (error) *error = code;
    return false;
  };
  const std::string target = LinkTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = target.substr(0, slash == std::string::npos ? 0 : slash + 1);
  std::string temp;
  FileDescriptor file(CreateUniqueFile(folder + ".kelmo-", temp));
  if (file.get() < 0) return failed(errno);
  const bool written = KeepMode(file.get(), target) && WriteAll(file.get(), contents) &&
                       ::fsync(file.get()) == 0;
  const int writeError = errno;
  const bool closed = file.Close();
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int code = !written ? (writeError ? writeError : EIO) : errno;
    ::unlink(temp.c_str());
    return failed(code);
  }
  return true;
}

}  // namespace kelmo
