/*
 * Classifies each of a designed pad's three resistors as usable, negative, a vanishing residue or
 * at the Pi shunt limit.
 */
#include "padtool/resistor_condition.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

std::array<ResistorCondition, 3> resistor_conditions(const PadNetwork& network) {
  // The value the Pi design puts in place of a shunt beyond its limit.
  const Real shunt_limit = Real(9999999999.99L);
  // The residue threshold scales with the smaller port: source 50 and load 600 give 5e-8 ohm.
  const Extended residue = 1e-9L * std::min(Extended(network.source), Extended(network.load));
  const bool is_t = network.topology == Topology::kT;

  std::array<ResistorCondition, 3> conditions{};
  for (int i = 0; i < 3; ++i) {
    const Extended r = network.resistors[i];
    const bool series = is_series_resistor(network.topology, i);
    // Tested first, so a tiny negative T series residue counts as vanishing, not negative.
    if (is_t && series && std::fabs(r) <= residue)
      conditions[i] = ResistorCondition::kVanishing;
    else if (r < 0.0L)
      conditions[i] = ResistorCondition::kNegative;
    else if (!is_t && !series && r == Extended(shunt_limit))
      conditions[i] = ResistorCondition::kAtShuntLimit;
    else
      conditions[i] = ResistorCondition::kUsable;
  }
  return conditions;
}

}  // namespace padtool
