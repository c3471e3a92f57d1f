#pragma once
// Watts in each resistor and in the load for a given power entering the pad, from the power
// shares of the analysis. The input power is the power delivered into the pad's input port (for
// a matched pad, the power the source makes available).
//
// Worked example: the 50-ohm 10 dB pad has shares 51.949385, 5.194939 and 32.855676 % and leaves
// 10 % for the load; 1 W (30 dBm) in gives 0.5195, 0.05195, 0.3286 and 0.1 W.

#include <vector>

#include "padtool/network/network_figures.hpp"

namespace padtool {

struct PowerBudget {
  Extended input_watts;
  std::vector<Extended> resistor_watts;  // part order
  Extended load_watts;
};

PowerBudget power_budget(const NetworkFigures& figures, Extended input_watts);

/// dBm (decibels above one milliwatt) to watts and back: 30 dBm = 1 W, 0 dBm = 0.001 W.
Extended dbm_to_watts(Extended dbm);
Extended watts_to_dbm(Extended watts);

}  // namespace padtool
