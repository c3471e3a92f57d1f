#pragma once
// The device on the user's terminal: the screen is shown through curses at every key wait, keys
// are decoded from the raw bytes of the keyboard, and the signals that concern the session are
// taken while waiting: SIGINT is the break key, SIGWINCH repaints at the new size, SIGTERM,
// SIGHUP and SIGQUIT end the run (status 128 + signal) with the terminal restored. Should the
// program crash, a handler gives the terminal back before the crash ends it (CrashRestore).
// While the terminal is too small for the screen and asks to be enlarged, typed keys are
// thrown away unseen; the break key and the suspend key still act.
//
// Job control: the shell's suspend key (Ctrl-Z) or a SIGTSTP gives the terminal back and stops
// the program; once continued it takes the terminal again and repaints the whole screen, with
// the type-ahead kept. A SIGCONT after a stop the program could not see coming (SIGSTOP)
// repaints too.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "terminal/crash_restore.hpp"
#include "terminal/curses_screen.hpp"
#include "terminal/job_control.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/signal_watch.hpp"
#include "terminal/stderr_hold.hpp"
#include "terminal/terminal_device.hpp"

namespace padcalc {

class CursesDevice final : public TerminalDevice {
 public:
  /// Takes over the terminal on standard input and output. On failure returns nullptr with a
  /// one-line reason in `error`, and the terminal is as it was.
  static std::unique_ptr<CursesDevice> open(std::string& error);
  ~CursesDevice() override { restore(); }

  int wait_key(const ScreenBuffer& screen) override;
  void discard_pending_keys() override;
  void bell() override { screen_->bell(); }

 protected:
  int finish(const ScreenBuffer& screen, int status) override;
  void restore() override;

 private:
  CursesDevice() = default;
  void wait_for_input();
  void take_signals();
  void read_keys();
  void queue(const std::vector<int>& keys);
  void suspend(StopScope scope);

  // Declared in the order of set-up; torn down in reverse: the screen is restored before the
  // held error output is written and before the signals get their old actions back.
  SignalWatch signals_;
  StderrHold stderr_hold_;
  std::unique_ptr<CursesScreen> screen_;
  std::optional<CrashRestore> crash_restore_;  // armed while the screen is up
  KeyDecoder decoder_;
  std::optional<int> suspend_key_;  // the shell's suspend character, as the decoder delivers it
  std::deque<int> keys_;            // decoded and not yet read: the type-ahead
};

}  // namespace padcalc
