/*
 * Injects 1 A into one port while every port is closed by its termination, solves the node
 * voltages, and turns each part's dissipation into a percentage of the power entering.
 */
#include "padtool/network/driven_shares.hpp"

#include "padtool/network/port_drive.hpp"

namespace padtool {

std::vector<Extended> driven_shares_percent(const PadNetwork& network, std::size_t driven) {
  const Topology& topology = *network.topology;
  const std::vector<Extended> parts(network.resistors.begin(), network.resistors.end());
  std::vector<Extended> terminations;
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    terminations.push_back(termination(network, p));
  const std::vector<Extended> v = drive_port(topology, std::span<const Extended>(parts),
                                             std::span<const Extended>(terminations), driven);
  // 1 A in: the power entering is the driven port's voltage.
  const Extended entering = port_voltage(topology, v, driven);
  std::vector<Extended> shares;
  for (std::size_t i = 0; i < topology.parts.size(); ++i) {
    const Extended r = network.resistors[i];
    const Extended across = v[topology.parts[i].from] - v[topology.parts[i].to];
    // A part's power is the voltage across it squared over r. With 1 A in, the power entering is
    // in watts, so the ratio times 100 is percent. A zero-resistance part is given 0 rather than
    // dividing by zero.
    shares.push_back(r == 0.0_ext ? 0.0_ext : across * across / r * 100.0_ext / entering);
  }
  return shares;
}

}  // namespace padtool
