#pragma once
// Runs every computation a job asks for and collects the results in a report.

#include <vector>

#include "padtool/engine/build_job.hpp"
#include "padtool/engine/report.hpp"

namespace padtool {

Report build_report(const BuildJob& job);

/// The attenuations of a sweep: from, from + step, ... up to `to` (a step that lands within
/// 1e-9 of a step beyond `to` still counts), each stored as the calculator stores a typed value
/// and kept within the attenuation limits of its passes (state/value_limits.hpp).
std::vector<Real> sweep_losses(const LossSweep& sweep);

/// The attenuation the calculator's key G leads to: the minimum loss, brought into the
/// designable range that every pass applies before it designs.
Real minimum_loss_design_db(Real source, Real load);

}  // namespace padtool
