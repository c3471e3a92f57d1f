/*
 * Draws every Monte Carlo trial from one seeded engine and scales each part of a copy of the
 * nominal network by its drawn deviation. It then solves the S-parameters at the thinned
 * frequencies and collects one attenuation sample per trial at each frequency. Finally it reduces
 * each frequency's samples to their lowest and highest reported percentile.
 */
#include "padtool/parts/response_spread.hpp"

#include <array>

#include "padtool/parts/percentiles.hpp"
#include "padtool/parts/tolerance_draw.hpp"
#include "padtool/rf/two_port_figures.hpp"

namespace padtool {

namespace {

std::vector<Extended> band_frequencies(std::span<const Extended> hz) {
  if (hz.size() <= kMostBandPoints)
    return {hz.begin(), hz.end()};
  std::vector<Extended> chosen;
  for (std::size_t k = 0; k < kMostBandPoints; ++k)
    chosen.push_back(hz[k * (hz.size() - 1) / (kMostBandPoints - 1)]);
  return chosen;
}

}  // namespace

AttenuationBand response_spread(const RfNetwork& nominal, std::span<const Extended> hz,
                                const MonteCarloSettings& settings) {
  AttenuationBand band;
  band.hz = band_frequencies(hz);
  band.trials = settings.trials;
  std::vector<std::vector<Extended>> samples(band.hz.size());
  for (std::vector<Extended>& at : samples)
    at.reserve(settings.trials);
  // One engine serves all trials in turn, so the whole sequence of draws, and with it the band, is
  // fixed by the seed and the trial count.
  std::mt19937_64 engine(settings.seed);
  std::array<Complex, kMostPorts * kMostPorts> s{};
  const std::size_t n = nominal.ports.size();
  for (std::uint64_t t = 0; t < settings.trials; ++t) {
    RfNetwork trial = nominal;
    for (RfPart& part : trial.parts)
      part.ohms *= 1.0_ext + draw_deviation(engine, settings.tolerance, settings.distribution);
    FrequencySolver solver(trial);
    for (std::size_t i = 0; i < band.hz.size(); ++i) {
      solver.solve(band.hz[i], std::span(s.data(), n * n));
      samples[i].push_back(loss_db(magnitude(s[n])));  // S21: row 1, column 0
    }
  }
  for (std::vector<Extended>& at : samples) {
    const PercentileFigures p = reported_percentiles(at);
    band.low_db.push_back(p.front());
    band.high_db.push_back(p.back());
  }
  return band;
}

}  // namespace padtool
