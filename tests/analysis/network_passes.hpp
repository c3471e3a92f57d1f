#pragma once
// The design and analysis steps of one pass of the main loop, for the analysis tests: both pads
// designed (Pi first), or one resistor typed and its network analysed, the other pad redesigned
// for the attenuation found, then the power shares of both networks.

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"
#include "state/design_state.hpp"

namespace padcalc::testing {

inline void compute_shares(DESIGNSTATE& s) {
  COMPUTEPOWERT(s);
  COMPUTEPOWERPI(s);
}

/// A pass after any key but 1, 2, 3, A, B, C: both pads designed for DB1.
inline DESIGNSTATE designed_pads(Extended RS, Extended RL, Extended DB1) {
  DESIGNSTATE s;
  s.RS = RS;
  s.RL = RL;
  s.DB1 = DB1;
  COMPUTEPIRESISTORS(s);
  COMPUTETRESISTORS(s);
  compute_shares(s);
  return s;
}

/// The pass after the minimum-loss command: DB1 takes DBMINLOSS and both pads are designed.
inline DESIGNSTATE minimum_loss_pads(Extended RS, Extended RL) {
  const DESIGNSTATE first = designed_pads(RS, RL, 10);
  return designed_pads(RS, RL, first.DBMINLOSS);
}

/// The pass after a T resistor (key 1, 2 or 3) was typed.
inline DESIGNSTATE after_typed_t(DESIGNSTATE s, Real DESIGNSTATE::*resistor, Extended typed) {
  s.*resistor = typed;
  COMPUTETDECIBELS(s);
  s.DB1 = s.DB2;
  COMPUTEPIRESISTORS(s);
  compute_shares(s);
  return s;
}

/// The pass after a Pi resistor (key A, B or C) was typed.
inline DESIGNSTATE after_typed_pi(DESIGNSTATE s, Real DESIGNSTATE::*resistor, Extended typed) {
  s.*resistor = typed;
  COMPUTEPIDECIBELS(s);
  s.DB1 = s.DB3;
  COMPUTETRESISTORS(s);
  compute_shares(s);
  return s;
}

/// The load's share in percent, from an attenuation: 100 * POUT / PIN.
inline Extended load_share(Extended dB) {
  return 100 * exp(-dB / 4.342945_ext);
}

}  // namespace padcalc::testing
