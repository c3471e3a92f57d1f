/*
 * Works out the attenuations a design covers from its loss choice: the typed value of a fixed
 * loss, each point of a sweep, or the minimum loss between source and load. Sweep points and the
 * minimum loss are clamped to the attenuation limits; a fixed loss is only converted to Real.
 */
#include "padtool/request/design_losses.hpp"

#include <cmath>

#include "design/pad_design.hpp"
#include "state/value_limits.hpp"

namespace padtool {

std::vector<Real> sweep_losses(const LossSweep& sweep) {
  const Extended span = (sweep.to_db - sweep.from_db) / sweep.step_db;
  // The 1e-9 slack lets a last point that lands just short of `to` still count. For example,
  // 0:1:0.1 gives a span that may come out just under 10, which floors to 10, for 11 points.
  const long long count = static_cast<long long>(padcalc::floor(span + 1e-9_ext)) + 1;
  std::vector<Real> losses;
  for (long long i = 0; i < count; ++i)
    losses.push_back(
        padcalc::clamp_attenuation(Real(sweep.from_db + static_cast<Extended>(i) * sweep.step_db)));
  return losses;
}

std::vector<Real> design_losses(const LossRequest& loss, Real source, Real load) {
  if (const auto* fixed = std::get_if<FixedLoss>(&loss))
    return {Real(fixed->db)};
  if (const auto* sweep = std::get_if<LossSweep>(&loss))
    return sweep_losses(*sweep);
  return {minimum_loss_design_db(source, load)};
}

Real minimum_loss_design_db(Real source, Real load) {
  return padcalc::clamp_attenuation(padcalc::source_load_losses(source, load).DBMINLOSS);
}

}  // namespace padtool
