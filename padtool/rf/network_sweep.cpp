#include "padtool/rf/network_sweep.hpp"

namespace padtool {

NetworkSweep sweep_network(const RfNetwork& network, std::span<const Extended> hz) {
  NetworkSweep sweep;
  sweep.ports = static_cast<int>(network.ports.size());
  sweep.references = network.ports;
  sweep.hz.assign(hz.begin(), hz.end());
  sweep.s.reserve(hz.size() * static_cast<std::size_t>(sweep.ports * sweep.ports));
  for (const Extended f : hz) {
    const ScatteringMatrix<Complex> s = scattering_at(network, f);
    for (int k = 0; k < sweep.ports; ++k)
      for (int j = 0; j < sweep.ports; ++j)
        sweep.s.push_back(s(k, j));
  }
  return sweep;
}

std::vector<TwoPortFigures> sweep_figures(const NetworkSweep& sweep) {
  std::vector<TwoPortFigures> figures;
  figures.reserve(sweep.hz.size());
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    ScatteringMatrix<Complex> s;
    s.ports = 2;
    s.s[0][0] = sweep.at(p, 0, 0);
    s.s[0][1] = sweep.at(p, 0, 1);
    s.s[1][0] = sweep.at(p, 1, 0);
    s.s[1][1] = sweep.at(p, 1, 1);
    figures.push_back(two_port_figures(s));
  }
  return figures;
}

}  // namespace padtool
