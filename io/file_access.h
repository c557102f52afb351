// Whole-file reads with a size limit and atomic, checked writes for every
// file the program writes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "io/file_system.h"

namespace kelmo {

// No real diagram or settings file comes near this (a full diagram is about
// 40 KB); anything larger is refused before it is read.
constexpr std::size_t kTextFileLimit = 1 << 20;

enum class ReadStatus {
  Ok,
  CannotOpen,  // missing, no permission, an I/O error: error says which
  NotAFile,    // a folder, a FIFO, a device
  TooLarge,    // larger than the limit
};

// Reads the whole file at path (bytes as the system gives them) into
// contents. Only regular files are read, opened without blocking so that a
// FIFO cannot hang the caller; "-" reads standard input, up to the same
// limit. On failure contents is untouched and, when error is given, it gets
// the errno value behind the failure (EISDIR, EFBIG, ...).
ReadStatus ReadWholeFile(const std::string& path, std::string& contents,
                         std::size_t limit = kTextFileLimit, int* error = nullptr);

// Writes contents to path so that a reader sees either the old file or the
// complete new one: a fresh file in the target's folder, every write, the
// sync and the close checked, renamed over the target, then the folder
// synced. On any failure the temporary file is removed, the old file is
// untouched, false is returned and, when error is given, it gets the errno
// value behind the failure.
//
// What is at path decides how:
// - nothing: a new file, 0666 less the umask;
// - a regular file: replaced, keeping its owner, group and permission bits
//   as far as this user may set them. One without write permission is not
//   replaced (EACCES), also for root;
// - a device, a FIFO or a socket: written in place, never replaced, as any
//   Unix tool writes /dev/null, /dev/stdout or a pipe; a FIFO's reader is
//   waited for ten seconds at most (then ENXIO), so that no window hangs;
// - a symbolic link: followed, and what it leads to is written as above; one
//   that leads nowhere is refused (ENOENT), and so is one in a sticky folder
//   that anyone may write (/tmp) when neither this user nor the folder's
//   owner owns it (EACCES): there its owner could choose what is replaced;
// - a folder: refused (EISDIR).
//
// The rename happens under an advisory lock (flock) on the file it replaces,
// which every writer of this program takes, and stillToReplace, when given,
// is asked under that lock just before it: false stops the write (ECANCELED),
// so that a check for someone else's change cannot be overtaken by one of
// ours.
//
// The new contents get a name only once they are complete (O_TMPFILE where
// the file system has it); a save killed after that leaves a hidden
// ".kelmo-<pid>-<hex>" file, which the next save in that folder removes once
// its process is gone.
bool WriteFileAtomically(const std::string& path, std::string_view contents, int* error = nullptr,
                         const std::function<bool()>& stillToReplace = {});

// The same through fs (a simulated file system, for the fuzz target).
bool WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view contents,
                         int* error = nullptr, const std::function<bool()>& stillToReplace = {});

// Contents made while they are written: produce hands each piece to the
// writer it is given (false when the piece could not be written) and says
// whether it made them all.
using ContentWriter = std::function<bool(std::string_view)>;
using ContentProducer = std::function<bool(const ContentWriter&)>;

// WriteFileAtomically for contents too large to hold, produce run once: the
// target is replaced (or a device written) only when produce returned true
// and every piece was written; otherwise error gets the failed write's errno
// value, or ECANCELED when produce gave up on its own. The temporary file is
// a named one from the start, removed on failure and on SIGINT or SIGTERM
// where RemoveTemporariesOnSignals is in force.
bool WriteStreamAtomically(const std::string& path, const ContentProducer& produce,
                           int* error = nullptr);

// Many files written as WriteFileAtomically writes one, but with one sync of
// the file system for all of them instead of one per file: each Add writes a
// temporary file next to its target, Commit syncs once and renames each over
// its target, then syncs each folder once. A folder of a thousand small
// files then costs one journal commit instead of a thousand. A target that
// is not a regular file is written in place at Commit, as
// WriteFileAtomically writes it. Each folder is looked at once, at its
// first Add: a name it did not hold then is created at Commit only while it
// is still free (nothing there to lock or to keep the owner of); anything
// put there since is checked at Commit as any target is. Temporaries not
// committed are removed.
class AtomicFileBatch {
 public:
  AtomicFileBatch() = default;
  AtomicFileBatch(const AtomicFileBatch&) = delete;
  AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
  ~AtomicFileBatch();

  // False, with nothing left behind and error set, when the temporary
  // cannot be written.
  bool Add(const std::string& path, std::string_view contents, int* error = nullptr);
  // Syncs and renames every file added since the last commit, in order;
  // the errno value of each (0 when it is in place).
  std::vector<int> Commit();
  // Starts the sync of the files added so far on a thread of its own, so
  // that the next files are written while these reach the disk; Commit
  // waits for it. Nothing may be added after it until the commit.
  void StartSync();
  std::size_t size() const { return pending_.size(); }

 private:
  struct Pending {
    std::string temp;       // empty: written in place
    std::size_t tempSlot;   // in the table of temporaries in flight
    std::string target;
    bool targetWasFree;     // nothing was there when it was added
    std::string contents;   // for a target written in place
  };
  // A folder cleaned of stale temporaries, its names for new ones, and the
  // names it held then: none when it could not be read, since a folder that
  // can be lists at least "." and "..".
  struct Folder {
    std::string path;
    std::string tempPrefix;
    std::unordered_set<std::string> names;
  };
  Folder& Looked(FileSystem& fs, const std::string& folder);
  std::vector<std::string> TemporaryFolders() const;
  std::vector<Pending> pending_;
  std::vector<Folder> folders_;
  std::thread syncing_;
  int syncError_ = 0;
  unsigned nextBits_ = 0;  // the next temporary's name, counted up
};

// The system's text for an errno value, for messages that name the reason.
std::string SystemReason(int error);

}  // namespace kelmo
