#pragma once
// Checks each resistor against a power rating (the same rating for all three) and finds the
// largest input power the pad can take before the first resistor reaches it.
//
// A resistor with share s percent dissipates s/100 of the input power, so the pad can take
// rating * 100 / s watts before that resistor is at its rating; the smallest such figure over
// the three resistors is the pad's limit. Worked example: the 50-ohm 10 dB pad with 0.25 W
// resistors is limited by R1 (51.949385 %): 0.25 * 100 / 51.949385 = 0.4812 W (26.82 dBm).
// A resistor with no positive share (a vanishing resistor of a minimum-loss pad) sets no limit.

#include <array>
#include <optional>

#include "padtool/network_figures.hpp"
#include "padtool/power_budget.hpp"

namespace padtool {

struct PowerRating {
  Extended rating_watts;
  std::array<bool, 3> over_rating{};        // only meaningful with a power budget
  std::optional<Extended> max_input_watts;  // none when no resistor takes power
  std::optional<int> limiting_resistor;     // index of the resistor that limits
};

/// `budget` may be absent (no input power given): then only the largest input power is found.
PowerRating power_rating(const NetworkFigures& figures, Extended rating_watts,
                         const std::optional<PowerBudget>& budget);

}  // namespace padtool
