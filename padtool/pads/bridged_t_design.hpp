#pragma once
// The bridged-T pad between equal source and load resistances Z:
//
//   in --+-- Z --+-- Z --+-- out         K = 10^(dB / 20), the voltage ratio
//        |       |       |
//        +---- bridge ---+                bridge = Z (K - 1)
//                |                        shunt  = Z / (K - 1)
//              shunt
//                |
//   com ---------+------------ com
//
// The two series resistors of Z each join the ports to the centre node; the bridge spans them
// from port to port and the shunt runs from the centre node to the common line. Bridge and
// shunt are duals (bridge * shunt = Z^2), which keeps both ports at Z for any attenuation.
// Worked example: 50 ohms and 10 dB (K = 3.16227766) gives a bridge of 108.113883 ohms and a
// shunt of 23.1237648 ohms; 600 ohms and 20 dB gives 5400 and 66.6667 ohms.
//
// The design exists between equal resistances only: with RS != RL no choice of the two duals
// matches both ports.

#include "numeric/real.hpp"

namespace padtool {

struct BridgedTDesign {
  padcalc::Real series;  // each of the two series resistors, = Z
  padcalc::Real bridge;  // from input to output
  padcalc::Real shunt;   // from the centre node to the common line
};

/// The bridged-T for `loss_db` (> 0) between two resistances of `impedance` ohms. Each value is
/// worked out in extended precision and rounded once to a stored real.
BridgedTDesign design_bridged_t(padcalc::Real impedance, padcalc::Real loss_db);

}  // namespace padtool
