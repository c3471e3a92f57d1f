#pragma once
// Everything padtool reports about one network: attenuation and power shares
// (network_evaluation.hpp) and the match at every port.
//
// The shares of the input power add up to 100 with the load's: the load takes what the parts
// leave, 100 - (share 1 + share 2 + ...), summed in part order in extended precision.

#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/network/port_match.hpp"

namespace padtool {

struct NetworkFigures {
  Real attenuation_db;               // input to output, dB
  std::vector<Real> shares_percent;  // each part's share of the input power, part order
  Extended load_share_percent;       // what the parts leave for the load
  std::vector<PortMatch> ports;      // port order: [0] against the source, others the load
};

NetworkFigures network_figures(const PadNetwork& network);

}  // namespace padtool
