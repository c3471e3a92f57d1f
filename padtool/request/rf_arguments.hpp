#pragma once
// The options of the frequency response: --freq with --points and --linear, the parts'
// --package and --parasitics, the summary's --flatness and --return-loss-limit, and the outputs
// that need a sweep (Touchstone files, the plot). Everything but --package needs --freq; a
// package alone still gives its usual power rating.

#include <optional>
#include <string>
#include <vector>

#include "padtool/model/build_job.hpp"
#include "padtool/request/request.hpp"
#include "padtool/rf/chip_package.hpp"

namespace padtool {

/// The response the options ask for, or none without --freq. `tolerance` tells that a Monte
/// Carlo is asked for (an output may draw its band of the attenuation).
std::optional<RfOptions> rf_argument(const Request& t, bool tolerance);

/// The first of the --package list: the one size of a run, or the plain build's of a search
/// for a band (band_arguments.hpp).
const ChipPackage& package_argument(const std::string& text);

/// Each part's parasitics: the package's typical ones, with --parasitics' keys in their place.
Parasitics parasitics_argument(const Request& t);

/// The sizes of --package, a list of one or more (none given: ideal parts), each once.
std::vector<const ChipPackage*> package_list(const std::string& text);

/// The usual rating of the --package, for a run without --rating; none for ideal parts. Of a
/// list of sizes, the least rating among them.
std::optional<Extended> package_rating(const Request& t);

}  // namespace padtool
