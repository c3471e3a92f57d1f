#pragma once
// The resistive figures of any topology from the nodal solve (port_drive.hpp), in extended
// precision from the stored part values. This is the evaluation for every entry of the
// topology table that brings no closed forms of its own (topology.hpp, ExactAnalysis).
//
// With 1 A driven into the input port and the other ports terminated:
//   input power        P_in  = V_in * 1 A           (V_in is the input resistance)
//   load power         P_out = V_out^2 / R_load     (across port 1)
//   attenuation        10 log10(P_in / P_out) dB (the calculator's own analysis, which T and
//                      Pi report, multiplies ln(P_in / P_out) by its seven-digit 4.342945 and
//                      comes out 4.2e-8 of itself higher)
//   share of a part    (V_from - V_to)^2 / R * 100 / P_in percent (0 for a wire)
// and the resistance seen into any port is its voltage when it is the one driven.
//
// Worked example: the 50-ohm 10 dB T pad R1 = R2 = 25.97469266, R3 = 35.13641845 gives 50 ohms
// at both ports, 10.000 dB, shares 51.949, 5.195 and 32.856 %.

#include <cstddef>
#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

struct NodalLoss {
  Extended attenuation_db;
  std::vector<Extended> shares_percent;  // part order
};

NodalLoss nodal_loss(const PadNetwork& network);

/// The resistance seen into `port` with every other port terminated.
Extended nodal_port_resistance(const PadNetwork& network, std::size_t port);

}  // namespace padtool
