/*
 * Runs seeded trials of a pad with perturbed resistors and reduces each outcome's series to the
 * reported percentiles. One engine serves every draw in order, so a seed and a trial count fix the
 * result.
 */
#include "padtool/monte_carlo.hpp"

#include <random>
#include <vector>

#include "padtool/percentiles.hpp"
#include "padtool/spread.hpp"
#include "padtool/tolerance_draw.hpp"

namespace padtool {

MonteCarloSpread monte_carlo(const PadNetwork& nominal, const MonteCarloSettings& settings) {
  std::mt19937_64 engine(settings.seed);
  std::vector<Extended> attenuation, in, out;
  attenuation.reserve(settings.trials);
  in.reserve(settings.trials);
  out.reserve(settings.trials);
  // Each trial draws three deviations in turn, each scaled by the tolerance, and records the
  // perturbed pad's attenuation and both return losses.
  for (std::uint64_t t = 0; t < settings.trials; ++t) {
    Extended deviation[3];
    for (Extended& d : deviation)
      d = settings.tolerance * symmetric_unit(engine);
    const PadOutcome o = pad_outcome(deviated(nominal, deviation));
    attenuation.push_back(o.attenuation_db);
    in.push_back(o.return_loss_in_db);
    out.push_back(o.return_loss_out_db);
  }
  MonteCarloSpread spread;
  spread.trials = settings.trials;
  spread.seed = settings.seed;
  spread.attenuation_db = reported_percentiles(attenuation);
  spread.return_loss_in_db = reported_percentiles(in);
  spread.return_loss_out_db = reported_percentiles(out);
  return spread;
}

}  // namespace padtool
