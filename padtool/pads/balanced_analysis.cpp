#include "padtool/pads/balanced_analysis.hpp"

#include <array>

#include "padtool/network/network_evaluation.hpp"

namespace padtool {

namespace {

// The parts of the balanced pad that make each part of the unbalanced one, in its part order:
// a resistor's two halves, or one part twice for a resistor that is whole.
std::vector<std::array<std::size_t, 2>> halves(const Topology& balanced) {
  std::vector<std::array<std::size_t, 2>> pairs;
  const std::span<const Part> parts = balanced.parts;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (parts[k].same_as != kNotGanged)
      continue;  // the second half of the pair before it
    const bool halved = k + 1 < parts.size() && parts[k + 1].same_as == static_cast<int>(k);
    pairs.push_back({k, halved ? k + 1 : k});
  }
  return pairs;
}

}  // namespace

PadNetwork BalancedAnalysis::unbalanced_network(const PadNetwork& balanced) const {
  PadNetwork out{&unbalanced_(), balanced.source, balanced.load, {}};
  for (const auto& [a, b] : halves(*balanced.topology))
    out.resistors.push_back(a == b ? balanced.resistors[a]
                                   : Real(Extended(balanced.resistors[a]) + balanced.resistors[b]));
  return out;
}

Real BalancedAnalysis::attenuation_db(const PadNetwork& network) const {
  return padtool::attenuation_db(unbalanced_network(network));
}

Extended BalancedAnalysis::port_resistance(const PadNetwork& network, std::size_t port) const {
  return padtool::port_resistance(unbalanced_network(network), port);
}

// Each half takes its own part of its resistor's share: the share times half / (sum of the
// halves).
std::vector<Real> BalancedAnalysis::shares_percent(const PadNetwork& network) const {
  const std::vector<Real> whole = padtool::shares_percent(unbalanced_network(network));
  const std::vector<std::array<std::size_t, 2>> pairs = halves(*network.topology);
  std::vector<Real> out(network.resistors.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    if (a == b) {
      out[a] = whole[k];
      continue;
    }
    const Extended ra = network.resistors[a], rb = network.resistors[b];
    // Halves of no resistance at all (a wire) share nothing; equal halves split evenly.
    const Extended fraction = ra + rb == 0.0L ? 0.5L : ra / (ra + rb);
    out[a] = whole[k] * fraction;
    out[b] = whole[k] * (1.0L - fraction);
  }
  return out;
}

}  // namespace padtool
