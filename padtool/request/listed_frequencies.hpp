#pragma once
// The frequencies a request lists one by one ("frequencies": [1e6, 2.5e6, "1GHz"]), in place of
// the spaced sweep of --freq: a script hands over the frequencies of its own measurement or of
// a network it compares with, and gets the response at exactly those. Each is read as --freq
// reads its ends (hertz, or a text with its unit); they must rise, and each lies within the
// sweep's range.

#include <vector>

#include "numeric/real.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

/// The frequencies of `t.frequencies` in hertz, rising; a BadArgument (argument_checks.hpp)
/// names the first fault, or --freq, --points or --linear given beside them.
std::vector<padcalc::Extended> listed_frequencies_argument(const Request& t);

}  // namespace padtool
