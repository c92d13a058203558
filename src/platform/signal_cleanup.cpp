/*
 * Unlinks registered temporary files when SIGINT, SIGTERM or SIGHUP ends the process.
 * RemoveOnSignal claims a slot from a fixed table, copies the name in and marks it ready last. The
 * handler reads the ready slots without locking or allocating, and ForgetOnSignal gives a slot
 * back.
 */
#include "signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace orbilog {
namespace {

constexpr int kSlots = 8;
constexpr std::size_t kNameBytes = 4096;  // PATH_MAX on Linux

struct Slot {
  std::atomic<bool> used{false};   // taken by a writer
  std::atomic<bool> ready{false};  // name complete, for the handler to read
  char name[kNameBytes];
};

Slot slots[kSlots];
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal) {
  for (Slot& slot : slots) {
    if (slot.ready.load())
      ::unlink(slot.name);
  }
  // The default action, so that the parent sees the signal that ended us.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  ::sigaction(signal, &plain, nullptr);
  ::raise(signal);
}

}  // namespace

void RemoveTemporariesOnSignals() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true))
    return;
  for (int signal : kSignals) {
    struct sigaction before {};
    // A signal ignored at the start, as SIGHUP is under nohup, stays ignored.
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (int other : kSignals)
      sigaddset(&action.sa_mask, other);
    ::sigaction(signal, &action, nullptr);
  }
}

int RemoveOnSignal(const std::string& name) {
  // The closing zero must fit too, so 4095 bytes is the longest name. ForgetOnSignal accepts the
  // -1 and does nothing.
  if (name.size() >= kNameBytes)
    return -1;
  for (int i = 0; i < kSlots; ++i) {
    if (!slots[i].used.exchange(true)) {
      std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
      slots[i].ready.store(true);
      return i;
    }
  }
  return -1;
}

void ForgetOnSignal(int slot) {
  if (slot < 0 || slot >= kSlots)
    return;
  // Cleared before used, so that no new writer claims a slot still marked ready.
  slots[slot].ready.store(false);
  slots[slot].used.store(false);
}

}  // namespace orbilog
