#pragma once
// Gives the user's terminal back when the program crashes. A fatal signal (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT) ends the program without unwinding the stack, so no destructor gets
// to restore the terminal: the shell would be left in raw mode without echo, on the alternate
// screen, with the cursor hidden or a colour switched on.
//
// While a CrashRestore is armed, a handler for these signals does the least that leaves a usable
// terminal, with async-signal-safe calls only: it writes the prepared bytes that reset the
// display (attributes off, cursor shown, alternate screen left), puts the terminal's modes back
// with tcsetattr, and writes out the error output held while the screen was up (an assertion's
// message, say). Then it raises the signal again with its default action, so the program ends
// exactly as the crash would have ended it: same signal, same status, a core dump if enabled.
//
// Everything the handler uses is prepared when arming; the handler allocates nothing, formats
// nothing and calls no library that might hold a lock the crash interrupted.

#include <signal.h>
#include <termios.h>

#include <array>
#include <cstddef>
#include <string>

namespace padcalc {

/// What to do to the terminal after a crash.
struct CrashRestorePlan {
  int terminal = -1;  // descriptor of the terminal, or -1 for none
  bool has_modes = false;
  termios modes{};       // the modes to put back (the shell's), when has_modes
  std::string reset;     // bytes that turn the display back to normal
  int stderr_real = -1;  // the real standard error while it is held, or -1
  int stderr_held = -1;  // the file holding what was written to it meanwhile, or -1
};

class CrashRestore {
 public:
  static constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
  /// Longest reset the handler keeps; a longer one is not written at all rather than cut inside
  /// an escape sequence (terminal descriptions need a few dozen bytes).
  static constexpr std::size_t kMaxReset = 512;

  /// Arms the handler with `plan`. Only one CrashRestore can be armed at a time: while another
  /// one is, this one stays unarmed and does nothing.
  explicit CrashRestore(const CrashRestorePlan& plan);
  /// Disarms: the signals get their previous actions back.
  ~CrashRestore();
  CrashRestore(const CrashRestore&) = delete;
  CrashRestore& operator=(const CrashRestore&) = delete;

  bool armed() const { return armed_; }

 private:
  bool armed_ = false;
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace padcalc
