/*
 * Runs seeded tolerance trials on copies of a pad and reduces each figure to its reported
 * percentiles. Samples gathers one list per figure, in the order drawn. Each trial draws a
 * deviation for every resistor, applies them to the nominal pad, measures the result and appends
 * it to the lists.
 */
#include "padtool/parts/monte_carlo.hpp"

#include "padtool/parts/percentiles.hpp"
#include "padtool/parts/spread.hpp"
#include "padtool/parts/tolerance_draw.hpp"

namespace padtool {

namespace {

// The figures of every trial, one list per figure; the port resistances only when they are
// kept.
struct Samples {
  TrialFigures figures;

  // The reservations let every push_back in add() run without reallocating. port_ohms is sized
  // only when trials are kept; otherwise it stays empty and add() skips it.
  Samples(std::size_t ports, std::uint64_t trials, KeepTrials keep) {
    figures.attenuation_db.reserve(trials);
    figures.return_loss_db.resize(ports);
    for (std::vector<Extended>& port : figures.return_loss_db)
      port.reserve(trials);
    if (keep == KeepTrials::kYes) {
      figures.port_ohms.resize(ports);
      for (std::vector<Extended>& port : figures.port_ohms)
        port.reserve(trials);
    }
  }
  void add(const PadOutcome& o) {
    figures.attenuation_db.push_back(o.attenuation_db);
    for (std::size_t p = 0; p < figures.return_loss_db.size(); ++p)
      figures.return_loss_db[p].push_back(o.return_loss_db[p]);
    // With port_ohms left empty, this loop runs zero times and the port resistances are dropped.
    for (std::size_t p = 0; p < figures.port_ohms.size(); ++p)
      figures.port_ohms[p].push_back(o.port_ohms[p]);
  }
};

}  // namespace

MonteCarloSpread monte_carlo(const PadNetwork& nominal, const MonteCarloSettings& settings,
                             KeepTrials keep) {
  // One engine serves the whole run, so a trial's draws depend on every draw before it. The same
  // seed, trial count and resistor count therefore repeat the run exactly.
  std::mt19937_64 engine(settings.seed);
  Samples samples(nominal.topology->ports.size(), settings.trials, keep);
  std::vector<Extended> deviation(nominal.resistors.size());
  // The copy is made once; deviate() writes over its resistances in every trial.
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
  // The percentiles reorder their lists: the trials are kept as drawn first.
  if (keep == KeepTrials::kYes)
    spread.every_trial = samples.figures;
  spread.attenuation_db = reported_percentiles(samples.figures.attenuation_db);
  for (std::vector<Extended>& port : samples.figures.return_loss_db)
    spread.return_loss_db.push_back(reported_percentiles(port));
  return spread;
}

}  // namespace padtool
