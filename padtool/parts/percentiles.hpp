#pragma once
// Percentiles by the nearest-rank rule: the p-th percentile of n values is the value of rank
// ceil(p / 100 * n) in ascending order (rank 1 for p = 0). It is always one of the values,
// never an interpolation. Worked example: of the ten values 1 to 10, the 5th percentile is 1,
// the 50th is 5, the 95th is 10.

#include <array>
#include <vector>

#include "padtool/network/topology.hpp"

namespace padtool {

/// The percentiles padtool reports.
inline constexpr std::array<int, 5> kReportedPercentiles{1, 5, 50, 95, 99};

/// One figure at each of kReportedPercentiles.
using PercentileFigures = std::array<Extended, kReportedPercentiles.size()>;

/// The reported percentiles of `values` (partly reordered in place); `values` must not be
/// empty.
PercentileFigures reported_percentiles(std::vector<Extended>& values);

}  // namespace padtool
