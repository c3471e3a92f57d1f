#include "padtool/pads/balanced_analysis.hpp"

#include "padtool/network/network_evaluation.hpp"

namespace padtool {

PadNetwork unbalanced_network(const PadNetwork& balanced, const HalvesMap& map) {
  PadNetwork out{map.unbalanced, balanced.source, balanced.load, {}};
  for (const auto& [a, b] : map.pairs)
    out.resistors.push_back(a == b ? balanced.resistors[a]
                                   : Real(Extended(balanced.resistors[a]) + balanced.resistors[b]));
  return out;
}

std::vector<Real> balanced_shares(const PadNetwork& balanced, const HalvesMap& map) {
  const std::vector<Real> whole = shares_percent(unbalanced_network(balanced, map));
  std::vector<Real> out(balanced.resistors.size());
  for (std::size_t k = 0; k < map.pairs.size(); ++k) {
    const auto [a, b] = map.pairs[k];
    if (a == b) {
      out[a] = whole[k];
      continue;
    }
    const Extended ra = balanced.resistors[a], rb = balanced.resistors[b];
    // Halves of no resistance at all (a wire) share nothing; equal halves split evenly.
    const Extended fraction = ra + rb == 0.0L ? 0.5L : ra / (ra + rb);
    out[a] = whole[k] * fraction;
    out[b] = whole[k] * (1.0L - fraction);
  }
  return out;
}

}  // namespace padtool
