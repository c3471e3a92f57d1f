#pragma once
// The resistive star splitters as entries of the same kind as the pads (topology.hpp), one per
// number of outputs, so that standard values, tolerance, power, every writer and the netlist
// serve them as they serve a pad. They stand outside the table of pads: they are no choice of
// `design --pad` or `analyse`, but of `padtool splitter`.
//
// The splitter of N ways has the nodes com, in, o1 ... oN and the centre c; the arm R0 from in
// to c and the arms R1 ... RN from c to each output, every arm ganged to R0 (one value for all);
// the port "input" and the ports "output1" ... "outputN". Its ports all stand at one resistance
// Z: the network's source and load are both Z. The design ignores the attenuation (the loss of
// a splitter follows from its ways, splitter_design.hpp) and the figures are the closed forms of
// star_splitter.hpp; the attenuation is the loss to output 1, and the isolation between outputs
// is a figure of its own.

#include "padtool/network/topology.hpp"
#include "padtool/pads/splitter_design.hpp"

namespace padtool {

/// The splitter of `ways` outputs, kFewestWays to kMostWays.
const Topology& splitter_topology(int ways);

}  // namespace padtool
