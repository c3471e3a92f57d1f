#include "padtool/resistor_condition.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

std::array<ResistorCondition, 3> resistor_conditions(const PadNetwork& network) {
  // The value the Pi design puts in place of a shunt beyond its limit.
  const Real shunt_limit = Real(9999999999.99L);
  Extended largest = 0.0L;
  for (const Real r : network.resistors)
    largest = std::max(largest, std::fabs(Extended(r)));

  std::array<ResistorCondition, 3> conditions{};
  for (int i = 0; i < 3; ++i) {
    const Extended r = network.resistors[i];
    if (std::fabs(r) <= 1e-9L * largest)
      conditions[i] = ResistorCondition::kVanishing;
    else if (r < 0.0L)
      conditions[i] = ResistorCondition::kNegative;
    else if (!is_series_resistor(network.topology, i) && network.topology == Topology::kPi &&
             r == Extended(shunt_limit))
      conditions[i] = ResistorCondition::kAtShuntLimit;
    else
      conditions[i] = ResistorCondition::kUsable;
  }
  return conditions;
}

bool all_usable(const std::array<ResistorCondition, 3>& conditions) {
  return std::all_of(conditions.begin(), conditions.end(),
                     [](ResistorCondition c) { return c == ResistorCondition::kUsable; });
}

}  // namespace padtool
