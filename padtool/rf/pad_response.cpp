/*
 * Builds a pad's response by sweeping its S-parameters, summarising them against the DC figures,
 * and then refining the flat bands in that summary. It also picks the grid indices a table shows.
 * Round frequencies come from the powers of ten the sweep touches, and each one maps to its
 * nearest grid point on a log axis.
 */
#include "padtool/rf/pad_response.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

namespace {

// The round frequencies within the sweep: 1, 2, 5 (or 1 alone) times each power of ten.
std::vector<Extended> round_frequencies(const FrequencyGrid& grid, bool decades_only) {
  std::vector<Extended> round;
  // For 1 MHz to 1 GHz the powers run from 6 to 9. The strict bounds below drop the ends
  // themselves, which the table adds as indices anyway.
  const auto first = static_cast<int>(std::floor(std::log10(grid.start_hz)));
  const auto last = static_cast<int>(std::ceil(std::log10(grid.stop_hz)));
  for (int power = first; power <= last; ++power)
    for (const Extended step : {1.0L, 2.0L, 5.0L}) {
      if (decades_only && step != 1.0L)
        continue;
      const Extended hz = step * std::pow(10.0L, static_cast<Extended>(power));
      if (hz > grid.start_hz && hz < grid.stop_hz)
        round.push_back(hz);
    }
  return round;
}

std::size_t nearest_on_log_axis(std::span<const Extended> hz, Extended target) {
  const auto above = std::lower_bound(hz.begin(), hz.end(), target);
  if (above == hz.begin())
    return 0;
  if (above == hz.end())
    return hz.size() - 1;
  const auto i = static_cast<std::size_t>(above - hz.begin());
  // For a target of 2e6 between grid points 1.5e6 and 3e6: ln(3e6/2e6) = 0.405 is not below
  // ln(2e6/1.5e6) = 0.288, so 1.5e6 is chosen. A tie goes to the lower point.
  return std::log(*above / target) < std::log(target / hz[i - 1]) ? i : i - 1;
}

}  // namespace

PadResponse pad_response(const RfNetwork& network, std::span<const Extended> hz,
                         const SweepLimits& limits) {
  PadResponse response;
  response.sweep = sweep_network(network, hz);
  response.summary =
      summarise_sweep(two_port_figures(dc_scattering(network)), response.sweep, limits);
  // Comes after summarise_sweep, since it works on the summary that call produces.
  refine_flat_bands(response.summary, network, response.sweep, limits);
  return response;
}

std::vector<std::size_t> table_points(const FrequencyGrid& grid, std::span<const Extended> hz) {
  std::vector<std::size_t> chosen{0, hz.size() - 1};
  if (grid.spacing == GridSpacing::kLinear) {
    // Integer division spreads the inner picks; with 201 points, k = 1 gives index 16 and k = 11
    // gives index 183.
    for (std::size_t k = 1; k + 1 < kMostTablePoints; ++k)
      chosen.push_back(k * (hz.size() - 1) / (kMostTablePoints - 1));
  } else {
    std::vector<Extended> round = round_frequencies(grid, false);
    // Plus 2 for the ends, which are already in `chosen`.
    if (round.size() + 2 > kMostTablePoints)
      round = round_frequencies(grid, true);
    for (const Extended target : round)
      chosen.push_back(nearest_on_log_axis(hz, target));
  }
  std::sort(chosen.begin(), chosen.end());
  // Two targets can share a nearest point, so duplicates are removed after sorting.
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  if (chosen.size() > kMostTablePoints) {
    // Decades alone can still be too many on a very wide sweep: keep an even selection.
    std::vector<std::size_t> thinned;
    for (std::size_t k = 0; k < kMostTablePoints; ++k)
      thinned.push_back(chosen[k * (chosen.size() - 1) / (kMostTablePoints - 1)]);
    chosen = thinned;
  }
  return chosen;
}

}  // namespace padtool
