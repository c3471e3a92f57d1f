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
//
// The range text of --freq is START:STOP, each a frequency with its unit ("1MHz:6GHz").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

enum class GridSpacing { kLogarithmic, kLinear, kListed };

inline constexpr std::uint64_t kDefaultFrequencyPoints = 201;
inline constexpr std::uint64_t kFewestFrequencyPoints = 2;
inline constexpr std::uint64_t kMostFrequencyPoints = 100001;
// A lumped model of a chip part means nothing long before this; the bound keeps every
// reactance finite.
inline constexpr Extended kHighestSweepHz = 1e12L;

struct FrequencyGrid {
  Extended start_hz = 0.0L;
  Extended stop_hz = 0.0L;
  std::uint64_t points = kDefaultFrequencyPoints;
  GridSpacing spacing = GridSpacing::kLogarithmic;  // kListed: the span of a list, whose
                                                    // frequencies are kept beside the grid
};

struct FrequencyRange {
  Extended start_hz;
  Extended stop_hz;
};

/// None when the text is not two frequencies separated by one colon.
std::optional<FrequencyRange> read_frequency_range(std::string_view text);

/// What is wrong with a range ("the start 6 GHz is not below the stop 1 MHz"), or empty when
/// both ends are positive, at most kHighestSweepHz, and the start lies below the stop.
std::string frequency_range_fault(const FrequencyRange& range);

/// The grid's frequencies in hertz, rising; the first is exactly the start and the last exactly
/// the stop. The grid must be sound (a fault-free range, at least kFewestFrequencyPoints points)
/// and spaced, not listed.
std::vector<Extended> grid_frequencies(const FrequencyGrid& grid);

/// The span of the frequencies listed, which must be fault-free (listed_frequencies_fault).
FrequencyGrid listed_grid(const std::vector<Extended>& hz);

/// What is wrong with a list of frequencies ("1 MHz does not lie above the one before it,
/// 2 MHz"), or empty when there is at least one and each lies above 0 Hz, at most kHighestSweepHz,
/// and above the one before.
std::string listed_frequencies_fault(const std::vector<Extended>& hz);

}  // namespace padtool
