#pragma once
// The options of the heat at the working temperature: --ambient, and with it --derating,
// --rth, --duty and --reverse. Each of the others needs --ambient, and the parts need a rating
// to derate: --rating or a --package.

#include <optional>

#include "padtool/parts/thermal_options.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

/// The thermal options asked for, or none without --ambient. `rating_watts`: the parts' rating
/// (--rating, else the package's usual one).
std::optional<ThermalOptions> thermal_argument(const Request& t,
                                               std::optional<Extended> rating_watts);

}  // namespace padtool
