#include "terminal/crash_restore.hpp"

#include <unistd.h>

#include <atomic>
#include <cstring>

#include "terminal/fd_copy.hpp"

namespace padcalc {

namespace {

// The restore record: the one piece of program state outside an object. A signal handler is
// called with nothing but the signal number, so what it needs has to be where it can find it
// without being handed it. The record is file-local, constant-initialised (no initialisation
// code that a crash could interrupt), filled in only by the CrashRestore that arms it before its
// handler is installed, cleared only after that handler is gone, and otherwise only read, by
// the handler. `armed` is a lock-free atomic, so the handler can claim the record: the first
// fatal signal restores, a second one (a crash inside the handler) goes straight to the
// default action.
struct RestoreRecord {
  std::atomic<bool> armed{false};
  int terminal = -1;
  bool has_modes = false;
  termios modes{};
  std::array<char, CrashRestore::kMaxReset> reset{};
  std::size_t reset_length = 0;
  int stderr_real = -1;
  int stderr_held = -1;
};
static_assert(std::atomic<bool>::is_always_lock_free);

constinit RestoreRecord record;

// Standard error back on its real file, then what was written to it meanwhile, below the
// restored terminal's text.
void release_held_stderr() {
  if (record.stderr_held < 0 || record.stderr_real < 0)
    return;
  dup2(record.stderr_real, STDERR_FILENO);
  copy_from_start(record.stderr_held, STDERR_FILENO);
}

// Only async-signal-safe calls: write, tcsetattr, dup2, lseek, read, sigaction, raise.
void on_fatal_signal(int signal) {
  if (record.armed.exchange(false)) {
    if (record.terminal >= 0) {
      write_all(record.terminal, record.reset.data(), record.reset_length);
      if (record.has_modes)
        tcsetattr(record.terminal, TCSANOW, &record.modes);
    }
    release_held_stderr();
  }
  // The handler was installed to reset itself to the default on entry and without blocking
  // its signal, so this ends the program by that default at once; setting it again covers a
  // signal that reached here some other way.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal, &default_action, nullptr);
  raise(signal);
}

}  // namespace

CrashRestore::CrashRestore(const CrashRestorePlan& plan) {
  if (record.armed.load())
    return;
  record.terminal = plan.terminal;
  record.has_modes = plan.has_modes;
  record.modes = plan.modes;
  record.reset_length = plan.reset.size() <= kMaxReset ? plan.reset.size() : 0;
  std::memcpy(record.reset.data(), plan.reset.data(), record.reset_length);
  record.stderr_real = plan.stderr_real;
  record.stderr_held = plan.stderr_held;
  record.armed.store(true);
  armed_ = true;

  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &action, &previous_[i]);
}

CrashRestore::~CrashRestore() {
  if (!armed_)
    return;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
  record.armed.store(false);
  record.terminal = record.stderr_real = record.stderr_held = -1;
  record.reset_length = 0;
}

}  // namespace padcalc
