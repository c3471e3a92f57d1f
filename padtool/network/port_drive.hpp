#pragma once
// One port of a topology driven by a current, every other port closed by its termination: the
// nodal solve every figure of a network is taken from.
//
// 1 A flows into the driven port's plus node and out of its minus node; the driven port itself
// carries no termination. So the driven port's voltage is the resistance (impedance) seen into
// it with the other ports terminated, and every node voltage is a transfer impedance: a
// voltage drive of any level scales them all alike, which leaves every ratio (attenuation,
// power shares) as it is. The reference node is the minus node of the input port.
//
// A part of zero impedance is a wire: its nodes are joined (nodal_system.hpp).
//
// Templated on the scalar, like the solve: Extended for resistances, std::complex<long
// double> for impedances at a frequency.

#include <cstddef>
#include <span>
#include <vector>

#include "padtool/network/nodal_system.hpp"
#include "padtool/network/topology.hpp"

namespace padtool {

/// Node voltages (topology node order) for 1 A into port `driven`. `parts` holds one impedance
/// per part, `terminations` one per port (the driven port's is not used).
template <class Scalar>
std::vector<Scalar> drive_port(const Topology& topology, std::span<const Scalar> parts,
                               std::span<const Scalar> terminations, std::size_t driven) {
  NodalSystem<Scalar> system(topology.nodes.size());
  auto branch = [&system](NodeIndex a, NodeIndex b, Scalar z) {
    if (z == Scalar(0))
      system.join(a, b);
    else
      system.connect(a, b, Scalar(1) / z);
  };
  for (std::size_t i = 0; i < topology.parts.size(); ++i)
    branch(topology.parts[i].from, topology.parts[i].to, parts[i]);
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    if (p != driven)
      branch(topology.ports[p].plus, topology.ports[p].minus, terminations[p]);
  system.inject(topology.ports[driven].plus, Scalar(1));
  system.inject(topology.ports[driven].minus, Scalar(-1));
  return system.voltages(topology.ports[0].minus);
}

/// The voltage across `port` (plus against minus) in a set of node voltages.
template <class Scalar>
Scalar port_voltage(const Topology& topology, const std::vector<Scalar>& nodes, std::size_t port) {
  return nodes[topology.ports[port].plus] - nodes[topology.ports[port].minus];
}

}  // namespace padtool
