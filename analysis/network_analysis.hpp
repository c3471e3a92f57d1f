#pragma once
// Attenuation and power shares of the T and Pi networks with the resistor values they hold.
//
// A 1-volt generator of internal resistance RS drives the network, which is terminated by RL.
// Every working value (node voltages, input resistance, powers) is rounded to a stored real as
// it is assigned. The attenuation is ln(PIN / POUT) * 4.342945 (input power over load power);
// a share is the watts in one resistor * 100 / PIN. Worked examples:
//
//   matched 50-ohm 10 dB pads:  RIN = 50, VIN = 0.5, PIN = 0.005, POUT = 0.0005,
//                               attenuation 10.00000042 dB, shares 51.949385, 5.194939 and
//                               32.855676 (R1, R2, R3 or RA, RB, RC), the load 10
//   the same T pad, R3 = 33:    attenuation 10.2868596 dB, shares 53.029548, 4.862891, 32.746738
//   the same Pi pad, RC = 68:   attenuation 9.797578977 dB, shares 51.181356, 5.442802, 32.898716
//
// A negative resistor left by a design below the minimum loss can give a negative attenuation
// and negative shares. A load branch of zero resistance (R2 = -RL, RB = -RL) is solved as the
// short or open circuit it is; the networks without a stored result are settled in
// analysis/power_ratios.hpp.

#include "state/design_state.hpp"

namespace padcalc {

/// A T network as it stands between source RS and load RL: R1 in series from the pad input to
/// the centre node, R3 from the centre node to the common return, R2 on to the load.
struct TNetwork {
  Real RS;
  Real RL;
  Real R1;
  Real R2;
  Real R3;
};

/// A Pi network as it stands between source RS and load RL: RA across the pad input, RC in
/// series from input to output, RB across the pad output.
struct PiNetwork {
  Real RS;
  Real RL;
  Real RA;
  Real RB;
  Real RC;
};

/// Percent of the T network's input power dissipated in R1, R2, R3.
struct TShares {
  Real P1;
  Real P2;
  Real P3;
};

/// Percent of the Pi network's input power dissipated in RA, RB, RC.
struct PiShares {
  Real PA;
  Real PB;
  Real PC;
};

/// Attenuation of the T network, dB (power entering the pad over power in the load).
Real t_network_decibels(const TNetwork& network);
/// Power shares of the T network's resistors.
TShares t_network_shares(const TNetwork& network);
/// Attenuation of the Pi network, dB.
Real pi_network_decibels(const PiNetwork& network);
/// Power shares of the Pi network's resistors.
PiShares pi_network_shares(const PiNetwork& network);

/// The T network held in the record, and the Pi network.
TNetwork t_network_of(const DESIGNSTATE& state);
PiNetwork pi_network_of(const DESIGNSTATE& state);

/// DB2: attenuation of the T network between RS and RL.
void COMPUTETDECIBELS(DESIGNSTATE& state);
/// P1, P2, P3: percent of the T pad's input power dissipated in R1, R2, R3.
void COMPUTEPOWERT(DESIGNSTATE& state);
/// DB3: attenuation of the Pi network between RS and RL.
void COMPUTEPIDECIBELS(DESIGNSTATE& state);
/// PA, PB, PC: percent of the Pi pad's input power dissipated in RA, RB, RC.
void COMPUTEPOWERPI(DESIGNSTATE& state);

}  // namespace padcalc
