#pragma once
// The program: owns the design state and the console, and runs the main loop.
//
// One run: the introduction page waits for E or Q; E draws the working screen and asks for the
// source resistance, the load resistance and the attenuation; then passes repeat. A pass clamps
// the attenuation, recomputes (by the previous command key: analyse the typed T or Pi network
// and redesign the other pad for its attenuation, or design both pads), computes the power
// shares, redraws the output area and the help lines and waits for a command key, whose action
// it then carries out. I goes back to the introduction page; Q ends the program.

#include "console/console.hpp"
#include "state/design_state.hpp"

namespace padcalc {

class Program {
 public:
  explicit Program(ConsoleDevice& device) : console_(device) {}

  /// Runs from the introduction page until the program ends; returns the exit status
  /// (0 after Q or at the end of scripted input, 255 after the break key).
  int run();

  DESIGNSTATE& state() { return state_; }
  const DESIGNSTATE& state() const { return state_; }
  Console& console() { return console_; }
  const Console& console() const { return console_; }

  /// Shows the introduction page and waits for E or Q; Q ends the program.
  void INTRODUCTION();
  /// Resets the whole screen to light grey on black, clears it and ends with status 0.
  [[noreturn]] void QUITPROGRAM();

  /// Draws the working screen and asks for the three start values.
  void start_design();
  /// One pass: clamp, recompute, power shares, redraw, help lines, key wait, key action.
  /// Returns false when the key was I (back to the introduction page).
  bool pass();

 private:
  [[noreturn]] void body();
  void clamp_attenuation();
  void recompute();
  void show_pass_results();
  char wait_command_key();
  void carry_out(char key);

  DESIGNSTATE state_;
  Console console_;
};

}  // namespace padcalc
