#pragma once
// The argument texts as typed. CLI11 matches the options and fills these in; the checks
// (argument_checks.hpp) read them afterwards, so that every mistake gets padtool's own message.

#include <string>
#include <vector>

namespace padtool {

inline constexpr const char* kAllPads = "both";

struct CommandTexts {
  std::string source, load, loss, series, pad = kAllPads;
  std::vector<std::string> network_values;  // analyse: one per topology table entry
  std::string format, power, rating, tolerance, trials = "10000", seed = "1", spice;
  // The frequency response (rf_arguments.hpp); empty: not given.
  std::string package, parasitics, freq, points, flatness, return_loss_limit, touchstone, plot;
  bool linear = false;
};

}  // namespace padtool
