#pragma once
// One port of a topology driven by a current, every other port closed by its termination: the
// nodal solve (nodal_solver.hpp) every resistive figure of a network is taken from.
//
// 1 A flows into the driven port's plus node and out of its minus node; the driven port itself
// carries no termination. So the driven port's voltage is the resistance seen into it with the
// other ports terminated, and every node voltage is a transfer resistance: a voltage drive of
// any level scales them all alike, which leaves every ratio (attenuation, power shares) as it
// is. A part of zero resistance is a wire: its nodes are joined.

#include <cstddef>
#include <span>
#include <vector>

#include "padtool/network/topology.hpp"

namespace padtool {

/// Node voltages (topology node order) for 1 A into port `driven`. `parts` holds one
/// resistance per part, `terminations` one per port (the driven port's is not used).
std::vector<Extended> drive_port(const Topology& topology, std::span<const Extended> parts,
                                 std::span<const Extended> terminations, std::size_t driven);

/// The voltage across `port` (plus against minus) in a set of node voltages.
inline Extended port_voltage(const Topology& topology, const std::vector<Extended>& nodes,
                             std::size_t port) {
  return nodes[topology.ports[port].plus] - nodes[topology.ports[port].minus];
}

}  // namespace padtool
