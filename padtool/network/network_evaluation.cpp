/*
 * Each figure takes the topology's closed-form analysis when it has one and falls back to the
 * nodal solve otherwise; the nodal attenuation is narrowed to a stored Real and its shares are
 * copied into Reals.
 */
#include "padtool/network/network_evaluation.hpp"

#include "padtool/network/nodal_evaluation.hpp"

namespace padtool {

Real attenuation_db(const PadNetwork& network) {
  if (const ExactAnalysis* exact = network.topology->exact)
    return exact->attenuation_db(network);
  return Real(nodal_loss(network).attenuation_db);
}

std::vector<Real> shares_percent(const PadNetwork& network) {
  if (const ExactAnalysis* exact = network.topology->exact)
    return exact->shares_percent(network);
  const NodalLoss loss = nodal_loss(network);
  return {loss.shares_percent.begin(), loss.shares_percent.end()};
}

Extended port_resistance(const PadNetwork& network, std::size_t port) {
  if (const ExactAnalysis* exact = network.topology->exact)
    return exact->port_resistance(network, port);
  return nodal_port_resistance(network, port);
}

}  // namespace padtool
