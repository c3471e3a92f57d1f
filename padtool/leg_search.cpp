/*
 * Chooses standard-part legs for a pad's three resistors together, not one resistor at a time. For
 * each resistor it builds two parallel lists: candidates[i][j] is a leg, or none, and values[i][j]
 * is that choice's resistance. best_combination receives only the list sizes and a scorer. The
 * scorer writes one value per resistor into a shared trial network and judges that network's
 * attenuation and port resistances, with the number of parts used. The winning indices are mapped
 * back through the same lists into the returned legs and network.
 */
#include "padtool/leg_search.hpp"

#include <vector>

#include "padtool/combination_search.hpp"
#include "padtool/core_calls.hpp"
#include "padtool/port_resistance.hpp"
#include "padtool/resistor_condition.hpp"

namespace padtool {

LegChoice choose_legs(const PadNetwork& exact, const SearchGoal& goal) {
  const auto conditions = resistor_conditions(exact);
  std::array<std::vector<std::optional<Leg>>, 3> candidates;
  std::array<std::vector<Real>, 3> values;
  for (int i = 0; i < 3; ++i) {
    if (conditions[i] != ResistorCondition::kUsable) {
      candidates[i] = {std::nullopt};  // a wire or an open circuit: kept as designed
      // A kept resistor has exactly one candidate, so it takes no part in the search and adds no
      // parts.
      values[i] = {exact.resistors[i]};
      continue;
    }
    for (const Leg& leg : neighbouring_legs(goal.series, exact.resistors[i], kLegsPerSide)) {
      candidates[i].push_back(leg);
      values[i].push_back(Real(leg.ohms()));
    }
  }
  const std::array<std::size_t, 3> counts{candidates[0].size(), candidates[1].size(),
                                          candidates[2].size()};
  // The scorer overwrites all three resistors on every call, so nothing carries over between
  // trials. Source, load and topology stay as in `exact`.
  PadNetwork trial = exact;
  const CombinationPick pick = best_combination(counts, [&](std::span<const std::size_t> at) {
    int parts = 0;
    for (int i = 0; i < 3; ++i) {
      trial.resistors[i] = values[i][at[i]];
      parts += candidates[i][at[i]] ? candidates[i][at[i]]->parts() : 0;
    }
    const PortResistances ports = port_resistances(trial);
    // Input resistance is judged against the source and output resistance against the load,
    // alongside attenuation against the goal and the part count.
    return judge_trial(
        {network_attenuation_db(trial), ports.input, trial.source, ports.output, trial.load},
        goal.attenuation_db, parts);
  });

  LegChoice choice;
  choice.series = goal.series;
  choice.network = exact;
  for (int i = 0; i < 3; ++i) {
    // pick.chosen indexes the same lists the scorer used, so each leg and its value stay paired.
    choice.legs[i] = candidates[i][pick.chosen[i]];
    choice.network.resistors[i] = values[i][pick.chosen[i]];
  }
  choice.score_db = pick.judgement.score_db;
  choice.combinations = pick.combinations;
  return choice;
}

}  // namespace padtool
