#pragma once
// A step attenuator from its plan to its report: the sections designed around the switches,
// built of standard values when a series is given, and every state at DC and over the band.

#include <optional>
#include <span>

#include "padtool/parts/e_series.hpp"
#include "padtool/steps/step_report.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// The input power the hottest resistor is found for when none is stated: 1 W.
inline constexpr double kStepDefaultWatts = 1.0;

/// The report of `plan` over `band_hz` (rising; none: DC alone), or the reason it cannot be
/// built.
Checked<StepReport> run_steps(const StepPlan& plan, std::span<const double> band_hz,
                              std::optional<double> input_watts, std::optional<ESeries> series);

}  // namespace padtool
