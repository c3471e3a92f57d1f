#pragma once
// The options of a design for a band (band_search.hpp): --optimise band, with the sizes of
// --package it may choose from.

#include <optional>

#include "padtool/model/build_job.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

/// The word of --optimise that builds each pad for its band.
inline constexpr const char* kOptimiseBand = "band";

/// The search's options, or none without --optimise; `rf` is the run's sweep, which it needs.
/// A list of several sizes in --package needs --optimise band.
std::optional<BandOptions> band_argument(const Request& t, const std::optional<RfOptions>& rf);

}  // namespace padtool
