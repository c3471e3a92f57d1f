#pragma once
// The attenuations a design covers, worked out once as its request is read: the one asked for,
// each of a sweep's, or the minimum loss's. The job carries them (model/build_job.hpp).

#include <vector>

#include "padtool/model/build_job.hpp"

namespace padtool {

/// The attenuations of a sweep: from, from + step, ... up to `to` (a step that lands within
/// 1e-9 of a step beyond `to` still counts), each stored as the calculator stores a typed value
/// and kept within the attenuation limits of its passes (state/value_limits.hpp).
std::vector<Real> sweep_losses(const LossSweep& sweep);

/// The attenuations a design covers: the one asked for, a sweep's, or the minimum loss's.
std::vector<Real> design_losses(const LossRequest& loss, Real source, Real load);

/// The attenuation the calculator's key G leads to: the minimum loss, brought into the
/// designable range that every pass applies before it designs.
Real minimum_loss_design_db(Real source, Real load);

}  // namespace padtool
