#pragma once
// The Monte Carlo spread of a pad's attenuation over frequency, for the plot: the trials of
// monte_carlo.hpp (the same seed draws the same resistors), each swept with the parts'
// parasitics, and at each frequency the lowest and highest of the reported percentiles of
// the attenuation (|S21|, dB). The band is worked out at up to kMostBandPoints frequencies of
// the sweep, spread evenly over its points: a picture shows no finer detail, and the cost is
// trials times points.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "padtool/parts/monte_carlo.hpp"
#include "padtool/rf/rf_network.hpp"

namespace padtool {

inline constexpr std::size_t kMostBandPoints = 101;

struct AttenuationBand {
  std::vector<Extended> hz;
  std::vector<Extended> low_db;   // at the lowest reported percentile
  std::vector<Extended> high_db;  // at the highest
  std::uint64_t trials = 0;
};

/// `hz` holds at least one frequency; `settings.trials` at least one.
AttenuationBand response_spread(const RfNetwork& nominal, std::span<const Extended> hz,
                                const MonteCarloSettings& settings);

}  // namespace padtool
