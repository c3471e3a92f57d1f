#pragma once
// A SPICE netlist of a star splitter, ready to run: the splitter is a subcircuit with ports in,
// o1 ... oN and com (arm R0 from in to the centre node c, arm Rk from c to ok), placed twice with
// an operating-point analysis (.op), every port at the splitter's resistance Z:
//
//   forward test: a 1 V generator behind Z drives the input; every output is terminated in Z.
//     With I = (1 - V(sp_in)) / Z: input resistance V(sp_in) / I, and the loss to output k
//     10 log10(V(sp_in) I Z / V(sp_ok)^2) dB.
//   reverse test: the generator behind Z at output 1; the input and the other outputs
//     terminated. Output resistance V(sp_ro1) Z / (1 - V(sp_ro1)); the isolation from output 1
//     to output k, -20 log10(2 V(sp_rok)) dB (|S_k1| with a 1 V generator).
//
// Arms built from two parts have one element per part (spice_leg.hpp).

#include <optional>
#include <string>
#include <string_view>

#include "padtool/legs.hpp"
#include "padtool/star_splitter.hpp"

namespace padtool {

/// `arm_leg`: the parts every arm is built from, or none to write each arm's value as it stands.
std::string splitter_netlist(const StarSplitter& splitter, const std::optional<Leg>& arm_leg,
                             std::string_view title);

}  // namespace padtool
