#pragma once
// The T network as it stands, driven by a 1-volt generator of internal resistance RS and
// terminated by RL: R1 in series from the pad input to the centre node, R3 from the centre node
// to the common return, R2 in series from the centre node to the load. Both T operations share
// these steps, so they see identical values.

#include "analysis/network_analysis.hpp"
#include "numeric/working_real.hpp"

namespace padcalc {

struct TNetworkSolution {
  WorkingReal V2;   // centre node, volts
  WorkingReal V3;   // load, volts
  WorkingReal RIN;  // resistance at the pad input with the load connected, ohms
  WorkingReal VIN;  // pad input, volts
  WorkingReal PIN;  // watts entering the pad
};

/// Node voltages, input resistance and input power, each rounded at its step.
TNetworkSolution solve_t_network(const TNetwork& s);

}  // namespace padcalc
