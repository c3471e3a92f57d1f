#include "padtool/diagnosis/pad_fit.hpp"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unsupported/Eigen/NonLinearOptimization>

namespace padtool {

namespace {

// The step of the central differences.
constexpr double kStep = 1e-6;

// A parameter whose column of the Jacobian is this small beside the largest is not felt.
constexpr double kUnfelt = 1e-9;

// The traces a fit compares: S11 and S21 always, S12 and S22 unless one-path.
std::size_t trace_count(const MeasuredTwoPort& measured) {
  return measured.one_path ? 2 : 4;
}

// The residuals as Eigen's minimiser asks for them: a functor of the parameters.
struct Residuals {
  using Scalar = double;
  enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };
  using InputType = Eigen::VectorXd;
  using ValueType = Eigen::VectorXd;
  using JacobianType = Eigen::MatrixXd;

  PadModel* model;
  const MeasuredTwoPort* measured;
  std::array<double, 4> weight;  // 1 / noise of each trace
  std::span<const std::size_t> points;
  std::vector<MeasuredPoint> targets;  // the mean of the sweeps at each point

  int inputs() const { return static_cast<int>(model->parameter_count()); }
  int values() const { return static_cast<int>(points.size() * trace_count(*measured) * 2); }

  int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& out) const {
    const std::span<const double> parameters(x.data(), static_cast<std::size_t>(x.size()));
    const RfNetwork& network = model->network_at(parameters);
    FrequencySolver solver(network);
    std::array<Complex, 4> s{};
    const std::size_t traces = trace_count(*measured);
    Eigen::Index r = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
      solver.solve(Extended(measured->hz[points[k]]), s);
      // The solver's order is S11 S12 S21 S22 (rows); the measurement's S11 S21 S12 S22.
      const std::array<Complex, 4> model_s{s[0], s[2], s[1], s[3]};
      for (std::size_t t = 0; t < traces; ++t) {
        const Complex d = (targets[k].s[t] - model_s[t]) * weight[t];
        out[r++] = d.real();
        out[r++] = d.imag();
      }
    }
    return 0;
  }

  // The Jacobian by central differences with one absolute step: every parameter is of order
  // one (a log-ratio, nanohenries) and may sit at zero, where a step relative to it vanishes.
  int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) const {
    Eigen::VectorXd up = x, down = x;
    Eigen::VectorXd above(values()), below(values());
    for (Eigen::Index j = 0; j < x.size(); ++j) {
      up[j] = x[j] + kStep;
      down[j] = x[j] - kStep;
      (*this)(up, above);
      (*this)(down, below);
      jacobian.col(j) = (above - below) / (2.0 * kStep);
      up[j] = x[j];
      down[j] = x[j];
    }
    return 0;
  }
};

Residuals residuals_of(PadModel& model, const MeasuredTwoPort& measured,
                       const std::array<double, 4>& noise, std::span<const std::size_t> points) {
  Residuals f{&model, &measured, {}, points, {}};
  for (std::size_t t = 0; t < 4; ++t)
    f.weight[t] = 1.0 / noise[t];
  for (const std::size_t p : points)
    f.targets.push_back(measured.mean_at(p));
  return f;
}

}  // namespace

double chi_square_of(PadModel& model, std::span<const double> parameters,
                     const MeasuredTwoPort& measured, const std::array<double, 4>& noise,
                     std::span<const std::size_t> points) {
  const Residuals f = residuals_of(model, measured, noise, points);
  Eigen::VectorXd r(f.values());
  const Eigen::VectorXd x = Eigen::Map<const Eigen::VectorXd>(
      parameters.data(), static_cast<Eigen::Index>(parameters.size()));
  f(x, r);
  return r.squaredNorm();
}

PadFit fit_pad(PadModel& model, std::vector<double> start, const MeasuredTwoPort& measured,
               const std::array<double, 4>& noise, std::span<const std::size_t> points) {
  const Residuals f = residuals_of(model, measured, noise, points);
  Residuals functor = f;
  Eigen::LevenbergMarquardt<Residuals> solver(functor);
  solver.parameters.xtol = 1e-12;
  solver.parameters.ftol = 1e-14;
  solver.parameters.maxfev = 400 * static_cast<int>(start.size() + 1);
  Eigen::VectorXd x =
      Eigen::Map<Eigen::VectorXd>(start.data(), static_cast<Eigen::Index>(start.size()));
  const auto status = solver.minimize(x);
  // A start already at the answer leaves the minimiser nothing to divide by: keep the start.
  if (!x.allFinite())
    x = Eigen::Map<Eigen::VectorXd>(start.data(), static_cast<Eigen::Index>(start.size()));

  PadFit fit;
  fit.converged = status != Eigen::LevenbergMarquardtSpace::ImproperInputParameters &&
                  status != Eigen::LevenbergMarquardtSpace::TooManyFunctionEvaluation;
  fit.parameters.assign(x.data(), x.data() + x.size());
  Eigen::VectorXd r(f.values());
  f(x, r);
  fit.chi_square = r.squaredNorm();
  fit.residuals = static_cast<std::size_t>(r.size());

  // The covariance from central differences at the solution.
  Eigen::MatrixXd jacobian(f.values(), f.inputs());
  f.df(x, jacobian);
  // A parameter that the residuals no longer feel (a part so far open or shorted that it is
  // only a side) has no sigma: it is left out of the covariance, and its sigma is infinite.
  const auto n = static_cast<Eigen::Index>(fit.parameters.size());
  const double largest = jacobian.allFinite() ? jacobian.colwise().norm().maxCoeff() : 0.0;
  std::vector<Eigen::Index> felt;
  for (Eigen::Index i = 0; i < n; ++i)
    if (largest > 0.0 && jacobian.col(i).norm() > kUnfelt * largest)
      felt.push_back(i);
  const auto m = static_cast<Eigen::Index>(felt.size());
  Eigen::MatrixXd kept(jacobian.rows(), m);
  for (Eigen::Index k = 0; k < m; ++k)
    kept.col(k) = jacobian.col(felt[static_cast<std::size_t>(k)]);
  fit.sigma.assign(static_cast<std::size_t>(n), std::numeric_limits<double>::infinity());
  fit.correlations.assign(static_cast<std::size_t>(n * n), 1.0);
  if (m == 0)
    return fit;  // nothing the data feel: every pair of parameters alike
  const Eigen::MatrixXd normal = kept.transpose() * kept;
  const Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> decomposition(normal);
  const Eigen::MatrixXd covariance = decomposition.pseudoInverse() * fit.reduced_chi_square();
  // Parameters the data cannot tell apart (a rank lost) correlate fully.
  const bool full_rank = decomposition.rank() == m;
  fit.correlations.assign(static_cast<std::size_t>(n * n), 0.0);
  for (Eigen::Index a = 0; a < m; ++a) {
    const auto i = static_cast<std::size_t>(felt[static_cast<std::size_t>(a)]);
    fit.sigma[i] = std::sqrt(std::max(covariance(a, a), 0.0));
  }
  for (Eigen::Index a = 0; a < m; ++a)
    for (Eigen::Index b = 0; b < m; ++b) {
      const auto i = static_cast<std::size_t>(felt[static_cast<std::size_t>(a)]);
      const auto j = static_cast<std::size_t>(felt[static_cast<std::size_t>(b)]);
      const double scale = fit.sigma[i] * fit.sigma[j];
      fit.correlations[i * static_cast<std::size_t>(n) + j] = !full_rank ? 1.0
                                                              : scale > 0.0
                                                                  ? covariance(a, b) / scale
                                                                  : 0.0;
    }
  return fit;
}

}  // namespace padtool
