/*
 * Spreads a pad's attenuation and return loss over random trials. Each trial draws one deviation
 * per resistor, applies the deviations to the nominal network, measures the result and stores its
 * figures. Percentiles are then taken for each figure. The engine is seeded from the settings, so
 * the same seed, trial count, tolerance and distribution give the same spread.
 */
#include "padtool/engine/monte_carlo.hpp"

#include "padtool/engine/percentiles.hpp"
#include "padtool/engine/spread.hpp"
#include "padtool/engine/tolerance_draw.hpp"

namespace padtool {

namespace {

// The figures of every trial, one list per figure.
struct Samples {
  std::vector<Extended> attenuation_db;
  std::vector<std::vector<Extended>> return_loss_db;  // per port

  // There is one list per port, and each list reserves room for every trial up front.
  Samples(std::size_t ports, std::uint64_t trials) : return_loss_db(ports) {
    attenuation_db.reserve(trials);
    for (std::vector<Extended>& port : return_loss_db)
      port.reserve(trials);
  }
  void add(const PadOutcome& o) {
    // The outcome must hold a return loss for each of the topology's ports.
    attenuation_db.push_back(o.attenuation_db);
    for (std::size_t p = 0; p < return_loss_db.size(); ++p)
      return_loss_db[p].push_back(o.return_loss_db[p]);
  }
};

}  // namespace

MonteCarloSpread monte_carlo(const PadNetwork& nominal, const MonteCarloSettings& settings) {
  std::mt19937_64 engine(settings.seed);
  Samples samples(nominal.topology->ports.size(), settings.trials);
  std::vector<Extended> deviation(nominal.resistors.size());
  // One trial network and one outcome are reused across all trials, and deviate is handed the
  // nominal each time.
  PadNetwork trial = nominal;
  PadOutcome outcome;
  for (std::uint64_t t = 0; t < settings.trials; ++t) {
    for (Extended& d : deviation)
      d = draw_deviation(engine, settings.tolerance, settings.distribution);
    deviate(nominal, deviation, trial);
    measure_outcome(trial, outcome);
    samples.add(outcome);
  }
  MonteCarloSpread spread;
  spread.trials = settings.trials;
  spread.seed = settings.seed;
  spread.distribution = settings.distribution;
  spread.attenuation_db = reported_percentiles(samples.attenuation_db);
  for (std::vector<Extended>& port : samples.return_loss_db)
    spread.return_loss_db.push_back(reported_percentiles(port));
  return spread;
}

}  // namespace padtool
