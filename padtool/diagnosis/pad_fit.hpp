#pragma once
// The weighted least-squares fit of a pad's model to a measured two-port: Levenberg-Marquardt
// steps (Eigen's) on the residuals (measured - model) / noise of the real and imaginary parts
// of S11 and S21, and of S12 and S22 unless the measurement is one-path, at the chosen points.
// The covariance of the parameters is (J^T J)^-1 at the solution, scaled by the residual per
// degree of freedom so that a noise estimate that is off by some factor does not change the
// values' sigmas.

#include <array>
#include <span>
#include <vector>

#include "padtool/diagnosis/pad_model.hpp"
#include "padtool/measurement/measured_two_port.hpp"

namespace padtool {

struct PadFit {
  std::vector<double> parameters;
  std::vector<double> sigma;         // of each parameter
  std::vector<double> correlations;  // between parameters i and j at [i * n + j]
  double chi_square = 0.0;           // sum of squared weighted residuals
  std::size_t residuals = 0;         // how many
  bool converged = false;

  double correlation(std::size_t i, std::size_t j) const {
    return correlations[i * parameters.size() + j];
  }

  /// The residual per degree of freedom: about 1 when the model fits to the noise.
  double reduced_chi_square() const {
    const std::size_t freedom = residuals > parameters.size() ? residuals - parameters.size() : 1;
    return chi_square / static_cast<double>(freedom);
  }
};

/// The sum of squared weighted residuals of the model at `parameters` over `points`.
double chi_square_of(PadModel& model, std::span<const double> parameters,
                     const MeasuredTwoPort& measured, const std::array<double, 4>& noise,
                     std::span<const std::size_t> points);

/// The fit from `start` over `points` (indices into the measured frequencies).
PadFit fit_pad(PadModel& model, std::vector<double> start, const MeasuredTwoPort& measured,
               const std::array<double, 4>& noise, std::span<const std::size_t> points);

}  // namespace padtool
