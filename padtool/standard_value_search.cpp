#include "padtool/standard_value_search.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "padtool/core_calls.hpp"
#include "padtool/port_resistance.hpp"
#include "padtool/reflection.hpp"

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

Judgement judge(const PadNetwork& network, const SearchGoal& goal) {
  const Extended error = std::fabs(network_attenuation_db(network) - goal.attenuation_db);
  const PortResistances ports = port_resistances(network);
  const Extended in = return_loss_db(ports.input, network.source);
  const Extended out = return_loss_db(ports.output, network.load);
  const Extended shortfall =
      std::max(0.0L, goal.min_return_loss_db - in) + std::max(0.0L, goal.min_return_loss_db - out);
  return {error + kShortfallWeight * shortfall, std::min(in, out)};
}

}  // namespace

StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal) {
  std::array<std::vector<StandardValue>, 3> candidates;
  for (int i = 0; i < 3; ++i)
    candidates[i] = neighbouring_values(goal.series, exact.resistors[i], kNeighboursPerSide);

  StandardChoice best;
  best.series = goal.series;
  std::optional<Judgement> best_judgement;
  PadNetwork trial = exact;
  for (const StandardValue& a : candidates[0]) {
    trial.resistors[0] = a.ohms();
    for (const StandardValue& b : candidates[1]) {
      trial.resistors[1] = b.ohms();
      for (const StandardValue& c : candidates[2]) {
        trial.resistors[2] = c.ohms();
        const Judgement j = judge(trial, goal);
        ++best.combinations;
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
