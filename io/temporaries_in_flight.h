// The named temporary files this process has made and not yet renamed or
// removed, so that SIGINT or SIGTERM can take them away before the process
// ends: a folder import holds tens of thousands at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

namespace kelmo {

class TemporaryFileTable {
 public:
  // What Remember gives for a name it could not hold (no memory, or the
  // table full): a leftover is then what the next save in its folder removes.
  static constexpr std::size_t kNotHeld = static_cast<std::size_t>(-1);

  TemporaryFileTable() = default;
  TemporaryFileTable(const TemporaryFileTable&) = delete;
  TemporaryFileTable& operator=(const TemporaryFileTable&) = delete;
  ~TemporaryFileTable();

  // Before the file is made, so that no moment exists where it is there
  // but unknown here. The slot to forget it by.
  std::size_t Remember(const std::string& path);
  // Once it is renamed or removed; kNotHeld is ignored.
  void Forget(std::size_t slot);
  // Removes every file still remembered. Async-signal-safe: loads and
  // unlink only.
  void RemoveAll();

 private:
  // Slots come in blocks made as they are needed, so that a handler only
  // ever reads memory that stays put: copies made with malloc, never a
  // string that could move.
  static constexpr std::size_t kBlockSlots = 4096, kBlocks = 64;
  struct Block {
    std::atomic<char*> slots[kBlockSlots] = {};
  };
  std::atomic<char*>* Slot(std::size_t slot);

  std::mutex mutex_;           // Remember and Forget; a handler takes none
  std::size_t firstFree_ = 0;  // no free slot below it
  std::atomic<Block*> blocks_[kBlocks] = {};
};

// The process's table. A signal handler can reach nothing but such a
// process-wide object.
TemporaryFileTable& TemporariesInFlight();

// From now on SIGINT, SIGTERM and SIGHUP first remove the files in the
// table, then end the process as they would have. For the command line;
// the editor keeps its own handling.
void RemoveTemporariesOnSignals();

}  // namespace kelmo
