/*
 * Keeps temporary file paths in a fixed table that a signal handler can walk without locks.
 * Remember claims an empty slot for a malloc'd copy, Forget empties the slot and frees the copy,
 * and the handler unlinks what is left.
 */
#include "io/temporaries_in_flight.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kelmo {
namespace {

// The signal stays blocked while its handler runs, so the raised one arrives on return and, with
// the default action back, ends the process.
void RemoveAndEnd(int signal) {
  TemporariesInFlight().RemoveAll();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void TemporaryFileTable::Remember(const std::string& path) {
  char* copy = ::strdup(path.c_str());
  if (!copy) return;
  for (auto& slot : slots_) {
    char* expected = nullptr;
    if (slot.compare_exchange_strong(expected, copy)) return;
  }
  std::free(copy);
}

void TemporaryFileTable::Forget(const std::string& path) {
  for (auto& slot : slots_) {
    char* held = slot.load();
    if (held && path == held && slot.compare_exchange_strong(held, nullptr)) {
      std::free(held);
      return;
    }
  }
}

// The slots keep their pointers, since free is not allowed in a signal handler.
void TemporaryFileTable::RemoveAll() {
  for (auto& slot : slots_)
    if (const char* held = slot.load()) ::unlink(held);
}

TemporaryFileTable& TemporariesInFlight() {
  static TemporaryFileTable table;
  return table;
}

void RemoveTemporariesOnSignals() {
  TemporariesInFlight();  // made now, not inside a handler
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  // Blocking all three keeps a second signal from interrupting the removal.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace kelmo
