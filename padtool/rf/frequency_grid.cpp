/*
 * Checks a sweep's range or listed frequencies, and expands a spaced grid into its frequencies.
 * When a check fails, it returns a Reason naming the offending value in hertz. The two checks are
 * the preconditions of grid_frequencies and listed_grid, which read the ends of their input
 * without testing it.
 */
#include "padtool/rf/frequency_grid.hpp"

#include <cmath>

#include "numeric/extended_text.hpp"

namespace padtool {

namespace {

std::string hertz_text(Extended hz) {
  return padcalc::general_text(hz, 6) + " Hz";
}

}  // namespace

Checked<void> check_frequency_range(const FrequencyRange& range) {
  for (const Extended hz : {range.start_hz, range.stop_hz}) {
    // Written as !(hz > 0) rather than hz <= 0, so a NaN fails the check as well.
    if (!(hz > 0.0_ext))
      return Reason{"a frequency must be above 0 Hz, not " + hertz_text(hz)};
    if (hz > kHighestSweepHz)
      return Reason{hertz_text(hz) + " lies above the highest frequency, " +
                    hertz_text(kHighestSweepHz)};
  }
  if (!(range.start_hz < range.stop_hz))
    return Reason{"the start " + hertz_text(range.start_hz) + " is not below the stop " +
                  hertz_text(range.stop_hz)};
  return {};
}

Checked<void> check_listed_frequencies(const std::vector<Extended>& hz) {
  if (hz.empty())
    return Reason{"no frequency is listed"};
  if (hz.size() > kMostFrequencyPoints)
    return Reason{"at most " + std::to_string(kMostFrequencyPoints) + " frequencies"};
  for (std::size_t i = 0; i < hz.size(); ++i) {
    if (!(hz[i] > 0.0_ext))
      return Reason{"a frequency must be above 0 Hz, not " + hertz_text(hz[i])};
    if (hz[i] > kHighestSweepHz)
      return Reason{hertz_text(hz[i]) + " lies above the highest frequency, " +
                    hertz_text(kHighestSweepHz)};
    // Strictly rising: a repeated frequency fails just as a falling one does.
    if (i > 0 && !(hz[i] > hz[i - 1]))
      return Reason{hertz_text(hz[i]) + " does not lie above the one before it, " +
                    hertz_text(hz[i - 1])};
  }
  return {};
}

FrequencyGrid listed_grid(const std::vector<Extended>& hz) {
  // front() and back() need a non-empty list, which check_listed_frequencies guarantees.
  return {hz.front(), hz.back(), hz.size(), GridSpacing::kListed};
}

std::vector<Extended> grid_frequencies(const FrequencyGrid& grid) {
  std::vector<Extended> hz(grid.points);
  // With a single point this would be 0 and the division below would give NaN, hence the two-point
  // minimum. For 1 MHz to 1 GHz, logarithmic, 4 points: span = ln 1000 = 6.9078, so i = 1 gives
  // step 2.3026, exp gives 10, and the point is 1e7.
  const Extended last = static_cast<Extended>(grid.points - 1);
  const bool log = grid.spacing == GridSpacing::kLogarithmic;
  const Extended span =
      log ? padcalc::portable_log(grid.stop_hz / grid.start_hz) : grid.stop_hz - grid.start_hz;
  for (std::uint64_t i = 0; i < grid.points; ++i) {
    const Extended step = span * (static_cast<Extended>(i) / last);
    // The frequencies are written to their last digit, so a logarithmic grid takes the software
    // log and exp, which give the same bits on every machine (a C library's may differ by a
    // unit in the last place between machines).
    hz[i] = log ? grid.start_hz * padcalc::portable_exp(step) : grid.start_hz + step;
  }
  // The products and sums above may miss the ends by rounding, so the ends are set exactly.
  hz.front() = grid.start_hz;
  hz.back() = grid.stop_hz;
  return hz;
}

}  // namespace padtool
