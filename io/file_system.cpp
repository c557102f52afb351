#include "io/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace kelmo {
namespace {

class SystemCalls final : public FileSystem {
 public:
  int Lstat(const std::string& path, struct stat& st) override { return ::lstat(path.c_str(), &st); }
  int Stat(const std::string& path, struct stat& st) override { return ::stat(path.c_str(), &st); }
  int Fstat(int fd, struct stat& st) override { return ::fstat(fd, &st); }
  int ReadLink(const std::string& path, std::string& target) override {
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return -1;
    if (static_cast<std::size_t>(n) == sizeof buffer) {
      errno = ENAMETOOLONG;
      return -1;
    }
    target.assign(buffer, static_cast<std::size_t>(n));
    return 0;
  }
  std::string RealPath(const std::string& path) override {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::string();
    std::string resolved(real);
    std::free(real);
    return resolved;
  }
  bool MayWrite(const std::string& path) override {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  }
  uid_t EffectiveUser() override { return ::geteuid(); }
  int Open(const std::string& path, int flags, mode_t mode) override {
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
  }
  int OpenUnnamed(const std::string& folder, mode_t mode) override {
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  }
  int LinkUnnamed(int fd, const std::string& path) override {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return -1;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override { return ::write(fd, data, size); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Flock(int fd, int operation) override {
    int r;
    do r = ::flock(fd, operation);
    while (r != 0 && errno == EINTR);
    return r;
  }
  int SetBlocking(int fd) override {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags < 0 ? -1 : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str());
  }
  int Unlink(const std::string& path) override { return ::unlink(path.c_str()); }
  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
  }
  bool ProcessEnded(pid_t pid) override { return ::kill(pid, 0) != 0 && errno == ESRCH; }
  pid_t ProcessId() override { return ::getpid(); }
  unsigned RandomBits(int attempt) override {
    // From the kernel's pool where it answers; else from the clock and the
    // attempt, unique enough with O_EXCL behind it. Never throws, as
    // std::random_device may where no entropy source can be opened.
    unsigned value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value)) return value;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<unsigned>(now.tv_nsec) ^ (static_cast<unsigned>(attempt) * 2654435761u);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemCalls system;
  return system;
}

}  // namespace kelmo
