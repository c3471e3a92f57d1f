#pragma once
// Runs every computation a request asks for and collects the results.

#include "padtool/report.hpp"
#include "padtool/request.hpp"

namespace padtool {

Report build_report(const Request& request);

/// The attenuations of a sweep: from, from + step, ... up to `to` (a step that lands within
/// 1e-9 of a step beyond `to` still counts), each stored as the calculator stores a typed value
/// and kept within the 0.001 to 80 dB range of its passes.
std::vector<Real> sweep_losses(const LossSweep& sweep);

}  // namespace padtool
