#pragma once
// Keeps the standard error output off the user's terminal while the screen is drawn: whatever
// is written to it (by this program or by a library) goes into a memory file instead and is
// written to the real standard error once the terminal is restored, below the shell prompt's
// screen rather than in the middle of the calculator's.

namespace padcalc {

class StderrHold {
 public:
  /// Starts holding. When no memory file can be made, standard error is left alone.
  StderrHold();
  ~StderrHold() { release(); }
  StderrHold(const StderrHold&) = delete;
  StderrHold& operator=(const StderrHold&) = delete;

  /// Puts standard error back and writes out what was held. Later calls do nothing.
  void release();

  /// While holding: the real standard error and the file that holds what is written meanwhile
  /// (for the crash handler, which cannot call release()); -1 otherwise.
  int real_fd() const { return saved_; }
  int held_fd() const { return held_; }

 private:
  int saved_ = -1;  // the real standard error
  int held_ = -1;   // the memory file
};

}  // namespace padcalc
