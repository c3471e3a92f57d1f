#pragma once
// The noise of a measurement, from the file itself: the standard deviation of each real and
// imaginary part of each S-parameter, one figure per S-parameter over the sweep.
//
// A file of repeated sweeps gives it from their spread: the pooled variance of each point about
// the mean of the sweeps, divided by their number, since the fit works on the mean. A single
// sweep gives it from the scatter between neighbouring points: the second difference
// x[i-1] - 2 x[i] + x[i+1] of white noise of variance s^2 has variance 6 s^2, while that of a
// pad's smooth response is tiny at any grid an analyser sweeps. A noiseless file (a model's)
// has only its rounding there; the figure is kept above kNoiseFloor so that every weight is
// finite.

#include <array>
#include <optional>

#include "padtool/measurement/measured_two_port.hpp"

namespace padtool {

inline constexpr double kNoiseFloor = 1e-12;

/// The noise of S11, S21, S12 and S22, in that order; none when the file has fewer than three
/// frequencies and a single sweep.
std::optional<std::array<double, 4>> measurement_noise(const MeasuredTwoPort& measured);

}  // namespace padtool
