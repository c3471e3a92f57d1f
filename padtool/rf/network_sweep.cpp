/*
 * Solves a network's S-parameters at each frequency with one reused FrequencySolver and stores
 * them flat, ports * ports values per point. The figures read a two-port's S11, S21 and S22 from
 * that storage.
 */
#include "padtool/rf/network_sweep.hpp"

namespace padtool {

NetworkSweep sweep_network(const RfNetwork& network, std::span<const Extended> hz) {
  NetworkSweep sweep;
  sweep.ports = static_cast<int>(network.ports.size());
  sweep.references = network.ports;
  sweep.hz.assign(hz.begin(), hz.end());
  const auto values = static_cast<std::size_t>(sweep.ports * sweep.ports);
  sweep.s.resize(hz.size() * values);
  FrequencySolver solver(network);
  for (std::size_t p = 0; p < hz.size(); ++p)
    solver.solve(hz[p], std::span(sweep.s).subspan(p * values, values));
  return sweep;
}

TwoPortFigures point_figures(const NetworkSweep& sweep, std::size_t point) {
  // Only S11, S21 and S22 are read, so the sweep needs at least two ports.
  return two_port_figures(sweep.at(point, 0, 0), sweep.at(point, 1, 0), sweep.at(point, 1, 1));
}

std::vector<TwoPortFigures> sweep_figures(const NetworkSweep& sweep) {
  std::vector<TwoPortFigures> figures;
  figures.reserve(sweep.hz.size());
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    figures.push_back(point_figures(sweep, p));
  }
  return figures;
}

}  // namespace padtool
