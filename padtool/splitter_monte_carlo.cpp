/*
 * Runs a seeded Monte Carlo of a star splitter. Each trial rescales every arm of one reused copy
 * from its nominal value by a random factor within the tolerance. It then records the loss and the
 * two return losses at output 1. At the end, each of the three samples is reduced to the reported
 * percentiles. With std::mt19937_64, the same seed and trial count reproduce the same draws.
 */
#include "padtool/splitter_monte_carlo.hpp"

#include <cstddef>
#include <vector>

#include "padtool/percentiles.hpp"
#include "padtool/reflection.hpp"
#include "padtool/tolerance_draw.hpp"

namespace padtool {

using padcalc::Extended;

SplitterMonteCarlo splitter_monte_carlo(const StarSplitter& nominal,
                                        const MonteCarloSettings& settings) {
  std::mt19937_64 engine(settings.seed);
  std::vector<Extended> loss, in, out;
  loss.reserve(settings.trials);
  in.reserve(settings.trials);
  out.reserve(settings.trials);
  StarSplitter trial = nominal;
  for (std::uint64_t t = 0; t < settings.trials; ++t) {
    for (std::size_t i = 0; i < trial.arms.size(); ++i)
      trial.arms[i] = nominal.arms[i] * (1.0L + settings.tolerance * symmetric_unit(engine));
    const SplitterOutput o = splitter_output(trial, 1);
    loss.push_back(o.loss_db);
    // Both return losses are taken against the nominal impedance.
    in.push_back(return_loss_db(o.input_ohms, nominal.impedance));
    out.push_back(return_loss_db(o.output_ohms, nominal.impedance));
  }
  SplitterMonteCarlo spread;
  spread.trials = settings.trials;
  spread.seed = settings.seed;
  spread.loss_db = reported_percentiles(loss);
  spread.return_loss_in_db = reported_percentiles(in);
  spread.return_loss_out_db = reported_percentiles(out);
  return spread;
}

}  // namespace padtool
