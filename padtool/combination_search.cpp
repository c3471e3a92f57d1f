/*
 * Scores one trial build for the combination search, turning its attenuation and its port
 * resistances into a Judgement.
 */
#include "padtool/combination_search.hpp"

#include <algorithm>
#include <cmath>

#include "padtool/reflection.hpp"
#include "padtool/standard_value_search.hpp"

namespace padtool {

Judgement judge_trial(const TrialFigures& trial, Extended wanted_db, int parts) {
  const PortMatch in = port_match(trial.input_ohms, trial.source_ohms);
  const PortMatch out = port_match(trial.output_ohms, trial.load_ohms);
  // The worse port is the one with the lower return loss.
  return {std::fabs(trial.attenuation_db - wanted_db) +
              kReflectionWeightDb * (in.reflection + out.reflection),
          std::min(in.return_loss_db, out.return_loss_db), parts};
}

}  // namespace padtool
