/*
 * Turns the switches' off-capacitance into an isolation figure at the top of the band. Each
 * section whose nominal step comes within kLeakageMarginDb of it is flagged, along with the ripple
 * the leak could cause.
 */
#include "padtool/steps/step_leakage.hpp"

#include <cmath>
#include <numbers>

#include "padtool/network/complex_scalar.hpp"

namespace padtool {

LeakageRipple leakage_ripple(double margin_db) {
  const double leak = std::pow(10.0, -margin_db / 20.0);
  LeakageRipple ripple;
  ripple.rise_db = 20.0 * std::log10(1.0 + leak);
  // At a margin of 0 the leak equals the signal and log10(0) diverges, so the fall is set only
  // while the leak is strictly smaller.
  if (leak < 1.0)
    ripple.fall_db = 20.0 * std::log10(1.0 - leak);
  return ripple;
}

double switch_isolation_db(double off_farad, double hz, double ohms) {
  // Two capacitances in series: Z = 2 / (jwC) = -j 2 / (wC).
  const double reactance = 2.0 / (2.0 * std::numbers::pi * hz * off_farad);
  return 20.0 * std::log10(magnitude(Complex(1.0, -reactance / (2.0 * ohms))));
}

std::vector<LeakageWarning> leakage_warnings(std::span<const StepSection> sections,
                                             const StepPlan& plan, double top_hz) {
  std::vector<LeakageWarning> warnings;
  // The negated tests also send NaN inputs to the empty result.
  if (!(plan.switches.off_farad > 0.0) || !(top_hz > 0.0))
    return warnings;
  const double isolation = switch_isolation_db(plan.switches.off_farad, top_hz, plan.ohms);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const double margin = isolation - sections[i].nominal_db;
    if (margin < kLeakageMarginDb)
      warnings.push_back({.section = i,
                          .isolation_db = isolation,
                          .hz = top_hz,
                          .ripple = leakage_ripple(margin)});
  }
  return warnings;
}

}  // namespace padtool
