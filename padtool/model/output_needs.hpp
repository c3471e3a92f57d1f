#pragma once
// What an output asked beside a report needs of the run, checked when the request is read.

#include <string>
#include <vector>

namespace padtool {

/// What an output asked beside the report needs of the run (outputs/output_table.hpp holds them
/// for every output). A need the request does not meet is refused with the output's option in
/// the reason: "--plot needs a sweep: --freq START:STOP".
struct OutputNeeds {
  std::string option;               // "--spice": how a reason names the output
  std::string what;                 // "a netlist": what it writes, as a reason names it
  bool frequency_grid = false;      // it needs --freq
  bool one_attenuation = false;     // it takes one attenuation, not a sweep of them
  bool attenuation_spread = false;  // it draws the Monte Carlo band of the attenuation
  bool fitted_model = false;        // diagnose: it writes the fitted model at the measured
                                    // frequencies, and needs no sweep
  // The file it was given, and the extensions it takes, lower case without the dot; none: any.
  std::string path;
  std::vector<std::string> extensions;
};

}  // namespace padtool
