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

#include <cstddef>
#include <vector>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/pad_network.hpp"

namespace padtool {

/// A balanced pad's closed forms: those of the unbalanced pad it comes from. The balanced pad
/// lists each resistor's halves one after the other, the second ganged to the first
/// (topology.hpp: Part::same_as), in the unbalanced pad's part order: the H pad's R1p R1n R2p
/// R2n R3 are the T pad's R1 R2 R3, the O pad's RA RB RCp RCn the Pi pad's RA RB RC.
class BalancedAnalysis final : public ExactAnalysis {
 public:
  constexpr explicit BalancedAnalysis(const Topology& (*unbalanced)()) : unbalanced_(unbalanced) {}

  Real attenuation_db(const PadNetwork& network) const override;
  std::vector<Real> shares_percent(const PadNetwork& network) const override;
  Extended port_resistance(const PadNetwork& network, std::size_t port) const override;

  /// The unbalanced network: each pair of halves summed.
  PadNetwork unbalanced_network(const PadNetwork& balanced) const;

 private:
  const Topology& (*unbalanced_)();
};

}  // namespace padtool
