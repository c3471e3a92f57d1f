#pragma once
// What --check finds wrong with a pad as it is built, so that a script or a build rule can rely
// on the exit status. A pad fails when
//   * a resistor takes more than its rating (with --power and a rating or a --package);
//   * with --ambient, a resistor takes more than it may there: its derated rating, or what
//     brings its film to the derating's maximum (thermal_rating.hpp);
//   * it cannot be built at all: the attenuation asked for lies below the minimum loss;
//   * a port's return loss lies below --min-return-loss: at DC at the ports the design matches
//     (every port of a network given to analyse), and with --freq anywhere in the sweep;
//   * with --freq and a stated --flatness or --return-loss-limit, the sweep leaves the flat band
//     of the widest flatness limit before its stop.
// For a resistor over its rating the failure names the remedy: the smallest chip package whose
// usual rating takes the power (rf/chip_package.hpp), and whether a leg of two parts of the
// rating in series or in parallel, which share the power half and half, would. For a resistor
// too hot at the ambient it names the smallest larger package that would pass there.

#include <vector>

#include "padtool/model/report.hpp"

namespace padtool {

/// The failures of one pad, in the order above; empty when it passes. `designed`: the
/// calculator designed the exact values (pad_report.hpp).
std::vector<CheckFailure> check_failures(const PadReport& pad, const BuildOptions& options,
                                         bool designed);

}  // namespace padtool
