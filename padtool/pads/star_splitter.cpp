/*
 * Computes a star splitter's figures from its arm values using the closed forms of
 * star_splitter.hpp: each arm plus its Z termination is one conductance to the centre, and
 * total_conductance sums them into G. splitter_figures drives the input with 1 V behind Z, finds
 * the centre voltage and each branch current, and derives the port resistances, losses, power
 * shares and worst isolation from them.
 */
#include "padtool/pads/star_splitter.hpp"

#include <cmath>

namespace padtool {

using padcalc::Extended;
using padcalc::Real;

namespace {

Extended branch_conductance(std::span<const Real> arms, Extended z, std::size_t k) {
  return 1.0L / (arms[k] + z);
}

Extended total_conductance(std::span<const Real> arms, Extended z) {
  Extended total = 0.0L;
  for (std::size_t k = 0; k < arms.size(); ++k)
    total += branch_conductance(arms, z, k);
  return total;
}

// The two largest output branch conductances: the pair of outputs with the least isolation.
Extended largest_output_pair(std::span<const Real> arms, Extended z) {
  Extended first = 0.0L, second = 0.0L;
  // Starts at arm 1 so that the input arm never enters the isolation pair.
  for (std::size_t k = 1; k < arms.size(); ++k) {
    const Extended g = branch_conductance(arms, z, k);
    if (g > first) {
      second = first;
      first = g;
    } else if (g > second) {
      second = g;
    }
  }
  return first * second;
}

}  // namespace

Extended splitter_port_resistance(std::span<const Real> arms, Extended z, std::size_t port) {
  // The other branches in parallel, 1 / (G - g_port), sit in series with the port's own arm; a
  // two-way splitter at 50 ohms with arms of 16.667 ohms has g = 0.015 S per branch and G = 0.045
  // S, so each port shows 16.667 + 33.333 = 50 ohms.
  return arms[port] + 1.0L / (total_conductance(arms, z) - branch_conductance(arms, z, port));
}

SplitterFigures splitter_figures(std::span<const Real> arms, Extended z) {
  const Extended total = total_conductance(arms, z);
  const Extended g0 = branch_conductance(arms, z, 0);
  // A 1 V generator behind Z at the input: the centre node, the input current and power.
  const Extended centre = g0 / total;
  const Extended input_current = (1.0L - centre) * g0;
  // Power into the input is the voltage left at the port (1 V minus the drop across Z) times the
  // current.
  const Extended input_power = (1.0L - input_current * z) * input_current;

  SplitterFigures f;
  f.input_ohms = splitter_port_resistance(arms, z, 0);
  f.arm_percent.push_back(100.0L * input_current * input_current * arms[0] / input_power);
  for (std::size_t k = 1; k < arms.size(); ++k) {
    const Extended current = centre * branch_conductance(arms, z, k);
    const Extended load_power = current * current * z;
    f.output_ohms.push_back(splitter_port_resistance(arms, z, k));
    f.loss_db.push_back(10.0L * std::log10(input_power / load_power));
    f.arm_percent.push_back(100.0L * current * current * arms[k] / input_power);
    f.load_percent.push_back(100.0L * load_power / input_power);
  }
  // The largest two output conductances give the largest |S_ij|, so the least isolation.
  f.isolation_db = -20.0L * std::log10(2.0L * z * largest_output_pair(arms, z) / total);
  return f;
}

}  // namespace padtool
