#include "terminal/curses_device.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace padcalc {

std::unique_ptr<CursesDevice> CursesDevice::open(std::string& error) {
  std::unique_ptr<CursesDevice> device(new CursesDevice());
  termios shell_modes{};
  if (tcgetattr(STDIN_FILENO, &shell_modes) == 0)
    device->suspend_key_ = suspend_key(shell_modes);
  device->screen_ = CursesScreen::open(stdout, stdin, nullptr, error);
  if (device->screen_ == nullptr)
    return nullptr;
  CrashRestorePlan plan = device->screen_->crash_plan();
  plan.stderr_real = device->stderr_hold_.real_fd();
  plan.stderr_held = device->stderr_hold_.held_fd();
  device->crash_restore_.emplace(plan);
  return device;
}

int CursesDevice::wait_key(const ScreenBuffer& screen) {
  screen_->present(screen);
  while (keys_.empty())
    wait_for_input();
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void CursesDevice::discard_pending_keys() {
  keys_.clear();
  decoder_.reset();
  tcflush(STDIN_FILENO, TCIFLUSH);  // typed, but not even read from the terminal yet
}

void CursesDevice::wait_for_input() {
  std::array<pollfd, 2> watched = {{{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}}};
  int timeout = -1;
  if (const auto deadline = decoder_.deadline()) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - KeyDecoder::Clock::now());
    timeout = static_cast<int>(std::max<long long>(0, left.count()));
  }
  const int ready = poll(watched.data(), watched.size(), timeout);
  if (ready < 0) {
    if (errno == EINTR)
      return;
    throw std::system_error(errno, std::generic_category(), "cannot wait for keys");
  }
  // Keys first: those already waiting when a resize arrives were typed at the size before it.
  if (watched[0].revents != 0)
    read_keys();
  if (watched[1].revents != 0)
    take_signals();
  std::vector<int> keys;
  decoder_.expire(KeyDecoder::Clock::now(), keys);
  queue(keys);
}

void CursesDevice::take_signals() {
  while (const std::optional<int> signal = signals_.take()) {
    if (*signal == SIGWINCH)
      screen_->resize_to_terminal();
    else if (*signal == SIGINT)
      queue({kBreakKey});
    else if (*signal == SIGTSTP)
      suspend(StopScope::kProcess);
    else if (*signal == SIGCONT)
      screen_->resume();
    else
      throw TerminalSignal{*signal};
  }
}

void CursesDevice::read_keys() {
  std::array<unsigned char, 256> bytes{};
  const ssize_t got = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (got < 0 && (errno == EINTR || errno == EAGAIN))
    return;
  if (got <= 0)
    throw TerminalSignal{SIGHUP};  // the terminal is gone: as if it had hung up
  const auto now = KeyDecoder::Clock::now();
  std::vector<int> keys;
  for (ssize_t i = 0; i < got; ++i)
    decoder_.feed(bytes[static_cast<std::size_t>(i)], now, keys);
  queue(keys);
}

// The break key does not wait its turn behind the type-ahead: the keys typed before it are
// dropped, as the break drops every pending key anyway. The suspend key acts at once, as the
// terminal's own would, and the keys around it stay in the type-ahead.
//
// While the terminal is too small and shows the request to enlarge it, the keys typed are
// thrown away, not kept for later: the user cannot see the screen they would act on, nor what
// they type. Only the break key and the suspend key still act, so there is always a way out.
// Keys already in the type-ahead when the terminal shrank were typed with the screen in view
// and stay.
void CursesDevice::queue(const std::vector<int>& keys) {
  for (int key : keys) {
    if (key == suspend_key_) {
      suspend(StopScope::kProcessGroup);
      continue;
    }
    if (key == kBreakKey)
      keys_.clear();
    else if (!screen_->fits())
      continue;
    keys_.push_back(key);
  }
}

// The screen shown is always the last frame presented, so the repaint brings back exactly what
// was there, a value half typed included.
void CursesDevice::suspend(StopScope scope) {
  screen_->suspend();
  stop_as_a_job(scope);
  signals_.drop(SIGCONT);  // the continue that ended this stop: the resume below answers it
  screen_->resume();
}

int CursesDevice::finish(const ScreenBuffer& screen, int status) {
  // The last frame (after the break key, the "^C" line) is shown before the terminal goes back
  // to the shell: a terminal without an alternate screen keeps it in view.
  screen_->present(screen);
  restore();
  return status;
}

void CursesDevice::restore() {
  crash_restore_.reset();  // from here on the orderly restore below is under way
  if (screen_ != nullptr)
    screen_->restore();
  stderr_hold_.release();
}

}  // namespace padcalc
