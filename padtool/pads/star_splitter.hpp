#pragma once
// A star splitter as built, whatever its arms: arm 0 joins the input port to the centre node,
// arms 1 to N join the centre to the outputs, and every port is driven from or terminated in
// the same resistance Z.
//
// Each arm with its port's termination is one branch of conductance g_k = 1 / (R_k + Z) to the
// centre. Driven at port d by a generator E behind Z, the centre node is at E g_d / G, where
// G = g_0 + ... + g_N (Millman's theorem), and port k != d at E g_d g_k Z / G. Hence:
//
//   resistance into port k, the others terminated:   R_k + 1 / (G - g_k)
//   loss, input to output k:   power entering the input over power in output k's load
//   transmission between ports i and j:   |S_ij| = 2 Z g_i g_j / G, the figure a network
//     analyser shows with every port at Z; the isolation between two outputs is -20 log10
//     |S_ij|, and the splitter's isolation is the least over all pairs of outputs.
//
// With equal arms Z (N - 1) / (N + 1) every port shows Z and loss and isolation are both
// 20 log10(N) dB (splitter_design.hpp).

#include <cstddef>
#include <span>
#include <vector>

#include "numeric/real.hpp"

namespace padtool {

struct SplitterFigures {
  padcalc::Extended input_ohms;                 // into the input, every output terminated
  std::vector<padcalc::Extended> output_ohms;   // into each output, the rest terminated
  std::vector<padcalc::Extended> loss_db;       // input to each output
  padcalc::Extended isolation_db;               // the least between two outputs
  std::vector<padcalc::Extended> arm_percent;   // each arm's share of the power entering
  std::vector<padcalc::Extended> load_percent;  // each output load's share
};

/// Every figure of the splitter with `arms` (at least three, positive) at `z` ohms.
SplitterFigures splitter_figures(std::span<const padcalc::Real> arms, padcalc::Extended z);

/// The resistance into port `port` (0 the input, k output k), every other port terminated.
padcalc::Extended splitter_port_resistance(std::span<const padcalc::Real> arms, padcalc::Extended z,
                                           std::size_t port);

}  // namespace padtool
