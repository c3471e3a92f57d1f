#include "padtool/parts/percentiles.hpp"

#include <algorithm>

namespace padtool {

PercentileFigures reported_percentiles(std::vector<Extended>& values) {
  const std::size_t n = values.size();
  PercentileFigures out{};
  auto from = values.begin();
  for (std::size_t k = 0; k < kReportedPercentiles.size(); ++k) {
    // ceil(p * n / 100) in integers; rank 1 at least.
    std::size_t rank = (static_cast<std::size_t>(kReportedPercentiles[k]) * n + 99) / 100;
    rank = std::clamp<std::size_t>(rank, 1, n);
    // The ranks ascend, so each selection only has to look right of the previous one.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(from, at, values.end());
    out[k] = *at;
    from = at;
  }
  return out;
}

}  // namespace padtool
