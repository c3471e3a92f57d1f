#include "padtool/rf/frequency_grid.hpp"

#include <cmath>
#include <cstdio>

#include "padtool/rf/unit_quantity.hpp"

namespace padtool {

namespace {

std::string hertz_text(Extended hz) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6Lg Hz", hz);
  return text;
}

}  // namespace

std::optional<FrequencyRange> read_frequency_range(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
    return std::nullopt;
  const auto start = read_quantity(text.substr(0, colon), QuantityKind::kFrequency);
  const auto stop = read_quantity(text.substr(colon + 1), QuantityKind::kFrequency);
  if (!start || !stop)
    return std::nullopt;
  return FrequencyRange{*start, *stop};
}

std::string frequency_range_fault(const FrequencyRange& range) {
  for (const Extended hz : {range.start_hz, range.stop_hz}) {
    if (!(hz > 0.0L))
      return "a frequency must be above 0 Hz, not " + hertz_text(hz);
    if (hz > kHighestSweepHz)
      return hertz_text(hz) + " lies above the highest frequency, " + hertz_text(kHighestSweepHz);
  }
  if (!(range.start_hz < range.stop_hz))
    return "the start " + hertz_text(range.start_hz) + " is not below the stop " +
           hertz_text(range.stop_hz);
  return {};
}

std::string listed_frequencies_fault(const std::vector<Extended>& hz) {
  if (hz.empty())
    return "no frequency is listed";
  if (hz.size() > kMostFrequencyPoints)
    return "at most " + std::to_string(kMostFrequencyPoints) + " frequencies";
  for (std::size_t i = 0; i < hz.size(); ++i) {
    if (!(hz[i] > 0.0L))
      return "a frequency must be above 0 Hz, not " + hertz_text(hz[i]);
    if (hz[i] > kHighestSweepHz)
      return hertz_text(hz[i]) + " lies above the highest frequency, " +
             hertz_text(kHighestSweepHz);
    if (i > 0 && !(hz[i] > hz[i - 1]))
      return hertz_text(hz[i]) + " does not lie above the one before it, " + hertz_text(hz[i - 1]);
  }
  return {};
}

FrequencyGrid listed_grid(const std::vector<Extended>& hz) {
  return {hz.front(), hz.back(), hz.size(), GridSpacing::kListed};
}

std::vector<Extended> grid_frequencies(const FrequencyGrid& grid) {
  std::vector<Extended> hz(grid.points);
  const Extended last = static_cast<Extended>(grid.points - 1);
  const bool log = grid.spacing == GridSpacing::kLogarithmic;
  const Extended span = log ? std::log(grid.stop_hz / grid.start_hz) : grid.stop_hz - grid.start_hz;
  for (std::uint64_t i = 0; i < grid.points; ++i) {
    const Extended step = span * (static_cast<Extended>(i) / last);
    // The exponential in double precision, like the response worked out at each frequency:
    // sixteen digits place a point far closer than any instrument could tell.
    hz[i] = log ? grid.start_hz * std::exp(static_cast<double>(step)) : grid.start_hz + step;
  }
  hz.front() = grid.start_hz;
  hz.back() = grid.stop_hz;
  return hz;
}

}  // namespace padtool
