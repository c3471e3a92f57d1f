// Attenuation and power shares of the T network with the resistor values it holds.
#include "analysis/network_analysis.hpp"
#include "analysis/power_ratios.hpp"
#include "analysis/t_network.hpp"

namespace padcalc {

void COMPUTETDECIBELS(DESIGNSTATE& s) {
  const TNetworkSolution n = solve_t_network(s);
  const WorkingReal POUT = n.V3 * n.V3 / s.RL;
  s.DB2 = attenuation_decibels(n.PIN, POUT);
}

void COMPUTEPOWERT(DESIGNSTATE& s) {
  const TNetworkSolution n = solve_t_network(s);
  // Watts in each resistor, rounded, then as percentages of the input power.
  const WorkingReal P1 = square(n.VIN - n.V2) / s.R1;
  const WorkingReal P3 = n.V2 * n.V2 / s.R3;
  const WorkingReal P2 = square(n.V2 - n.V3) / s.R2;
  s.P1 = power_share(P1, n.PIN);
  s.P2 = power_share(P2, n.PIN);
  s.P3 = power_share(P3, n.PIN);
}

}  // namespace padcalc
