#pragma once
// Watts in each arm and each output load of a star splitter for a given power entering its
// input, and the largest input power its arms can take at a given rating.
//
// The input arm carries the whole input current and takes (N - 1) / (N + 1) of the power: the
// two-way 50-ohm splitter with 1 W in dissipates 0.333 W in its input arm, 0.0833 W in each
// output arm and delivers 0.25 W to each load. With 0.25 W arms it can take 0.75 W.

#include <optional>
#include <vector>

#include "padtool/star_splitter.hpp"

namespace padtool {

struct SplitterPower {
  padcalc::Extended input_watts = 0;
  std::vector<padcalc::Extended> arm_watts;   // arm 0 the input arm
  std::vector<padcalc::Extended> load_watts;  // one per output
};

SplitterPower splitter_power(const SplitterFigures& figures, padcalc::Extended input_watts);

/// The input power at which the first arm reaches `rating_watts` (the input arm, as it takes
/// the largest share); none when no arm takes power.
std::optional<padcalc::Extended> splitter_max_input_watts(const SplitterFigures& figures,
                                                          padcalc::Extended rating_watts);

}  // namespace padtool
