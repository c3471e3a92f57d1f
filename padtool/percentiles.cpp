/*
 * Sorts the caller's values in place, then picks each reported percentile by nearest rank: the
 * smallest value with at least p % of the values at or below it.
 */
#include "padtool/percentiles.hpp"

#include <algorithm>

namespace padtool {

std::array<Extended, 5> reported_percentiles(std::vector<Extended>& values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  std::array<Extended, 5> out{};
  for (std::size_t k = 0; k < kReportedPercentiles.size(); ++k) {
    // ceil(p * n / 100) in integers; rank 1 at least.
    std::size_t rank = (static_cast<std::size_t>(kReportedPercentiles[k]) * n + 99) / 100;
    rank = std::clamp<std::size_t>(rank, 1, n);
    out[k] = values[rank - 1];
  }
  return out;
}

}  // namespace padtool
