#pragma once
// The signals that concern a session on the user's terminal, received as events that the key
// wait polls for rather than as handlers that interrupt the program at any point: SIGINT (the
// break key sent from outside), SIGTERM, SIGHUP and SIGQUIT (end the program), SIGWINCH (the
// terminal was resized), SIGTSTP (suspend: give the terminal back and stop) and SIGCONT (the
// process goes on after a stop). While a watch exists these signals are blocked and queue up on
// a file descriptor; when it ends, the previous mask and actions are back and nothing queued is
// left (so no suspend request stops the program after it has restored the terminal).

#include <signal.h>

#include <array>
#include <optional>

namespace padcalc {

class SignalWatch {
 public:
  /// Starts watching. Throws std::system_error when the system refuses.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  /// Readable while a signal is waiting to be taken.
  int fd() const { return fd_; }

  /// The next signal received and not yet taken, without waiting.
  std::optional<int> take();

  /// Forgets `signal` if it is waiting (one of the watched signals), leaving the others queued.
  void drop(int signal);

 private:
  static constexpr std::array<int, 7> kSignals = {SIGINT,   SIGTERM, SIGHUP, SIGQUIT,
                                                  SIGWINCH, SIGTSTP, SIGCONT};

  sigset_t old_mask_{};
  std::array<struct sigaction, kSignals.size()> old_actions_{};
  int fd_ = -1;
};

}  // namespace padcalc
