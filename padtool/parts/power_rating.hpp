#pragma once
// Checks each resistor against a power rating (the same rating for all) and finds the largest
// input power the pad can take before the first resistor reaches it.
//
// A resistor with share s percent dissipates s/100 of the input power, so the pad can take
// rating * 100 / s watts before that resistor is at its rating; the smallest such figure over
// the resistors is the pad's limit. Worked example: the 50-ohm 10 dB pad with 0.25 W resistors
// is limited by R1 (51.949385 %): 0.25 * 100 / 51.949385 = 0.4812 W (26.82 dBm). A resistor
// with no positive share (a vanishing resistor of a minimum-loss pad) sets no limit.

#include <cstddef>
#include <optional>
#include <vector>

#include "padtool/network/network_figures.hpp"
#include "padtool/parts/power_budget.hpp"

namespace padtool {

struct PowerRating {
  Extended rating_watts;
  std::vector<bool> over_rating;                 // part order; only with a power budget
  std::optional<Extended> max_input_watts;       // none when no resistor takes power
  std::optional<std::size_t> limiting_resistor;  // part index of the resistor that limits
};

/// `budget` may be absent (no input power given): then only the largest input power is found.
PowerRating power_rating(const NetworkFigures& figures, Extended rating_watts,
                         const std::optional<PowerBudget>& budget);

}  // namespace padtool
