#include "terminal/signal_watch.hpp"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace padcalc {

namespace {

// Installed while the signals are blocked, so that they are never handled here, but their action
// is no longer the default: a screen library that installs handlers of its own for signals left
// at the default then keeps away from them.
void never_called(int) {}

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

SignalWatch::SignalWatch() {
  sigset_t watched;
  sigemptyset(&watched);
  for (int signal : kSignals)
    sigaddset(&watched, signal);
  if (pthread_sigmask(SIG_BLOCK, &watched, &old_mask_) != 0)
    fail("cannot block signals");
  fd_ = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd_ < 0) {
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    fail("cannot watch signals");
  }
  struct sigaction action {};
  action.sa_handler = never_called;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &action, &old_actions_[i]);
}

SignalWatch::~SignalWatch() {
  // Drop what is still queued, so that unblocking delivers nothing to the restored actions.
  while (take()) {
  }
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &old_actions_[i], nullptr);
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
  close(fd_);
}

std::optional<int> SignalWatch::take() {
  signalfd_siginfo info{};
  for (;;) {
    const ssize_t got = read(fd_, &info, sizeof info);
    if (got == static_cast<ssize_t>(sizeof info))
      return static_cast<int>(info.ssi_signo);
    if (got < 0 && errno == EINTR)
      continue;
    return std::nullopt;
  }
}

// The signal is blocked and so stays pending until taken; sigtimedwait takes it from the same
// queue the descriptor reads, without waiting, and leaves every other signal where it is.
void SignalWatch::drop(int signal) {
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal);
  const timespec no_wait{};
  while (sigtimedwait(&just_this, nullptr, &no_wait) < 0 && errno == EINTR) {
  }
}

}  // namespace padcalc
