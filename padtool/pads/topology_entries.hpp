#pragma once
// The entries of the topology table, one accessor per file that defines one.

#include "padtool/network/topology.hpp"

namespace padtool {

/// The T pad: R1 series in, R2 series out, R3 shunt (t_pad.cpp).
const Topology& t_pad();

/// The Pi pad: RA shunt in, RB shunt out, RC series (pi_pad.cpp).
const Topology& pi_pad();

/// The bridged-T pad: R1, R2 series, R3 bridge, R4 shunt (bridged_t_pad.cpp).
const Topology& bridged_t_pad();

/// The H pad, the balanced T: R1p, R1n, R2p, R2n series halves, R3 shunt (h_pad.cpp).
const Topology& h_pad();

/// The O pad, the balanced Pi: RA, RB shunts, RCp, RCn series halves (o_pad.cpp).
const Topology& o_pad();

/// The L pad with Rs at the input and Rp across the output, whose design picks its layout;
/// and the L with Rp across the input and Rs towards the output (l_pad.cpp).
const Topology& l_pad();
const Topology& l_load_pad();

}  // namespace padtool
