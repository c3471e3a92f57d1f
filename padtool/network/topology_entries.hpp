#pragma once
// The entries of the topology table, one accessor per file that defines one.

#include "padtool/network/topology.hpp"

namespace padtool {

/// The T pad: R1 series in, R2 series out, R3 shunt (t_pad.cpp).
const Topology& t_pad();

/// The Pi pad: RA shunt in, RB shunt out, RC series (pi_pad.cpp).
const Topology& pi_pad();

}  // namespace padtool
