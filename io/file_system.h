// The system calls behind every file this program writes, as one interface:
// the real system for the programs, a simulated file system for the fuzz
// target that makes every call fail in turn. Each call returns and sets
// errno as the system call of its name does.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kelmo {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int Lstat(const std::string& path, struct stat& st) = 0;
  virtual int Stat(const std::string& path, struct stat& st) = 0;
  virtual int Fstat(int fd, struct stat& st) = 0;
  // A symbolic link's target into target: 0, or -1 with errno.
  virtual int ReadLink(const std::string& path, std::string& target) = 0;
  // The path with every symbolic link resolved, or "" with errno.
  virtual std::string RealPath(const std::string& path) = 0;
  // Whether the effective user may write path (faccessat AT_EACCESS).
  virtual bool MayWrite(const std::string& path) = 0;
  virtual uid_t EffectiveUser() = 0;

  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  // A file without a name in folder (O_TMPFILE); -1 with errno, EOPNOTSUPP
  // or EISDIR where the file system has none.
  virtual int OpenUnnamed(const std::string& folder, mode_t mode) = 0;
  // Gives an unnamed file the name path (linkat); -1 with errno.
  virtual int LinkUnnamed(int fd, const std::string& path) = 0;
  virtual ssize_t Write(int fd, const char* data, std::size_t size) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Flock(int fd, int operation) = 0;
  // Clears O_NONBLOCK (fcntl F_SETFL).
  virtual int SetBlocking(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;

  // The names in folder (may be empty when it cannot be read).
  virtual std::vector<std::string> List(const std::string& folder) = 0;
  // Whether the process pid has ended (not merely: not ours to signal).
  virtual bool ProcessEnded(pid_t pid) = 0;
  virtual pid_t ProcessId() = 0;
  // Random bits for temporary names.
  virtual unsigned RandomBits(int attempt) = 0;
};

// The real system.
FileSystem& SystemFileSystem();

}  // namespace kelmo
