#pragma once
// The resistance seen looking into each port of a pad with the other port terminated: at the
// input with the load connected, at the output with the source resistance connected. A pad
// that is matched shows the source resistance at its input and the load resistance at its
// output.
//
//   T:  input  = R1 + R3 || (R2 + RL)         output = R2 + R3 || (R1 + RS)
//   Pi: input  = RA || (RC + RB || RL)        output = RB || (RC + RA || RS)
//
// with a || b = a b / (a + b). Evaluated in extended precision from the stored values.
// Worked example: the 50-ohm 10 dB T pad R1 = R2 = 25.97469266, R3 = 35.13641845 gives
// 25.97469266 + 35.13641845 || 75.97469266 = 50.0000000 ohms at both ports; with R3 = 33 the
// input shows 48.98154679 ohms.

#include "padtool/pad_network.hpp"

namespace padtool {

struct PortResistances {
  Extended input;   // ohms, load connected to the output
  Extended output;  // ohms, source resistance connected to the input
};

PortResistances port_resistances(const PadNetwork& network);

}  // namespace padtool
