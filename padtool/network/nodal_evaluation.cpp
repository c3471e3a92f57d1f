/*
 * Evaluates a pad's resistive figures with one nodal solve per call. drive_port puts 1 A into one
 * port and closes the other ports with termination(), and every figure is read from the node
 * voltages it returns. nodal_loss drives the input, and nodal_port_resistance drives the port
 * asked for.
 */
#include "padtool/network/nodal_evaluation.hpp"

#include <cmath>

#include "padtool/network/port_drive.hpp"

namespace padtool {

namespace {

std::vector<Extended> node_voltages(const PadNetwork& network, std::size_t driven) {
  const Topology& topology = *network.topology;
  const std::vector<Extended> parts(network.resistors.begin(), network.resistors.end());
  std::vector<Extended> terminations;
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    terminations.push_back(termination(network, p));
  return drive_port(topology, parts, terminations, driven);
}

}  // namespace

NodalLoss nodal_loss(const PadNetwork& network) {
  const Topology& topology = *network.topology;
  const std::vector<Extended> v = node_voltages(network, 0);
  // At 1 A the input voltage equals the input power in watts.
  const Extended input_watts = port_voltage(topology, v, 0);
  const Extended output = port_voltage(topology, v, 1);
  const Extended load_watts = output * output / Extended(termination(network, 1));
  NodalLoss loss;
  loss.attenuation_db = 10.0_ext * padcalc::log10(input_watts / load_watts);
  for (std::size_t i = 0; i < topology.parts.size(); ++i) {
    const Extended r = network.resistors[i];
    const Extended across = v[topology.parts[i].from] - v[topology.parts[i].to];
    // A wire has r = 0, so its share is set to 0 rather than dividing by zero.
    loss.shares_percent.push_back(r == 0.0_ext ? 0.0_ext
                                               : across * across / r * 100.0_ext / input_watts);
  }
  return loss;
}

Extended nodal_port_resistance(const PadNetwork& network, std::size_t port) {
  return port_voltage(*network.topology, node_voltages(network, port), port);
}

}  // namespace padtool
