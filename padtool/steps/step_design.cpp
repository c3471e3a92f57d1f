#include "padtool/steps/step_design.hpp"

#include <Eigen/Core>
#include <cmath>
#include <string>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include "padtool/network/pad_network.hpp"
#include "padtool/steps/step_states.hpp"

namespace padtool {

namespace {

// The weight of the pull of each section's ln(z'/line) towards 0, against errors in dB: faint
// enough to move no state by a measurable amount, enough to hold a z' the states leave free.
constexpr double kImpedancePull = 1e-4;

// The smallest attenuation a section's pad is designed for: the fit may try one below it.
constexpr double kSmallestDesignDb = 1e-4;

// The fit's unknowns: for section i, x[2i] the design attenuation less the nominal step (dB),
// x[2i + 1] ln(z' / line).
std::vector<StepSection> sections_of(const StepPlan& plan, const Eigen::VectorXd& x) {
  std::vector<StepSection> sections;
  for (std::size_t i = 0; i < plan.bits_db.size(); ++i) {
    const auto k = static_cast<Eigen::Index>(2 * i);
    sections.push_back(designed_section(plan, i,
                                        std::max(plan.bits_db[i] + x[k], kSmallestDesignDb),
                                        plan.ohms * std::exp(x[k + 1])));
  }
  return sections;
}

// The residuals: every state's error but the reference's (dB), then each section's pull.
struct StateErrors {
  using Scalar = double;
  using InputType = Eigen::VectorXd;
  using ValueType = Eigen::VectorXd;
  using JacobianType = Eigen::MatrixXd;
  enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

  const StepPlan* plan;

  int inputs() const { return static_cast<int>(2 * plan->bits_db.size()); }
  int values() const {
    return static_cast<int>((std::size_t{1} << plan->bits_db.size()) - 1 + plan->bits_db.size());
  }

  int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& residuals) const {
    const std::vector<StepSection> sections = sections_of(*plan, x);
    const StatesAt at = states_at(sections, *plan, 0.0);
    Eigen::Index r = 0;
    for (std::size_t code = 1; code < at.states.size(); ++code)
      residuals[r++] = at.states[code].error_db;
    for (std::size_t i = 0; i < plan->bits_db.size(); ++i)
      residuals[r++] = kImpedancePull * x[static_cast<Eigen::Index>(2 * i + 1)];
    return 0;
  }
};

}  // namespace

StepSection designed_section(const StepPlan& plan, std::size_t i, double db, double ohms) {
  const PadNetwork pad = designed_network(*plan.topologies[i], ohms, ohms, db);
  return {.topology = pad.topology,
          .resistors = pad.resistors,
          .nominal_db = plan.bits_db[i],
          .design_db = db,
          .design_ohms = ohms};
}

Checked<std::vector<StepSection>> design_steps(const StepPlan& plan) {
  for (std::size_t i = 0; i < plan.bits_db.size(); ++i) {
    const Topology& t = *plan.topologies[i];
    if (!t.design || t.ports.size() != 2)
      return Reason{"--pad: a step's section is a two-port pad with a design (T, Pi, bridged-T)"};
    if (t.design_limit)
      if (const Checked<void> fine = t.design_limit(plan.ohms, plan.ohms, plan.bits_db[i], {});
          !fine)
        return Reason{fine.reason()};
  }
  Eigen::VectorXd x = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(2 * plan.bits_db.size()));
  if (plan.compensate && plan.switches.on_ohms > 0.0) {
    const StateErrors errors{&plan};
    Eigen::NumericalDiff<StateErrors> differences(errors);
    Eigen::LevenbergMarquardt<Eigen::NumericalDiff<StateErrors>> fit(differences);
    fit.parameters.maxfev = 60 * static_cast<Eigen::Index>(x.size() + 1);
    fit.minimize(x);
  }
  std::vector<StepSection> sections = sections_of(plan, x);
  for (std::size_t i = 0; i < sections.size(); ++i)
    for (const Real r : sections[i].resistors)
      if (!(Extended(r) > 0.0_ext) || !std::isfinite(static_cast<double>(r)))
        return Reason{"--switch-ron: too large for section " + std::to_string(i + 1) +
                      ": its pad would need a resistor below 0 ohms"};
  return sections;
}

}  // namespace padtool
