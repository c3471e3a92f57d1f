/*
 * Walks the shares in part order, flagging each resistor against the rating when a budget is
 * given, and keeps the smallest rating-limited input power along with the index of the part that
 * set it.
 */
#include "padtool/parts/power_rating.hpp"

namespace padtool {

PowerRating power_rating(const NetworkFigures& figures, Extended rating_watts,
                         const std::optional<PowerBudget>& budget) {
  PowerRating rating;
  rating.rating_watts = rating_watts;
  for (std::size_t i = 0; i < figures.shares_percent.size(); ++i) {
    const Extended share = figures.shares_percent[i];
    if (budget)
      rating.over_rating.push_back(budget->resistor_watts[i] > rating_watts);
    // The over-rating flag is pushed before this skip, so it keeps one entry per part even where a
    // share is zero.
    if (!(share > 0.0_ext))
      continue;
    const Extended limit = rating_watts * 100.0_ext / share;
    // Strict less-than means that on a tie the earlier part stays the limiting resistor.
    if (!rating.max_input_watts || limit < *rating.max_input_watts) {
      rating.max_input_watts = limit;
      rating.limiting_resistor = i;
    }
  }
  return rating;
}

}  // namespace padtool
