#pragma once
// The netlist writer of --spice.

#include <memory>
#include <ostream>

#include "padtool/figures/report_writer.hpp"

namespace padtool {

/// The SPICE netlist of the built pads of the first step (spice_writer.cpp).
std::unique_ptr<ReportWriter> spice_writer(std::ostream& out);

}  // namespace padtool
