// Whole-file reads with a size limit and atomic, checked writes for every
// file the program writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// Writes contents to a fresh file in path's folder and renames it over path,
// so a reader sees either the old file or the complete new one. Every write,
// the sync and the close are checked; on any failure the temporary file is
// removed, the old file is untouched, false is returned and, when error is
// given, it gets the errno value behind the failure. A file without write
// permission is not replaced (EACCES), also for root. A replaced file keeps
// its permission bits; a new one gets 0666 less the umask. A symbolic link
// at path stays and the file it points to is replaced.
//
// The new contents get a name only once they are complete (O_TMPFILE where
// the file system has it); a save killed after that leaves a hidden
// ".kelmo-<pid>-<hex>" file, which the next save in that folder removes once
// its process is gone.
bool WriteFileAtomically(const std::string& path, std::string_view contents,
                         int* error = nullptr);

// Many files written as WriteFileAtomically writes one, but with one sync of
// the file system for all of them instead of one per file: each Add writes a
// temporary file next to its target, Commit syncs once and renames each over
// its target. A folder of a thousand small files then costs one journal
// commit instead of a thousand. Temporaries not committed are removed.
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
  std::size_t size() const { return pending_.size(); }

 private:
  struct Pending {
    std::string temp;
    std::string target;
  };
  std::vector<Pending> pending_;
  std::vector<std::string> cleanedFolders_;
  // The temporaries' names in the folder last written to: one prefix, and
  // the next number to name one by.
  std::string prefixFolder_;
  std::string prefix_;
  unsigned nextSuffix_ = 0;
};

// The system's text for an errno value, for messages that name the reason.
std::string SystemReason(int error);

}  // namespace kelmo
