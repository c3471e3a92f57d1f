#pragma once
// A two-port pad's frequency response: its S-parameters over the sweep, the figures at every
// point, and the summary against its DC figures; and the few points a table shows of it.

#include <cstddef>
#include <span>
#include <vector>

#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/network_sweep.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {

/// The figures of each point are worked out when they are written (sweep_figures).
struct PadResponse {
  NetworkSweep sweep;
  SweepSummary summary;
};

/// The response of a two-port network at the frequencies `hz` (at least one).
PadResponse pad_response(const RfNetwork& network, std::span<const Extended> hz,
                         const SweepLimits& limits);

/// At most this many points in a table, the ends of the sweep among them.
inline constexpr std::size_t kMostTablePoints = 13;

/// The indices of the grid points a table shows, rising: on a logarithmic sweep the points
/// nearest the round frequencies 1, 2 and 5 times a power of ten (or the powers of ten alone,
/// when those are too many), on a linear one evenly spaced points; always the first and the
/// last.
std::vector<std::size_t> table_points(const FrequencyGrid& grid, std::span<const Extended> hz);

}  // namespace padtool
