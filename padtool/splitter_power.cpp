/*
 * Turns the percentage shares that splitter_figures gives each arm and load into watts for a
 * chosen input power. It also inverts the largest arm share to find the input power at which that
 * arm reaches its rating.
 */
#include "padtool/splitter_power.hpp"

#include <algorithm>

namespace padtool {

using padcalc::Extended;

SplitterPower splitter_power(const SplitterFigures& figures, Extended input_watts) {
  SplitterPower power;
  power.input_watts = input_watts;
  for (const Extended share : figures.arm_percent)
    power.arm_watts.push_back(input_watts * share / 100.0L);
  for (const Extended share : figures.load_percent)
    power.load_watts.push_back(input_watts * share / 100.0L);
  return power;
}

std::optional<Extended> splitter_max_input_watts(const SplitterFigures& figures,
                                                 Extended rating_watts) {
  const Extended largest =
      *std::max_element(figures.arm_percent.begin(), figures.arm_percent.end());
  // The negated test also returns none when the share is NaN. Example: a 33.3% input arm rated
  // 0.25 W gives 0.25 × 100 / 33.3 = 0.75 W.
  if (!(largest > 0.0L))
    return std::nullopt;
  return rating_watts * 100.0L / largest;
}

}  // namespace padtool
