#pragma once
// The S-parameters of a network at every frequency of a sweep, and what a two-port's sweep
// comes to.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/two_port_figures.hpp"

namespace padtool {

struct NetworkSweep {
  int ports = 0;
  std::vector<NodalPort> references;  // each port's nodes and reference resistance
  std::vector<Extended> hz;
  std::vector<Complex> s;  // ports * ports values per frequency, S_kj at [k * ports + j]

  const Complex& at(std::size_t point, int k, int j) const {
    return s[(point * static_cast<std::size_t>(ports) + static_cast<std::size_t>(k)) *
                 static_cast<std::size_t>(ports) +
             static_cast<std::size_t>(j)];
  }
};

NetworkSweep sweep_network(const RfNetwork& network, std::span<const Extended> hz);

/// The figures of a two-port sweep at one point, and at every point.
TwoPortFigures point_figures(const NetworkSweep& sweep, std::size_t point);
std::vector<TwoPortFigures> sweep_figures(const NetworkSweep& sweep);

}  // namespace padtool
