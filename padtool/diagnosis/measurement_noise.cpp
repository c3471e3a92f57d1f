/*
 * Estimates each S-parameter's noise from the measurement. Repeated sweeps use their spread about
 * the mean, and a single sweep uses the second-difference scatter of neighbouring points. Each
 * figure is then held at or above kNoiseFloor.
 */
#include "padtool/diagnosis/measurement_noise.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

namespace {

// Gives the sigma of the sweeps' mean. With N sweeps and P points, the squared deviations are
// summed and divided by 2 P (N - 1) for the variance of one part, then divided again by N.
double spread_of_sweeps(const MeasuredTwoPort& measured, std::size_t trace) {
  double sum = 0.0;
  for (std::size_t p = 0; p < measured.hz.size(); ++p) {
    const Complex mean = measured.mean_at(p).s[trace];
    for (const auto& sweep : measured.sweeps)
      sum += squared_magnitude(sweep[p].s[trace] - mean);
  }
  const double sweeps = static_cast<double>(measured.sweeps.size());
  // Two parts per value, one degree of freedom of each point spent on its mean.
  const double variance = sum / (2.0 * static_cast<double>(measured.hz.size()) * (sweeps - 1.0));
  return std::sqrt(variance / sweeps);
}

double scatter_of_neighbours(const MeasuredTwoPort& measured, std::size_t trace) {
  const auto& sweep = measured.sweeps.front();
  double sum = 0.0;
  // Each interior point gives one second difference, so P points give P - 2 of them, each of
  // variance 6 s^2 per part: hence the 2 x 6 x (P - 2) divisor.
  for (std::size_t p = 1; p + 1 < sweep.size(); ++p)
    sum +=
        squared_magnitude(sweep[p - 1].s[trace] - 2.0 * sweep[p].s[trace] + sweep[p + 1].s[trace]);
  return std::sqrt(sum / (2.0 * 6.0 * static_cast<double>(sweep.size() - 2)));
}

}  // namespace

std::optional<std::array<double, 4>> measurement_noise(const MeasuredTwoPort& measured) {
  const bool repeated = measured.sweeps.size() > 1;
  // A single sweep needs at least three points for even one second difference.
  if (!repeated && measured.hz.size() < 3)
    return std::nullopt;
  std::array<double, 4> noise{};
  for (std::size_t trace = 0; trace < 4; ++trace) {
    const double sigma =
        repeated ? spread_of_sweeps(measured, trace) : scatter_of_neighbours(measured, trace);
    // Without this floor a noiseless trace would give a zero sigma, and the fit's weight 1/sigma
    // would be infinite.
    noise[trace] = std::max(sigma, kNoiseFloor);
  }
  return noise;
}

}  // namespace padtool
