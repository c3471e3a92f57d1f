#pragma once
// An independent check for the tests: a plain nodal solution of a resistive network, by
// Gaussian elimination with partial pivoting, sharing no code with padtool.
//
// Node 0 is the common line. Every port is a pair of nodes; one port is driven by a 1 V
// generator behind its port resistance and every other port is terminated in its own.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "numeric/extended.hpp"

namespace padtool_test {

using padcalc::Extended;

struct Element {
  int a, b;  // nodes joined
  Extended ohms;
};

struct Port {
  int plus, minus;
  Extended ohms;  // the generator's or the termination's resistance
};

// The voltage across each port with port `driven` fed by 1 V behind its resistance.
inline std::vector<Extended> port_voltages(int nodes, const std::vector<Element>& elements,
                                           const std::vector<Port>& ports, std::size_t driven) {
  const std::size_t n = static_cast<std::size_t>(nodes);  // unknowns: nodes 1 .. nodes
  std::vector<std::vector<Extended>> g(n, std::vector<Extended>(n + 1, 0.0_ext));
  auto stamp = [&](int a, int b, Extended ohms) {
    const Extended y = 1.0_ext / ohms;
    if (a > 0)
      g[a - 1][a - 1] += y;
    if (b > 0)
      g[b - 1][b - 1] += y;
    if (a > 0 && b > 0) {
      g[a - 1][b - 1] -= y;
      g[b - 1][a - 1] -= y;
    }
  };
  for (const Element& e : elements)
    stamp(e.a, e.b, e.ohms);
  for (const Port& p : ports)
    stamp(p.plus, p.minus, p.ohms);
  // The generator as its Norton equivalent: 1 / R flowing into the plus node.
  const Port& d = ports[driven];
  if (d.plus > 0)
    g[d.plus - 1][n] += 1.0_ext / d.ohms;
  if (d.minus > 0)
    g[d.minus - 1][n] -= 1.0_ext / d.ohms;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (padcalc::fabs(g[r][c]) > padcalc::fabs(g[pivot][c]))
        pivot = r;
    std::swap(g[c], g[pivot]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c)
        continue;
      const Extended f = g[r][c] / g[c][c];
      for (std::size_t k = c; k <= n; ++k)
        g[r][k] -= f * g[c][k];
    }
  }
  auto v = [&](int node) { return node > 0 ? g[node - 1][n] / g[node - 1][node - 1] : 0.0_ext; };
  std::vector<Extended> across;
  for (const Port& p : ports)
    across.push_back(v(p.plus) - v(p.minus));
  return across;
}

struct TwoPortFigures {
  Extended attenuation_db;  // power entering the input over power in the load
  Extended input_ohms;      // load connected
  Extended output_ohms;     // source resistance connected
};

// Port 0 is the input (behind the source resistance), port 1 the output (the load).
inline TwoPortFigures two_port(int nodes, const std::vector<Element>& elements, Port input,
                               Port output) {
  const std::vector<Port> ports{input, output};
  const auto fwd = port_voltages(nodes, elements, ports, 0);
  const Extended current = (1.0_ext - fwd[0]) / input.ohms;
  const Extended p_in = fwd[0] * current, p_out = fwd[1] * fwd[1] / output.ohms;
  const auto rev = port_voltages(nodes, elements, ports, 1);
  return {10.0_ext * padcalc::log10(p_in / p_out), fwd[0] / current,
          rev[1] / ((1.0_ext - rev[1]) / output.ohms)};
}

}  // namespace padtool_test
