#pragma once
// The frequencies of a sweep: `points` frequencies from `start_hz` to `stop_hz`, both ends
// included, spaced evenly on a logarithmic axis (the default: every decade gets the same number
// of points) or on a linear one.
//
//   1 MHz to 1 GHz, 4 points, logarithmic:  1e6  1e7  1e8  1e9
//   1 MHz to 1 GHz, 4 points, linear:       1e6  3.34e8  6.67e8  1e9
//
// Or the frequencies a caller lists one by one (a request's "frequencies": an instrument's
// points, or a network's to compare with), rising; the grid then only spans them and the list
// itself is kept beside it (rf_options.hpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/real.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

using padcalc::Extended;

enum class GridSpacing { kLogarithmic, kLinear, kListed };

inline constexpr std::uint64_t kDefaultFrequencyPoints = 201;
inline constexpr std::uint64_t kFewestFrequencyPoints = 2;
inline constexpr std::uint64_t kMostFrequencyPoints = 100001;
// A lumped model of a chip part means nothing long before this; the bound keeps every
// reactance finite.
inline constexpr Extended kHighestSweepHz = 1e12_ext;

struct FrequencyGrid {
  Extended start_hz = 0.0_ext;
  Extended stop_hz = 0.0_ext;
  std::uint64_t points = kDefaultFrequencyPoints;
  GridSpacing spacing = GridSpacing::kLogarithmic;  // kListed: the span of a list, whose
                                                    // frequencies are kept beside the grid
};

struct FrequencyRange {
  Extended start_hz;
  Extended stop_hz;
};

/// Fine when both ends are positive, at most kHighestSweepHz, and the start lies below the stop;
/// else what is wrong ("the start 6 GHz is not below the stop 1 MHz").
Checked<void> check_frequency_range(const FrequencyRange& range);

/// The grid's frequencies in hertz, rising; the first is exactly the start and the last exactly
/// the stop. The grid must be sound (a range that passes its check, at least kFewestFrequencyPoints
/// points) and spaced, not listed.
std::vector<Extended> grid_frequencies(const FrequencyGrid& grid);

/// The span of the frequencies listed, which must pass check_listed_frequencies.
FrequencyGrid listed_grid(const std::vector<Extended>& hz);

/// Fine when at least one frequency is listed and each lies above 0 Hz, at most kHighestSweepHz,
/// and above the one before; else what is wrong ("1 MHz does not lie above the one before it,
/// 2 MHz").
Checked<void> check_listed_frequencies(const std::vector<Extended>& hz);

}  // namespace padtool
