#pragma once
// Seeded Monte Carlo of a pad built from resistors within +-tolerance: each trial draws every
// resistor independently from its tolerance band, value * (1 + deviation), the deviation
// uniform over the band or normal with the band at 3 sigma (tolerance_draw.hpp), and records
// the attenuation and the return loss at every port; asked to, it also keeps every trial's
// figures, with the resistance seen into each port.
//
// The draws come from the 64-bit Mersenne Twister seeded with `seed`, one deviation per
// resistor in part order, so a seed gives the same trials on every platform.

#include <cstdint>
#include <optional>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/parts/percentiles.hpp"
#include "padtool/parts/tolerance_draw.hpp"

namespace padtool {

/// The Monte Carlo of a request that names no trials or seed.
inline constexpr std::uint64_t kDefaultTrials = 10000;
inline constexpr std::uint64_t kDefaultSeed = 1;

struct MonteCarloSettings {
  Extended tolerance = 0.01_ext;  // fraction, 0.01 for 1 %
  std::uint64_t trials = kDefaultTrials;
  std::uint64_t seed = kDefaultSeed;
  Distribution distribution = Distribution::kUniform;
};

/// The figures of every trial, in the order drawn: one entry a trial.
struct TrialFigures {
  std::vector<Extended> attenuation_db;
  std::vector<std::vector<Extended>> return_loss_db;  // per port
  std::vector<std::vector<Extended>> port_ohms;       // per port: the resistance seen into it
};

/// Whether a Monte Carlo keeps each trial's figures beside their percentiles.
enum class KeepTrials : bool { kNo, kYes };

struct MonteCarloSpread {
  std::uint64_t trials = 0;
  std::uint64_t seed = 0;
  Distribution distribution = Distribution::kUniform;
  PercentileFigures attenuation_db{};
  std::vector<PercentileFigures> return_loss_db;  // per port
  std::optional<TrialFigures> every_trial{};      // with KeepTrials::kYes
};

/// `settings.trials` must be at least 1.
MonteCarloSpread monte_carlo(const PadNetwork& nominal, const MonteCarloSettings& settings,
                             KeepTrials keep = KeepTrials::kNo);

}  // namespace padtool
