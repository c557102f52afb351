// The named temporary files this process has made and not yet renamed or
// removed, so that SIGINT or SIGTERM can take them away before the process
// ends: a folder import holds up to a thousand at once.
#pragma once

#include <atomic>
#include <string>

namespace kelmo {

class TemporaryFileTable {
 public:
  TemporaryFileTable() = default;
  TemporaryFileTable(const TemporaryFileTable&) = delete;
  TemporaryFileTable& operator=(const TemporaryFileTable&) = delete;

  // Before the file is made, so that no moment exists where it is there
  // but unknown here.
  void Remember(const std::string& path);
  // Once it is renamed or removed.
  void Forget(const std::string& path);
  // Removes every file still remembered. Async-signal-safe: loads and
  // unlink only.
  void RemoveAll();

 private:
  // Copies made with malloc, never a string that could move; when full,
  // a leftover is what the next save in its folder removes.
  std::atomic<char*> slots_[1024] = {};
};

// The process's table. A signal handler can reach nothing but such a
// process-wide object.
TemporaryFileTable& TemporariesInFlight();

// From now on SIGINT, SIGTERM and SIGHUP first remove the files in the
// table, then end the process as they would have. For the command line;
// the editor keeps its own handling.
void RemoveTemporariesOnSignals();

}  // namespace kelmo
