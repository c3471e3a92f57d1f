// Attenuation and power shares of the Pi network with the resistor values it holds: RA from the
// pad input to the common return, RC in series from the pad input to the pad output, RB from the
// pad output to the return, directly across the load. The two operations reach the load voltage
// by two different expressions, equal in exact arithmetic.
#include <limits>

#include "analysis/network_analysis.hpp"
#include "analysis/power_ratios.hpp"
#include "numeric/working_real.hpp"

namespace padcalc {

namespace {

// With RB = -RL the pair RB, RL in parallel is an open circuit: the series branch through RC has
// unbounded resistance and draws no current, so the pad input sees RA alone and the load sees
// the pad input voltage.
bool load_pair_open(const PiNetwork& s) {
  return s.RB + s.RL == 0;
}

constexpr Extended kUnbounded = std::numeric_limits<Extended>::infinity();

}  // namespace

PiShares pi_network_shares(const PiNetwork& s) {
  const bool open = load_pair_open(s);
  const WorkingReal VGEN = 1.0_ext;
  // X: first the series branch, RC followed by RB in parallel with RL.
  WorkingReal X = open ? kUnbounded : s.RC + s.RB * s.RL / (s.RB + s.RL);
  const WorkingReal RIN = open ? Extended(s.RA) : s.RA * X / (s.RA + X);
  const WorkingReal VIN = VGEN * RIN / (RIN + s.RS);
  const WorkingReal PIN = VIN * VIN / RIN;
  // X: from here on RB in parallel with RL alone.
  X = open ? kUnbounded : s.RB * s.RL / (s.RB + s.RL);
  const WorkingReal VOUT = open ? Extended(VIN) : VIN * X / (X + s.RC);
  const WorkingReal PA = VIN * VIN / s.RA;
  const WorkingReal PB = VOUT * VOUT / s.RB;
  const WorkingReal PC = square(VIN - VOUT) / s.RC;
  return {.PA = power_share(PA, PIN), .PB = power_share(PB, PIN), .PC = power_share(PC, PIN)};
}

Real pi_network_decibels(const PiNetwork& s) {
  const bool open = load_pair_open(s);
  const WorkingReal V1 = 1.0_ext;
  const WorkingReal X = open ? kUnbounded : s.RC + s.RB * s.RL / (s.RB + s.RL);
  const WorkingReal RIN = open ? Extended(s.RA) : X * s.RA / (X + s.RA);
  const WorkingReal VIN = V1 * RIN / (RIN + s.RS);
  // The load voltage: VIN times the parallel pair over the whole series branch.
  const WorkingReal V3 = open ? Extended(VIN) : ((VIN * s.RB) * s.RL / (s.RB + s.RL)) / X;
  const WorkingReal POUT = V3 * V3 / s.RL;
  const WorkingReal PIN = VIN * VIN / RIN;
  return attenuation_decibels(PIN, POUT);
}

PiNetwork pi_network_of(const DESIGNSTATE& s) {
  return {.RS = s.RS, .RL = s.RL, .RA = s.RA, .RB = s.RB, .RC = s.RC};
}

void COMPUTEPIDECIBELS(DESIGNSTATE& s) {
  s.DB3 = pi_network_decibels(pi_network_of(s));
}

void COMPUTEPOWERPI(DESIGNSTATE& s) {
  const PiShares shares = pi_network_shares(pi_network_of(s));
  s.PA = shares.PA;
  s.PB = shares.PB;
  s.PC = shares.PC;
}

}  // namespace padcalc
