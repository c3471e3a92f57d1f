#pragma once
// The balanced pads' figures from the unbalanced pads they come from (balanced_design.hpp).
//
// In an H or O pad between a floating source and a floating load the two halves of a series
// resistor carry one and the same current: whatever enters the pad on the + wire leaves it on
// the - wire, and no other path joins the wires but the shunts, which both halves' currents
// pass alike. So the pad is the T (or Pi) whose series resistor is the sum of its halves,
// whatever the halves are, and each half takes its own part of that resistor's share: the
// share times half / (sum of the halves). Attenuation and shares are then the calculator's T
// and Pi analysis, digit for digit, and the port resistances their closed forms.

#include <array>
#include <cstddef>
#include <vector>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/pad_network.hpp"

namespace padtool {

/// The equivalent unbalanced network: each pair of halves (`pairs[k]` = the part indices of the
/// halves of the unbalanced part k, equal indices for a part that is whole) summed, in the
/// unbalanced pad's part order.
struct HalvesMap {
  const Topology* unbalanced;
  std::vector<std::array<std::size_t, 2>> pairs;
};

PadNetwork unbalanced_network(const PadNetwork& balanced, const HalvesMap& map);

/// The balanced network's shares, split from the unbalanced shares by the halves.
std::vector<Real> balanced_shares(const PadNetwork& balanced, const HalvesMap& map);

/// A balanced pad's closed forms (topology.hpp): those of its unbalanced pad, through the
/// halves that `Halves` gives.
template <const HalvesMap& (*Halves)()>
struct BalancedAnalysis {
  static Real attenuation(const PadNetwork& network) {
    return attenuation_db(unbalanced_network(network, Halves()));
  }
  static std::vector<Real> shares(const PadNetwork& network) {
    return balanced_shares(network, Halves());
  }
  static Extended port(const PadNetwork& network, std::size_t index) {
    return port_resistance(unbalanced_network(network, Halves()), index);
  }
  static constexpr ExactAnalysis kExact{
      .attenuation_db = attenuation, .shares_percent = shares, .port_resistance = port};
};

}  // namespace padtool
