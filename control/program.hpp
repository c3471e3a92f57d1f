#pragma once
// The program: owns the design state and the console, and runs the main loop.

#include "console/console.hpp"
#include "control/design_state.hpp"

namespace padcalc {

class Program {
 public:
  explicit Program(ConsoleDevice& device) : console_(device) {}

  /// Runs from the introduction page until the program ends; returns the exit status.
  int run();

  DESIGNSTATE& state() { return state_; }
  Console& console() { return console_; }

 private:
  DESIGNSTATE state_;
  Console console_;
};

}  // namespace padcalc
