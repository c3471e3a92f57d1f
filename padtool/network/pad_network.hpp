#pragma once
// A pad between a source and a load: the network every padtool computation works on.
//
// The topology (topology.hpp) says how the parts are wired; `resistors` holds one value per
// part, in the topology's part order (R1, R2, R3 for the T pad; RA, RB, RC for the Pi pad).
// Every value is a stored real, exactly as the calculator holds it. A value of exactly 0 ohm is
// a wire; the nodal evaluation joins its nodes.
//
// Terminations: the input port (port 0) sees the source resistance, every other port the load
// resistance. A design or an analysis of the same values from the same source and load gives
// the same figures.

#include <cstddef>
#include <vector>

#include "padtool/network/topology.hpp"

namespace padtool {

struct PadNetwork {
  const Topology* topology = nullptr;
  Real source;                  // ohms, the generator resistance behind the input port
  Real load;                    // ohms, the termination of every other port
  std::vector<Real> resistors;  // one per part, in part order
};

/// The resistance that closes `port` when it is not the driven one: the source resistance at
/// the input, the load resistance at every other port.
Real termination(const PadNetwork& network, std::size_t port);

/// The pad of `topology` designed for `db` between source and load (`topology.design` must be
/// present); `db` is used as it stands.
PadNetwork designed_network(const Topology& topology, Real source, Real load, Real db);

}  // namespace padtool
