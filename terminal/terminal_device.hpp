#pragma once
// A console device on the user's terminal or on piped standard input and output, and the frame
// around one run of the program on it: whatever way the run ends, the terminal is restored and
// the exit status is decided here.

#include <functional>

#include "console/console_device.hpp"
#include "console/screen_buffer.hpp"

namespace padcalc {

/// Thrown from a key wait when the terminal asks the program to stop (SIGTERM, SIGHUP, SIGQUIT,
/// or the terminal went away); the run ends with status 128 + signal.
struct TerminalSignal {
  int signal;
};

/// How a run ended: its exit status and the screen as it stood at the end.
struct SessionEnd {
  int status;
  ScreenBuffer screen;
};

class TerminalDevice : public ConsoleDevice {
 public:
  /// Status of a run that failed with an exception (its message follows the restore).
  static constexpr int kFailureStatus = 1;

  /// Runs `session` with this device for its keys and returns the exit status. On every way out
  /// (the session's end, a stopping signal, an exception) the terminal is restored first;
  /// messages for the user are written to standard error after that.
  int run(const std::function<SessionEnd(ConsoleDevice&)>& session);

 protected:
  /// The session ended with `status` and `screen`: show or print that screen as the device does,
  /// restore the terminal, and return the exit status.
  virtual int finish(const ScreenBuffer& screen, int status) = 0;
  /// Restores the terminal without showing anything more. Safe to call more than once.
  virtual void restore() = 0;
};

}  // namespace padcalc
