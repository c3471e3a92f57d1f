#pragma once
// One whole run of a fresh program over a key script, for tests: the script's end ends the run
// (status 0), and the screen of the last key wait is kept.

#include <string>
#include <string_view>

#include "control/program.hpp"
#include "support/scripted_device.hpp"

namespace padcalc::testing {

struct ProgramSession {
  explicit ProgramSession(std::string_view keys) : device(keys), program(device) {
    status = program.run();
  }

  const DESIGNSTATE& state() const { return program.state(); }

  /// `width` characters of screen row `row` from `column` on, at the last key wait.
  std::string text(int row, int column, int width) const {
    return row_text(device.last_frame(), row).substr(column - 1, width);
  }
  /// The attenuation as the input panel shows it (row 4, columns 31 to 39).
  std::string shown_db() const { return text(4, 31, 9); }

  /// No row of the last screen shows nan or inf in any spelling.
  bool shows_a_number_everywhere() const {
    for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
      const std::string line = row_text(device.last_frame(), row);
      for (const char* bad : {"nan", "NAN", "inf", "INF"}) {
        if (line.find(bad) != std::string::npos)
          return false;
      }
    }
    return true;
  }

  ScriptedDevice device;
  Program program;
  int status = -1;
};

}  // namespace padcalc::testing
