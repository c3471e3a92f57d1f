#pragma once
// Seeded Monte Carlo of a pad built from resistors within +-tolerance: each trial draws every
// resistor independently and uniformly from its tolerance band (the flat spread is the cautious
// model for parts sorted into a tolerance class) and records attenuation and both return losses.
//
// The draws come from the 64-bit Mersenne Twister seeded with `seed`, and each uniform number is
// made from the generator's top 53 bits, so a seed gives the same trials on every platform.

#include <array>
#include <cstdint>

#include "padtool/pad_network.hpp"

namespace padtool {

struct MonteCarloSettings {
  Extended tolerance = 0.01L;  // fraction, 0.01 for 1 %
  std::uint64_t trials = 10000;
  std::uint64_t seed = 1;
};

struct MonteCarloSpread {
  std::uint64_t trials = 0;
  std::uint64_t seed = 0;
  // At kReportedPercentiles (percentiles.hpp).
  std::array<Extended, 5> attenuation_db{};
  std::array<Extended, 5> return_loss_in_db{};
  std::array<Extended, 5> return_loss_out_db{};
};

/// `settings.trials` must be at least 1.
MonteCarloSpread monte_carlo(const PadNetwork& nominal, const MonteCarloSettings& settings);

}  // namespace padtool
