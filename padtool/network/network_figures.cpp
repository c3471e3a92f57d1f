#include "padtool/network/network_figures.hpp"

#include "padtool/network/network_evaluation.hpp"

namespace padtool {

NetworkFigures network_figures(const PadNetwork& network) {
  NetworkFigures figures;
  figures.attenuation_db = attenuation_db(network);
  figures.shares_percent = shares_percent(network);
  Extended parts = 0.0L;
  for (const Real share : figures.shares_percent)
    parts += share;
  figures.load_share_percent = 100.0L - parts;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p)
    figures.ports.push_back(port_match(port_resistance(network, p), termination(network, p)));
  return figures;
}

}  // namespace padtool
