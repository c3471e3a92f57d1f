#include "analysis/t_network.hpp"

namespace padcalc {

TNetworkSolution solve_t_network(const TNetwork& s) {
  const WorkingReal V1 = 1.0_ext;
  // The divider between RS + R1 and R3 in parallel with R2 + RL, numerator and denominator
  // multiplied by R2 + R3 + RL.
  const WorkingReal V2 =
      V1 * (s.R3 * (s.R2 + s.RL)) / (s.R3 * (s.R2 + s.RL) + (s.RS + s.R1) * ((s.R2 + s.R3) + s.RL));
  // With R2 = -RL the load branch is a short circuit from the centre node to the return: V2 is
  // 0, R3 carries nothing, and the current V1 / (RS + R1) flows on through R2 and RL.
  const bool load_branch_shorted = s.R2 + s.RL == 0;
  const WorkingReal V3 = load_branch_shorted ? V1 * s.RL / (s.RS + s.R1)  //
                                             : V2 * s.RL / (s.R2 + s.RL);
  const WorkingReal RIN = s.R1 + s.R3 * (s.R2 + s.RL) / ((s.R2 + s.R3) + s.RL);
  const WorkingReal VIN = V1 * RIN / (RIN + s.RS);
  const WorkingReal PIN = VIN * VIN / RIN;
  return {.V2 = V2, .V3 = V3, .RIN = RIN, .VIN = VIN, .PIN = PIN};
}

}  // namespace padcalc
