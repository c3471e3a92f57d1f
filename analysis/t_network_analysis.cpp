// Attenuation and power shares of the T network with the resistor values it holds.
#include "analysis/network_analysis.hpp"
#include "analysis/power_ratios.hpp"
#include "analysis/t_network.hpp"

namespace padcalc {

Real t_network_decibels(const TNetwork& t) {
  const TNetworkSolution n = solve_t_network(t);
  const WorkingReal POUT = n.V3 * n.V3 / t.RL;
  return attenuation_decibels(n.PIN, POUT);
}

TShares t_network_shares(const TNetwork& t) {
  const TNetworkSolution n = solve_t_network(t);
  // Watts in each resistor, rounded, then as percentages of the input power.
  const WorkingReal P1 = square(n.VIN - n.V2) / t.R1;
  const WorkingReal P3 = n.V2 * n.V2 / t.R3;
  const WorkingReal P2 = square(n.V2 - n.V3) / t.R2;
  return {.P1 = power_share(P1, n.PIN), .P2 = power_share(P2, n.PIN), .P3 = power_share(P3, n.PIN)};
}

TNetwork t_network_of(const DESIGNSTATE& s) {
  return {.RS = s.RS, .RL = s.RL, .R1 = s.R1, .R2 = s.R2, .R3 = s.R3};
}

void COMPUTETDECIBELS(DESIGNSTATE& s) {
  s.DB2 = t_network_decibels(t_network_of(s));
}

void COMPUTEPOWERT(DESIGNSTATE& s) {
  const TShares shares = t_network_shares(t_network_of(s));
  s.P1 = shares.P1;
  s.P2 = shares.P2;
  s.P3 = shares.P3;
}

}  // namespace padcalc
