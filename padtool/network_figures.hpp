#pragma once
// Everything padtool reports about one built network: the calculator's analysis (attenuation and
// power shares) and the match at both ports.

#include <array>

#include "padtool/pad_network.hpp"
#include "padtool/reflection.hpp"

namespace padtool {

struct NetworkFigures {
  Real attenuation_db;                 // the calculator's analysis of the network
  std::array<Real, 3> shares_percent;  // each resistor's share of the input power
  Extended load_share_percent;         // what the three resistors leave for the load
  PortMatch input;                     // against the source resistance
  PortMatch output;                    // against the load resistance
};

NetworkFigures network_figures(const PadNetwork& network);

}  // namespace padtool
