#include "io/file_access.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unordered_set>
#include <utility>

#include "io/temporaries_in_flight.h"

namespace kelmo {
namespace {

class FileDescriptor {
 public:
  FileDescriptor(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) fs_.Close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and says whether the close succeeded (it can report a
  // delayed write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fs_.Close(fd) == 0;
  }

 private:
  FileSystem& fs_;
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string::npos ? 0 : slash + 1);
}

std::string OpenableFolder(const std::string& folder) { return folder.empty() ? "." : folder; }

// Where a write to a path goes, found before anything is written.
struct Destination {
  enum Kind { New, Replace, InPlace } kind = New;
  std::string target;  // the file renamed over, or the path written in place
};

// A symbolic link in a sticky folder anyone may write is followed only when
// this user or the folder's owner owns it, as the kernel's protected_symlinks
// rule has it: anyone else there could point it at a file of ours.
bool MayFollow(FileSystem& fs, const std::string& link, const struct stat& linkStat) {
  struct stat folder;
  if (fs.Stat(OpenableFolder(FolderOf(link)), folder) != 0) return false;  // cannot tell: not followed
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  const uid_t user = fs.EffectiveUser();
  return !shared || linkStat.st_uid == user || linkStat.st_uid == folder.st_uid;
}

// Checks every link of a chain at path. The chain is walked as far as its
// targets are names in the file system; /proc/self/fd/1 leads to "pipe:[N]",
// which only the kernel can follow.
bool LinksMayBeFollowed(FileSystem& fs, std::string path, struct stat st) {
  for (int hop = 0; S_ISLNK(st.st_mode); ++hop) {
    if (hop == 40) {
      errno = ELOOP;
      return false;
    }
    if (!MayFollow(fs, path, st)) {
      errno = EACCES;
      return false;
    }
    std::string next;
    if (fs.ReadLink(path, next) != 0) return false;
    if (next.empty()) return true;
    path = next[0] == '/' ? next : FolderOf(path) + next;
    if (fs.Lstat(path, st) != 0) return true;
  }
  return true;
}

// Renaming over a file needs only the folder's write permission, and root
// passes every access check: a file without any write bit would be replaced
// regardless. Its bits are what the user set to keep it, so they decide.
bool MayReplace(FileSystem& fs, const std::string& target, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !fs.MayWrite(target)) {
    errno = EACCES;
    return false;
  }
  return true;
}

bool Resolve(FileSystem& fs, const std::string& path, Destination& out) {
  struct stat own;
  if (fs.Lstat(path, own) != 0) {
    if (errno != ENOENT) return false;
    out = {Destination::New, path};
    return true;
  }
  const bool link = S_ISLNK(own.st_mode);
  if (link && !LinksMayBeFollowed(fs, path, own)) return false;
  struct stat st = own;
  if (link && fs.Stat(path, st) != 0) return false;  // ENOENT: it leads nowhere
  if (S_ISDIR(st.st_mode)) {
    // A folder cannot be renamed over: found out only at the rename, it
    // would stop a batch halfway.
    errno = EISDIR;
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    out = {Destination::InPlace, path};
    return true;
  }
  std::string target = path;
  if (link) {
    target = fs.RealPath(path);
    if (target.empty()) return false;
  }
  if (!MayReplace(fs, target, st)) return false;
  out = {Destination::Replace, target};
  return true;
}

// Temporary files are named ".kelmo-<pid>-<8 hex digits>": hidden, ours, and
// stale once the process that made them is gone.
constexpr std::string_view kTempPrefix = ".kelmo-";

std::string TempPrefix(FileSystem& fs, const std::string& folder) {
  return folder + std::string(kTempPrefix) + std::to_string(fs.ProcessId()) + "-";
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
// behind; the next save in that folder takes it away. The folder's other
// names (none when it cannot be read).
std::vector<std::string> RemoveStaleTemporaries(FileSystem& fs, const std::string& folder) {
  std::vector<std::string> names = fs.List(OpenableFolder(folder));
  const auto stale = [&](const std::string& name) {
    const pid_t owner = TempOwner(name);
    return owner > 0 && owner != fs.ProcessId() && fs.ProcessEnded(owner) && fs.Unlink(folder + name) == 0;
  };
  names.erase(std::remove_if(names.begin(), names.end(), stale), names.end());
  return names;
}

std::string Suffix(unsigned bits) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", bits);
  return suffix;
}

// A temporary file's name and its slot in the table of temporaries in flight.
struct TempName {
  std::string path;
  std::size_t slot = TemporaryFileTable::kNotHeld;
};

// The name is remembered before the call makes it, forgotten again when the
// call fails; false when it failed for another reason than the name.
template <typename Make>
bool MadeUnderName(TempName& name, std::string path, Make&& make) {
  name.path = std::move(path);
  name.slot = TemporariesInFlight().Remember(name.path);
  if (make(name.path)) return true;
  const int code = errno;
  TemporariesInFlight().Forget(name.slot);
  name = {};
  errno = code;
  return false;
}

// Like mkstemp, but created with 0666 so that the umask applies as it does to
// a plain fopen; mkstemp's fixed 0600 would leave no race-free way to learn
// the umask for a new file.
// The first attempt takes firstBits when given (a batch counts its names
// up from one random start), every other one the system's random bits.
int CreateUniqueFile(FileSystem& fs, const std::string& prefix, TempName& name,
                     const unsigned* firstBits = nullptr) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = -1;
    const unsigned bits = attempt == 0 && firstBits ? *firstBits : fs.RandomBits(attempt);
    if (MadeUnderName(name, prefix + Suffix(bits), [&](const std::string& path) {
          fd = fs.Open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
          return fd >= 0;
        }))
      return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives a finished file made with O_TMPFILE a temporary name, so that it can
// be renamed over the target. Until then a killed save leaves nothing.
bool LinkUnnamedFile(FileSystem& fs, int fd, const std::string& prefix, TempName& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (MadeUnderName(name, prefix + Suffix(fs.RandomBits(attempt)),
                      [&](const std::string& path) { return fs.LinkUnnamed(fd, path) == 0; }))
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

void RemoveTemporary(FileSystem& fs, const std::string& path, std::size_t slot) {
  const int code = errno;
  fs.Unlink(path);
  TemporariesInFlight().Forget(slot);
  errno = code;
}

// The replaced file's owner and group where this user may give them (root
// always; anyone else their own group), then its permission bits: chown
// clears the set-id bits, so the mode comes last.
bool KeepOwnerAndMode(FileSystem& fs, int fd, const struct stat& old) {
  struct stat now;
  if (fs.Fstat(fd, now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      fs.Fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
    fs.Fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // failing that, the file is simply ours
  return fs.Fchmod(fd, old.st_mode & 07777) == 0;
}

bool WriteAll(FileSystem& fs, int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = fs.Write(fd, data.data(), data.size());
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

// A rename is on the disk once its folder is: without this sync a crash can
// bring back the old file after a save reported success. Some file systems
// cannot sync a folder (EINVAL); the rename itself has happened either way.
void SyncFolder(FileSystem& fs, const std::string& folder) {
  FileDescriptor dir(fs, fs.Open(OpenableFolder(folder), O_RDONLY | O_DIRECTORY, 0));
  if (dir.get() >= 0) fs.Fsync(dir.get());
}

// The advisory lock on the file a rename replaces, held from before the
// last check until after the rename. A lock on a file that was replaced
// while we waited guards nothing: then the new one is locked instead. A lock
// held for longer than any of our saves takes is someone else's business,
// not a reason to hang: after ten seconds the save fails (EWOULDBLOCK).
class TargetLock {
 public:
  TargetLock(FileSystem& fs, const std::string& target) : fs_(fs) {
    constexpr int kLockWaitMs = 10000, kPollMs = 5;
    for (int waited = 0, reopened = 0; reopened < 100; ++reopened) {
      fd_ = fs.Open(target, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0);
      if (fd_ < 0) return;  // gone, or not ours to read: nothing to guard
      if (fs.Fstat(fd_, held_) != 0) break;
      int locked;
      while ((locked = fs.Flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EWOULDBLOCK &&
             waited < kLockWaitMs) {
        ::usleep(kPollMs * 1000);
        waited += kPollMs;
      }
      if (locked != 0 && errno == EWOULDBLOCK) {
        timedOut_ = true;
        break;
      }
      // Locks the file system cannot take (ENOLCK) only leave the save as
      // it was before locks.
      struct stat current;
      if (locked != 0 || fs.Stat(target, current) != 0 ||
          (current.st_dev == held_.st_dev && current.st_ino == held_.st_ino)) {
        if (locked == 0) fs.Fstat(fd_, held_);
        return;
      }
      fs.Close(fd_);
    }
    if (fd_ >= 0) fs.Close(fd_);
    fd_ = -1;
  }
  TargetLock(const TargetLock&) = delete;
  TargetLock& operator=(const TargetLock&) = delete;
  ~TargetLock() {
    if (fd_ >= 0) fs_.Close(fd_);  // the close releases the lock
  }
  // Whether another holder kept the lock for too long.
  bool TimedOut() const { return timedOut_; }
  // The locked file's state, or nothing when there is none.
  const struct stat* File() const { return fd_ >= 0 ? &held_ : nullptr; }

 private:
  FileSystem& fs_;
  int fd_ = -1;
  bool timedOut_ = false;
  struct stat held_ {};
};

enum class Temporary { Unnamed, Named };

// Runs produce with a writer into fd: false with errno set, the failed
// write's or ECANCELED when produce gave up on its own.
bool Produce(FileSystem& fs, int fd, const ContentProducer& produce) {
  int writeError = 0;
  const ContentWriter write = [&](std::string_view piece) {
    if (writeError == 0 && WriteAll(fs, fd, piece)) return true;
    if (writeError == 0) writeError = errno ? errno : EIO;
    return false;
  };
  if (produce(write)) return true;
  errno = writeError ? writeError : ECANCELED;
  return false;
}

// One attempt at writing contents into a temporary file in folder and
// renaming it over target. On failure nothing of it stays and errno says why;
// unsupported is set when an unnamed file is not to be had here (no O_TMPFILE
// on this file system, no way to link it), so that a named one can be tried.
bool ReplaceThrough(FileSystem& fs, Temporary kind, const std::string& target,
                    const ContentProducer& produce, const std::function<bool()>& stillToReplace,
                    bool& unsupported) {
  const bool unnamed = kind == Temporary::Unnamed;
  unsupported = false;
  const std::string folder = FolderOf(target);
  const std::string prefix = TempPrefix(fs, folder);
  TempName temp;
  FileDescriptor file(fs, unnamed ? fs.OpenUnnamed(OpenableFolder(folder), 0666)
                                  : CreateUniqueFile(fs, prefix, temp));
  if (file.get() < 0) {
    unsupported = unnamed;
    return false;
  }
  const auto failed = [&] {
    if (errno == 0) errno = EIO;
    if (!temp.path.empty()) RemoveTemporary(fs, temp.path, temp.slot);
    return false;
  };
  const TargetLock lock(fs, target);
  if (lock.TimedOut()) {
    errno = EWOULDBLOCK;
    return failed();
  }
  struct stat old;
  const bool replacing = lock.File() ? (old = *lock.File(), true) : fs.Stat(target, old) == 0;
  if ((replacing && !KeepOwnerAndMode(fs, file.get(), old)) || !Produce(fs, file.get(), produce) ||
      fs.Fsync(file.get()) != 0)
    return failed();
  if (unnamed && !LinkUnnamedFile(fs, file.get(), prefix, temp)) {
    unsupported = true;
    return false;
  }
  if (!file.Close()) return failed();
  if (stillToReplace && !stillToReplace()) {
    errno = ECANCELED;
    return failed();
  }
  if (fs.Rename(temp.path, target) != 0) return failed();
  TemporariesInFlight().Forget(temp.slot);
  SyncFolder(fs, folder);
  return true;
}

// A device, a FIFO or a socket takes the bytes as they are; there is no
// file to replace and nothing to sync.
// A FIFO without a reader would hold a plain open forever, and a window
// that saved into one with it: the open waits for a reader as long as a lock
// is waited for, then fails (ENXIO). Once open, writes block as usual.
int OpenInPlace(FileSystem& fs, const std::string& path) {
  struct stat st;
  const bool fifo = fs.Stat(path, st) == 0 && S_ISFIFO(st.st_mode);
  constexpr int kWaitMs = 10000, kPollMs = 5;
  for (int waited = 0;; waited += kPollMs) {
    const int fd = fs.Open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK, 0);
    if (fd >= 0) {
      if (fs.SetBlocking(fd) == 0) return fd;
      const int code = errno;
      fs.Close(fd);
      errno = code;
      return -1;
    }
    if (!fifo || errno != ENXIO || waited >= kWaitMs) return -1;
    ::usleep(kPollMs * 1000);
  }
}

bool WriteInPlace(FileSystem& fs, const std::string& path, const ContentProducer& produce) {
  FileDescriptor out(fs, OpenInPlace(fs, path));
  if (out.get() < 0) return false;
  struct stat st;
  if (fs.Fstat(out.get(), st) != 0) return false;
  if (S_ISREG(st.st_mode)) {  // put there since we looked: not ours to overwrite in place
    errno = EAGAIN;
    return false;
  }
  return Produce(fs, out.get(), produce) && out.Close();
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

namespace {

// False, with the system's reason (EIO when it gave none) in *error.
bool FailedWithErrno(int* error) {
  if (error) *error = errno ? errno : EIO;
  return false;
}

}  // namespace

// The target at path replaced by (or a device given) what produce makes;
// repeatable when produce may be run a second time (contents already in
// memory): an unnamed temporary file found unlinkable once written would
// need them again, so contents made as they are written go to a named one.
bool WriteProduced(FileSystem& fs, const std::string& path, const ContentProducer& produce,
                   bool repeatable, int* error, const std::function<bool()>& stillToReplace) {
  const auto failed = [error] { return FailedWithErrno(error); };
  errno = 0;
  Destination to;
  if (!Resolve(fs, path, to)) return failed();
  if (to.kind == Destination::InPlace) return WriteInPlace(fs, to.target, produce) || failed();
  RemoveStaleTemporaries(fs, FolderOf(to.target));
  bool unsupported = false;
  errno = 0;
  if (repeatable) {
    if (ReplaceThrough(fs, Temporary::Unnamed, to.target, produce, stillToReplace, unsupported)) return true;
    if (!unsupported) return failed();
    errno = 0;
  }
  return ReplaceThrough(fs, Temporary::Named, to.target, produce, stillToReplace, unsupported) ||
         failed();
}

}  // namespace

std::string SystemReason(int error) { return std::strerror(error); }

ReadStatus ReadWholeFile(const std::string& path, std::string& contents, std::size_t limit,
                         int* error) {
  if (path == "-") return ReadAll(STDIN_FILENO, contents, limit, error);
  // Non-blocking, so that opening a FIFO with no writer returns at once; the
  // type check below refuses it before anything is read.
  FileDescriptor file(SystemFileSystem(), ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return Fail(ReadStatus::CannotOpen, errno, error);
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return Fail(ReadStatus::CannotOpen, errno, error);
  if (S_ISDIR(st.st_mode)) return Fail(ReadStatus::NotAFile, EISDIR, error);
  if (!S_ISREG(st.st_mode)) return Fail(ReadStatus::NotAFile, EINVAL, error);
  if (static_cast<unsigned long long>(st.st_size) > limit)
    return Fail(ReadStatus::TooLarge, EFBIG, error);
  return ReadAll(file.get(), contents, limit, error);
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error,
                         const std::function<bool()>& stillToReplace) {
  return WriteFileAtomically(SystemFileSystem(), path, contents, error, stillToReplace);
}

bool WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view contents,
                         int* error, const std::function<bool()>& stillToReplace) {
  return WriteProduced(fs, path, [&](const ContentWriter& write) { return write(contents); }, true, error,
                       stillToReplace);
}

bool WriteStreamAtomically(const std::string& path, const ContentProducer& produce, int* error) {
  return WriteProduced(SystemFileSystem(), path, produce, false, error, {});
}

AtomicFileBatch::~AtomicFileBatch() {
  if (syncing_.joinable()) syncing_.join();
  for (const Pending& p : pending_)
    if (!p.temp.empty()) RemoveTemporary(SystemFileSystem(), p.temp, p.tempSlot);
}

AtomicFileBatch::Folder& AtomicFileBatch::Looked(FileSystem& fs, const std::string& folder) {
  auto known = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == folder; });
  if (known != folders_.end()) return *known;
  std::vector<std::string> names = RemoveStaleTemporaries(fs, folder);
  return *folders_.insert(folders_.end(), {folder, TempPrefix(fs, folder),
                                           std::unordered_set<std::string>(names.begin(), names.end())});
}

bool AtomicFileBatch::Add(const std::string& path, std::string_view contents, int* error) {
  FileSystem& fs = SystemFileSystem();
  const auto failed = [error] { return FailedWithErrno(error); };
  errno = 0;
  // A name its folder did not hold when the batch first looked there needs
  // no look of its own: the rename takes it only while it is still free.
  const std::string named = FolderOf(path);
  const Folder& folderNamed = Looked(fs, named);
  Destination to;
  if (!folderNamed.names.empty() && folderNamed.names.count(path.substr(named.size())) == 0)
    to = {Destination::New, path};
  else if (!Resolve(fs, path, to))
    return failed();
  if (to.kind == Destination::InPlace) {
    pending_.push_back({std::string(), TemporaryFileTable::kNotHeld, to.target, false, std::string(contents)});
    return true;
  }
  const Folder& known = Looked(fs, FolderOf(to.target));
  if (nextBits_ == 0) nextBits_ = fs.RandomBits(0) | 1;
  const unsigned bits = nextBits_++;
  TempName temp;
  FileDescriptor file(fs, CreateUniqueFile(fs, known.tempPrefix, temp, &bits));
  if (file.get() < 0) return failed();
  struct stat old;
  const bool replacing = to.kind == Destination::Replace && fs.Stat(to.target, old) == 0;
  if ((replacing && !KeepOwnerAndMode(fs, file.get(), old)) || !WriteAll(fs, file.get(), contents) ||
      !file.Close()) {
    if (errno == 0) errno = EIO;
    RemoveTemporary(fs, temp.path, temp.slot);
    return failed();
  }
  pending_.push_back({std::move(temp.path), temp.slot, to.target, to.kind == Destination::New, std::string()});
  return true;
}

namespace {

// Puts a finished temporary in place of its target. A name that was free
// when the batch looked is taken only while it still is (RENAME_NOREPLACE):
// then nothing is replaced and there is no file to lock. Anything put there
// since is looked at as WriteFileAtomically looks at a target (a file the
// user keeps, a folder and a foreign link are refused, and a device or FIFO
// is not renamed over) and replaced under its lock, with its owner and mode.
int PutInPlace(FileSystem& fs, const std::string& temp, const std::string& target, bool wasFree) {
  std::string replaced = target;
  if (wasFree) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EEXIST && errno != EINVAL && errno != ENOSYS) return errno ? errno : EIO;
    errno = 0;
    Destination to;
    if (!Resolve(fs, target, to)) return errno ? errno : EIO;
    if (to.kind == Destination::InPlace) return EEXIST;
    struct stat old;
    if (to.kind == Destination::Replace && fs.Stat(to.target, old) == 0) {
      FileDescriptor file(fs, fs.Open(temp, O_RDONLY, 0));
      if (file.get() < 0 || !KeepOwnerAndMode(fs, file.get(), old)) return errno ? errno : EIO;
    }
    replaced = to.target;
  }
  const TargetLock lock(fs, replaced);
  if (lock.TimedOut()) return EWOULDBLOCK;
  if (fs.Rename(temp, replaced) != 0) return errno ? errno : EIO;
  return 0;
}

}  // namespace

std::vector<std::string> AtomicFileBatch::TemporaryFolders() const {
  std::vector<std::string> folders;
  for (const Pending& p : pending_) {
    if (p.temp.empty()) continue;
    const std::string folder = OpenableFolder(FolderOf(p.target));
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

namespace {

// One sync per folder the temporaries are in covers their file systems;
// the first failure's errno value, or 0.
int SyncFileSystemsOf(FileSystem& fs, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    FileDescriptor dir(fs, fs.Open(folder, O_RDONLY | O_DIRECTORY, 0));
    if (dir.get() < 0 || ::syncfs(dir.get()) != 0) return errno ? errno : EIO;
  }
  return 0;
}

}  // namespace

void AtomicFileBatch::StartSync() {
  if (syncing_.joinable()) return;
  syncing_ = std::thread([this, folders = TemporaryFolders()] {
    syncError_ = SyncFileSystemsOf(SystemFileSystem(), folders);
  });
}

std::vector<int> AtomicFileBatch::Commit() {
  FileSystem& fs = SystemFileSystem();
  std::vector<int> results(pending_.size(), 0);
  const std::vector<std::string> folders = TemporaryFolders();
  if (syncing_.joinable())
    syncing_.join();
  else
    syncError_ = SyncFileSystemsOf(fs, folders);
  const int syncError = syncError_;
  for (std::size_t k = 0; k < pending_.size(); ++k) {
    const Pending& p = pending_[k];
    errno = 0;
    if (p.temp.empty()) {
      const auto contents = [&p](const ContentWriter& write) { return write(p.contents); };
      if (!WriteInPlace(fs, p.target, contents)) results[k] = errno ? errno : EIO;
      continue;
    }
    results[k] = syncError != 0 ? syncError : PutInPlace(fs, p.temp, p.target, p.targetWasFree);
    if (results[k] != 0)
      RemoveTemporary(fs, p.temp, p.tempSlot);
    else
      TemporariesInFlight().Forget(p.tempSlot);
  }
  for (const std::string& folder : folders) SyncFolder(fs, folder);
  pending_.clear();
  return results;
}

}  // namespace kelmo
