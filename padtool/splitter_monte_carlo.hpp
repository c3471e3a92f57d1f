#pragma once
// Seeded Monte Carlo of a star splitter built from arms within +-tolerance, drawn as the pads'
// Monte Carlo draws its resistors (monte_carlo.hpp, tolerance_draw.hpp): every arm
// independently and uniformly within its band. Each trial records the loss to output 1 and the
// return loss at the input and at output 1. The output arms of a built splitter are alike, so
// its outputs are interchangeable and the spread of output 1 is the spread of each.

#include <array>
#include <cstdint>

#include "padtool/monte_carlo.hpp"
#include "padtool/star_splitter.hpp"

namespace padtool {

struct SplitterMonteCarlo {
  std::uint64_t trials = 0;
  std::uint64_t seed = 0;
  // At kReportedPercentiles (percentiles.hpp).
  std::array<padcalc::Extended, 5> loss_db{};
  std::array<padcalc::Extended, 5> return_loss_in_db{};
  std::array<padcalc::Extended, 5> return_loss_out_db{};
};

/// `settings.trials` must be at least 1.
SplitterMonteCarlo splitter_monte_carlo(const StarSplitter& nominal,
                                        const MonteCarloSettings& settings);

}  // namespace padtool
