/*
 * Classifies each designed resistor from its value and its arm in the topology, against a residue
 * threshold scaled from the smaller port resistance.
 */
#include "padtool/parts/resistor_condition.hpp"

#include <algorithm>
#include <cmath>

#include "design/shunt_limit.hpp"

namespace padtool {

namespace {

constexpr Extended kResidueFraction = 1e-9_ext;

ResistorCondition condition(Extended r, Arm arm, Extended residue) {
  // The vanishing test comes before the sign test, so a series residue of either sign counts as a
  // wire rather than as negative.
  if (arm == Arm::kSeries && padcalc::fabs(r) <= residue)
    return ResistorCondition::kVanishing;
  if (r < 0.0_ext)
    return ResistorCondition::kNegative;
  // Exact equality is used here because the design stores this very value for a shunt past its
  // limit.
  if (arm == Arm::kShunt && r == padcalc::kShuntReplacement)
    return ResistorCondition::kAtShuntLimit;
  return ResistorCondition::kUsable;
}

}  // namespace

std::vector<ResistorCondition> resistor_conditions(const PadNetwork& network) {
  // With 50 and 600 ohm ports the residue threshold is 1e-9 * 50 = 5e-8 ohm.
  const Extended residue =
      kResidueFraction * std::min(Extended(network.source), Extended(network.load));
  std::vector<ResistorCondition> conditions;
  for (std::size_t i = 0; i < network.resistors.size(); ++i)
    conditions.push_back(condition(network.resistors[i], network.topology->parts[i].arm, residue));
  return conditions;
}

bool has_negative_part(const std::vector<ResistorCondition>& conditions) {
  return std::find(conditions.begin(), conditions.end(), ResistorCondition::kNegative) !=
         conditions.end();
}

}  // namespace padtool
