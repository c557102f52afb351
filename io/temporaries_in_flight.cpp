#include "io/temporaries_in_flight.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kelmo {
namespace {

void RemoveAndEnd(int signal) {
  TemporariesInFlight().RemoveAll();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

TemporaryFileTable::~TemporaryFileTable() {
  for (auto& block : blocks_) {
    Block* held = block.load();
    if (!held) continue;
    for (auto& slot : held->slots) std::free(slot.load());
    delete held;
  }
}

std::atomic<char*>* TemporaryFileTable::Slot(std::size_t slot) {
  std::atomic<Block*>& block = blocks_[slot / kBlockSlots];
  if (!block.load()) {
    Block* made = new (std::nothrow) Block;
    if (!made) return nullptr;
    block.store(made);
  }
  return &block.load()->slots[slot % kBlockSlots];
}

std::size_t TemporaryFileTable::Remember(const std::string& path) {
  char* copy = ::strdup(path.c_str());
  if (!copy) return kNotHeld;
  const std::lock_guard<std::mutex> lock(mutex_);
  for (std::size_t slot = firstFree_; slot < kBlocks * kBlockSlots; ++slot) {
    std::atomic<char*>* held = Slot(slot);
    if (!held) break;
    if (held->load()) continue;
    held->store(copy);
    firstFree_ = slot + 1;
    return slot;
  }
  std::free(copy);
  return kNotHeld;
}

void TemporaryFileTable::Forget(std::size_t slot) {
  if (slot == kNotHeld) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  std::free(Slot(slot)->exchange(nullptr));
  firstFree_ = std::min(firstFree_, slot);
}

void TemporaryFileTable::RemoveAll() {
  for (auto& block : blocks_) {
    const Block* held = block.load();
    if (!held) continue;
    for (const auto& slot : held->slots)
      if (const char* path = slot.load()) ::unlink(path);
  }
}

TemporaryFileTable& TemporariesInFlight() {
  // Never destroyed: a signal during the process's exit still finds it.
  static TemporaryFileTable* table = new TemporaryFileTable;
  return *table;
}

void RemoveTemporariesOnSignals() {
  TemporariesInFlight();  // made now, not inside a handler
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace kelmo
