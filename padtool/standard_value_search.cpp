/*
 * Searches every combination of neighbouring standard values for a pad's three resistors at once.
 * Each trial network is judged by its attenuation error plus a weighted reflection term at both
 * ports, and the best is kept together with the network it builds.
 */
#include "padtool/standard_value_search.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "padtool/core_calls.hpp"
#include "padtool/port_resistance.hpp"
#include "padtool/reflection.hpp"
#include "padtool/resistor_condition.hpp"

namespace padtool {

namespace {

struct Judgement {
  Extended score;
  Extended worse_return_loss;

  bool better_than(const Judgement& other) const {
    if (score != other.score)
      return score < other.score;
    return worse_return_loss > other.worse_return_loss;
  }
};

// The score adds the absolute attenuation error in dB to kReflectionWeightDb times the sum of both
// ports' reflection figures from port_match. The tie-breaker is the lower of the two return
// losses.
Judgement judge(const PadNetwork& network, const SearchGoal& goal) {
  const Extended error = std::fabs(network_attenuation_db(network) - goal.attenuation_db);
  const PortResistances ports = port_resistances(network);
  const PortMatch in = port_match(ports.input, network.source);
  const PortMatch out = port_match(ports.output, network.load);
  return {error + kReflectionWeightDb * (in.reflection + out.reflection),
          std::min(in.return_loss_db, out.return_loss_db)};
}

}  // namespace

StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal) {
  const auto conditions = resistor_conditions(exact);
  std::array<std::vector<std::optional<StandardValue>>, 3> candidates;
  for (int i = 0; i < 3; ++i) {
    if (conditions[i] != ResistorCondition::kUsable) {
      candidates[i] = {std::nullopt};  // a wire or an open circuit: kept as designed
      continue;
    }
    for (const StandardValue& v :
         neighbouring_values(goal.series, exact.resistors[i], kNeighboursPerSide))
      candidates[i].push_back(v);
  }
  auto value_of = [&](const std::optional<StandardValue>& v, int i) {
    return v ? Real(v->ohms()) : exact.resistors[i];
  };

  StandardChoice best;
  best.series = goal.series;
  std::optional<Judgement> best_judgement;
  PadNetwork trial = exact;
  // Every candidate of one resistor meets every candidate of the others, so the count is the
  // product of the list sizes: six values each would give 216 trials. Each loop overwrites only
  // its own resistor in the reused trial.
  for (const auto& a : candidates[0]) {
    trial.resistors[0] = value_of(a, 0);
    for (const auto& b : candidates[1]) {
      trial.resistors[1] = value_of(b, 1);
      for (const auto& c : candidates[2]) {
        trial.resistors[2] = value_of(c, 2);
        const Judgement j = judge(trial, goal);
        ++best.combinations;
        // The first trial is always taken, and later ones only when strictly better, so among
        // exact equals the earliest in candidate order stays.
        if (!best_judgement || j.better_than(*best_judgement)) {
          best_judgement = j;
          best.values = {a, b, c};
          best.network = trial;
          best.score_db = j.score;
        }
      }
    }
  }
  return best;
}

}  // namespace padtool
