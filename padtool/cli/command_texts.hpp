#pragma once
// The argument texts as typed. CLI11 matches the options and fills these in; the checks
// (argument_checks.hpp) read them afterwards, so that every mistake gets padtool's own message.

#include <string>
#include <vector>

namespace padtool {

/// The pads designed unless --pad says otherwise, and the word for every designable pad.
inline constexpr const char* kDefaultPads = "t,pi";
inline constexpr const char* kAllPads = "all";
/// The earlier word for the default pair, still taken.
inline constexpr const char* kBothPads = "both";

struct CommandTexts {
  std::string source, load, loss, series, pad = kDefaultPads, match = "source", legs = "1";
  std::vector<std::string> network_values;  // analyse: one per topology table entry
  std::string impedance, ways;              // splitter
  std::string format, power, rating, tolerance, trials = "10000", seed = "1", spice;
  std::string prefer, min_return_loss, distribution;
  bool check = false;
  // The frequency response (rf_arguments.hpp); empty: not given.
  std::string package, parasitics, freq, points, flatness, return_loss_limit, touchstone, plot;
  bool linear = false;
};

}  // namespace padtool
