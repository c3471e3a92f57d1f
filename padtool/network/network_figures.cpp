/*
 * Gathers a network's figures: attenuation and shares, what the load keeps, each port's match
 * against its termination, and every extra figure the topology defines, in its order.
 */
#include "padtool/network/network_figures.hpp"

#include "padtool/network/network_evaluation.hpp"

namespace padtool {

NetworkFigures network_figures(const PadNetwork& network) {
  NetworkFigures figures;
  figures.attenuation_db = attenuation_db(network);
  figures.shares_percent = shares_percent(network);
  Extended parts = 0.0_ext;
  for (const Real share : figures.shares_percent)
    parts += share;
  // The Real shares are summed in extended precision before the subtraction: shares of 30 and 20
  // leave 50 for the load.
  figures.load_share_percent = 100.0_ext - parts;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p)
    figures.ports.push_back(port_match(port_resistance(network, p), termination(network, p)));
  for (const ExtraFigure& extra : network.topology->extra)
    figures.extra.push_back(extra.value(network));
  return figures;
}

}  // namespace padtool
