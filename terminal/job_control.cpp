#include "terminal/job_control.hpp"

#include <signal.h>
#include <unistd.h>

namespace padcalc {

std::optional<int> suspend_key(const termios& shell_modes) {
  const cc_t key = shell_modes.c_cc[VSUSP];
  if ((shell_modes.c_lflag & ISIG) == 0 || key == _POSIX_VDISABLE)
    return std::nullopt;
  return key;
}

// SIGTSTP may be blocked and caught (the signal watch does both): for the moment of the stop it
// gets its default action and is let through. A signal a process sends itself while it is not
// blocked is delivered before kill() returns, so by then the process has stopped and been
// continued, or the stop was dropped.
void stop_as_a_job(StopScope scope) {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction previous {};
  sigaction(SIGTSTP, &stop, &previous);
  sigset_t just_stop;
  sigemptyset(&just_stop);
  sigaddset(&just_stop, SIGTSTP);
  sigset_t mask_before;
  pthread_sigmask(SIG_UNBLOCK, &just_stop, &mask_before);

  kill(scope == StopScope::kProcessGroup ? 0 : getpid(), SIGTSTP);

  pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
  sigaction(SIGTSTP, &previous, nullptr);
}

}  // namespace padcalc
