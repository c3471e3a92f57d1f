#pragma once
// The options of the frequency response: --freq with --points and --linear, the parts'
// --package and --parasitics, the summary's --flatness and --return-loss-limit, and the files
// --touchstone and --plot. Everything but --package needs --freq; a package alone still gives
// its usual power rating.

#include <optional>

#include "padtool/cli/command_texts.hpp"
#include "padtool/engine/build_job.hpp"

namespace padtool {

/// The response the options ask for, or none without --freq. `loss_sweep` tells that the run
/// covers several attenuations (files take one); `tolerance` that a Monte Carlo is asked for.
std::optional<RfOptions> rf_argument(const CommandTexts& t, bool loss_sweep, bool tolerance);

/// The usual rating of the --package, for a run without --rating; none for ideal parts.
std::optional<Extended> package_rating(const CommandTexts& t);

}  // namespace padtool
