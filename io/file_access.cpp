#include "io/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Temporary files are named ".kelmo-<pid>-<8 hex digits>": hidden, ours, and
// stale once the process that made them is gone.
constexpr std::string_view kTempPrefix = ".kelmo-";

std::string TempPrefix(const std::string& folder) {
  return folder + std::string(kTempPrefix) + std::to_string(::getpid()) + "-";
}

// The process id in one of our temporary names, or 0 for any other name.
pid_t TempOwner(std::string_view name) {
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return 0;
  name.remove_prefix(kTempPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9) return 0;
  const std::string_view digits = name.substr(0, dash), suffix = name.substr(dash + 1);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  if (suffix.size() != 8 || !std::all_of(suffix.begin(), suffix.end(), isHex) ||
      !std::all_of(digits.begin(), digits.end(), isDigit))
    return 0;
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

// A save killed between naming its temporary file and the rename leaves it
// behind; the next save in that folder takes it away.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = TempOwner(entry->d_name);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // still running (or not ours to ask)
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// From the kernel's pool where it answers; else from the clock and the
// attempt, unique enough with O_EXCL behind it. Never throws, as
// std::random_device may where no entropy source can be opened.
std::string RandomSuffix(int attempt) {
  unsigned value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    value = static_cast<unsigned>(now.tv_nsec) ^ (static_cast<unsigned>(attempt) * 2654435761u);
  }
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", value);
  return suffix;
}

// The next of a batch's names: counted on from a random start, so that a
// thousand files cost no thousand calls for randomness.
std::string CountedSuffix(unsigned& next) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", next++);
  return suffix;
}

// Like mkstemp, but created with 0666 so that the umask applies as it does to
// a plain fopen; mkstemp's fixed 0600 would leave no race-free way to learn
// the umask for a new file. With counter, the names are counted on from it.
int CreateUniqueFile(const std::string& prefix, std::string& name, unsigned* counter = nullptr) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + (counter ? CountedSuffix(*counter) : RandomSuffix(attempt));
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives a finished file made with O_TMPFILE a temporary name, so that it can
// be renamed over the target. Until then a killed save leaves nothing.
bool LinkUnnamedFile(int fd, const std::string& prefix, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + RandomSuffix(attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0))
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Renaming over a file needs only the folder's write permission, and root
// passes every access check: a file without any write bit would be replaced
// regardless. Its bits are what the user set to keep it, so they decide.
bool MayReplace(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return true;
  // A folder cannot be renamed over: found out only at the rename, it would
  // stop a batch halfway.
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!S_ISREG(st.st_mode)) return true;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
      ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    errno = EACCES;
    return false;
  }
  return true;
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

enum class Temporary { Unnamed, Named };

// One attempt at writing contents into a temporary file in folder and
// renaming it over target. On failure nothing of it stays and errno says why;
// unsupported is set when an unnamed file is not to be had here (no O_TMPFILE
// on this file system, no way to link it), so that a named one can be tried.
bool ReplaceThrough(Temporary kind, const std::string& folder, const std::string& target,
                    std::string_view contents, bool& unsupported) {
  const bool unnamed = kind == Temporary::Unnamed;
  unsupported = false;
  const std::string prefix = TempPrefix(folder);
  std::string temp;
  FileDescriptor file(unnamed ? ::open(folder.empty() ? "." : folder.c_str(),
                                       O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                              : CreateUniqueFile(prefix, temp));
  if (file.get() < 0) {
    unsupported = unnamed;
    return false;
  }
  if (!KeepMode(file.get(), target) || !WriteAll(file.get(), contents) ||
      ::fsync(file.get()) != 0) {
    const int code = errno ? errno : EIO;
    if (!unnamed) ::unlink(temp.c_str());
    errno = code;
    return false;
  }
  if (unnamed && !LinkUnnamedFile(file.get(), prefix, temp)) {
    unsupported = true;
    return false;
  }
  if (!file.Close() || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    errno = code;
    return false;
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
  const std::string target = LinkTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = target.substr(0, slash == std::string::npos ? 0 : slash + 1);
  const auto failed = [error] {
    if (error) *error = errno ? errno : EIO;
    return false;
  };
  if (!MayReplace(target)) return failed();
  RemoveStaleTemporaries(folder);
  bool unsupported = false;
  errno = 0;
  if (ReplaceThrough(Temporary::Unnamed, folder, target, contents, unsupported)) return true;
  if (!unsupported) return failed();
  errno = 0;
  return ReplaceThrough(Temporary::Named, folder, target, contents, unsupported) || failed();
}

AtomicFileBatch::~AtomicFileBatch() {
  for (const Pending& p : pending_) ::unlink(p.temp.c_str());
}

bool AtomicFileBatch::Add(const std::string& path, std::string_view contents, int* error) {
  // One lstat answers for a target that is not there yet, as in a folder of
  // new files: no link to follow, nothing to refuse or to keep.
  struct stat st;
  const bool absent = ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
  const std::string target = absent ? path : LinkTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = target.substr(0, slash == std::string::npos ? 0 : slash + 1);
  const auto failed = [error] {
    if (error) *error = errno ? errno : EIO;
    return false;
  };
  errno = 0;
  if (!absent && !MayReplace(target)) return failed();
  if (std::find(cleanedFolders_.begin(), cleanedFolders_.end(), folder) == cleanedFolders_.end()) {
    RemoveStaleTemporaries(folder);
    cleanedFolders_.push_back(folder);
  }
  if (folder != prefixFolder_ || prefix_.empty()) {
    prefixFolder_ = folder;
    prefix_ = TempPrefix(folder);
    const std::string start = RandomSuffix(0);
    nextSuffix_ = static_cast<unsigned>(std::strtoul(start.c_str(), nullptr, 16));
  }
  std::string temp;
  FileDescriptor file(CreateUniqueFile(prefix_, temp, &nextSuffix_));
  if (file.get() < 0) return failed();
  if ((!absent && !KeepMode(file.get(), target)) || !WriteAll(file.get(), contents) || !file.Close()) {
    const int code = errno ? errno : EIO;
    ::unlink(temp.c_str());
    errno = code;
    return failed();
  }
  pending_.push_back({temp, target});
  return true;
}

std::vector<int> AtomicFileBatch::Commit() {
  std::vector<int> results(pending_.size(), 0);
  // One sync per folder the temporaries are in covers their file systems;
  // if any fails, nothing is renamed.
  std::vector<std::string> synced;
  int syncError = 0;
  for (const Pending& p : pending_) {
    const std::size_t slash = p.temp.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : p.temp.substr(0, slash + 1);
    if (syncError != 0 || std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::syncfs(dir.get()) != 0) syncError = errno ? errno : EIO;
    synced.push_back(folder);
  }
  if (syncError != 0) std::fill(results.begin(), results.end(), syncError);
  for (std::size_t k = 0; k < pending_.size(); ++k) {
    if (results[k] == 0 && ::rename(pending_[k].temp.c_str(), pending_[k].target.c_str()) != 0)
      results[k] = errno ? errno : EIO;
    if (results[k] != 0) ::unlink(pending_[k].temp.c_str());
  }
  pending_.clear();
  return results;
}

}  // namespace kelmo
