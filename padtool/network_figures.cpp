#include "padtool/network_figures.hpp"

#include "padtool/core_calls.hpp"
#include "padtool/port_resistance.hpp"

namespace padtool {

NetworkFigures network_figures(const PadNetwork& network) {
  const NetworkLoss loss = analyse_network(network);
  const PortResistances ports = port_resistances(network);
  NetworkFigures figures;
  figures.attenuation_db = loss.attenuation_db;
  figures.shares_percent = loss.shares_percent;
  // The four shares of the input power add up to 100: the load takes what the pad leaves.
  figures.load_share_percent = 100.0L - (static_cast<Extended>(loss.shares_percent[0]) +
                                         loss.shares_percent[1] + loss.shares_percent[2]);
  figures.input = port_match(ports.input, network.source);
  figures.output = port_match(ports.output, network.load);
  return figures;
}

}  // namespace padtool
