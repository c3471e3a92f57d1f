// The nodal solve against hand calculations (a wire, floating nodes, complex admittances) and
// against the calculator's own analysis of the T and Pi pads, with a wire of exactly 0 ohm.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/network_analysis.hpp"
#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/network/nodal_solver.hpp"
#include "padtool/network/parallel.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {
namespace {

const Topology& t_entry() {
  return *find_topology("t");
}
const Topology& pi_entry() {
  return *find_topology("pi");
}

// The same wiring without the closed forms: every figure comes from the nodal solve.
Topology nodal_only(const Topology& entry) {
  Topology copy = entry;
  copy.exact = nullptr;
  return copy;
}

PadNetwork network(const Topology& t, Extended rs, Extended rl, std::vector<Extended> values) {
  return {&t, Real(rs), Real(rl), std::vector<Real>(values.begin(), values.end())};
}

// Solves one network given as node pairs: `wires` and `branches` (with their ohms), 1 A into
// `driven` and out of the node held at 0 V (the common line, or a floating group's lowest
// node), no ports.
template <class Scalar>
std::vector<Scalar> solve(int nodes, std::vector<std::array<int, 2>> wires,
                          std::vector<std::pair<std::array<int, 2>, Scalar>> branches, int driven) {
  std::vector<std::array<int, 2>> pairs;
  for (const auto& b : branches)
    pairs.push_back(b.first);
  NodalSolver<Scalar> solver(nodal_layout(nodes, wires, pairs, {}, NodalOrder::kNodes));
  solver.begin();
  for (const auto& [at, ohms] : branches)
    solver.add_branch(at[0], at[1], Scalar(1) / ohms);
  solver.factor();
  solver.clear_currents();
  solver.inject(driven, Scalar(1));
  solver.solve();
  std::vector<Scalar> v;
  for (int n = 0; n < nodes; ++n)
    v.push_back(solver.voltage(n));
  return v;
}

TEST(NodalSolver, DividerWireAndFloatingNodes) {
  // 1 -- 2 ohm -- 2 -- 3 ohm -- 0 with 1 A into node 1.
  const auto divider = solve<Extended>(3, {}, {{{1, 2}, 2.0_ext}, {{2, 0}, 3.0_ext}}, 1);
  EXPECT_NEAR(static_cast<double>(divider[1]), 5.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(divider[2]), 3.0, 1e-15);

  // A wire from node 1 to node 2 shorts the 2 ohms: both nodes at 3 V, the shorted part
  // carries nothing.
  const auto wired = solve<Extended>(3, {{1, 2}}, {{{1, 2}, 2.0_ext}, {{2, 0}, 3.0_ext}}, 1);
  EXPECT_EQ(wired[1], wired[2]);
  EXPECT_NEAR(static_cast<double>(wired[1]), 3.0, 1e-15);

  // Nodes 2 and 3 hang together on 4 ohms with no path to the common line: the lower one is
  // held at 0 V, the other follows it, and nothing leaks into the rest.
  const auto floating = solve<Extended>(4, {}, {{{1, 0}, 1.0_ext}, {{2, 3}, 4.0_ext}}, 1);
  EXPECT_EQ(floating[1], 1.0_ext);
  EXPECT_EQ(floating[2], 0.0_ext);
  EXPECT_EQ(floating[3], 0.0_ext);

  // 1 A driven between the nodes of a group with no path to the common line (a balanced pad's
  // input): its lowest node is held at 0 V, and the difference comes out exactly.
  const auto balanced = solve<Extended>(3, {}, {{{1, 2}, 4.0_ext}}, 2);
  EXPECT_EQ(balanced[1], 0.0_ext);
  EXPECT_EQ(balanced[2], 4.0_ext);
}

// The same solve over complex admittances: a T network of R1 = 10 + 5j, R2 = 20 - 8j,
// R3 = 30 + 2j into 75 ohms gives the closed-form input impedance R1 + R3 || (R2 + RL), through
// every node and through the port equations alone.
TEST(NodalSolver, ComplexImpedancesAndThePortSolve) {
  const Complex r1{10, 5}, r2{20, -8}, r3{30, 2}, rl{75, 0};
  const Complex expected = r1 + r3 * (r2 + rl) / (r3 + r2 + rl);
  // Nodes: 0 common, 1 in, 2 mid, 3 out.
  const std::vector<std::array<int, 2>> pairs{{1, 2}, {2, 3}, {2, 0}, {3, 0}};
  const std::vector<NodalPort> ports{{1, 0, 50.0_ext}, {3, 0, 75.0_ext}};
  NodalSolver<Complex> solver(nodal_layout(4, {}, pairs, ports, NodalOrder::kPortsLast));
  solver.begin();
  const Complex z[] = {r1, r2, r3, rl};
  for (std::size_t b = 0; b < pairs.size(); ++b)
    solver.add_branch(pairs[b][0], pairs[b][1], 1.0 / z[b]);
  solver.factor();
  solver.clear_currents();
  solver.inject(1, 1.0);
  solver.solve();
  const Complex input = solver.voltage(1), output = solver.voltage(3);
  EXPECT_NEAR(std::abs(input - expected), 0.0, 1e-13);
  EXPECT_NE(input.imag(), 0.0);
  solver.clear_currents();
  solver.inject(1, 1.0);
  solver.port_voltages();
  EXPECT_EQ(solver.voltage(1), input);
  EXPECT_EQ(solver.voltage(3), output);
}

struct CalculatorCase {
  const char* what;
  bool t;
  Extended rs, rl;
  std::vector<Extended> values;
};

class AgainstTheCalculator : public ::testing::TestWithParam<CalculatorCase> {};

// The nodal solve gives the calculator's attenuation (which converts nepers with the seven-digit
// 4.342945 and so lies 4.2e-8 of itself above 10 log10) and shares to the precision of its
// stored reals, and the closed-form port resistances to extended precision.
TEST_P(AgainstTheCalculator, AttenuationSharesAndPorts) {
  const CalculatorCase& c = GetParam();
  const PadNetwork exact = network(c.t ? t_entry() : pi_entry(), c.rs, c.rl, c.values);
  const Topology nodal_entry = nodal_only(*exact.topology);
  PadNetwork nodal = exact;
  nodal.topology = &nodal_entry;

  const Extended calculator_db = attenuation_db(exact);
  EXPECT_NEAR(static_cast<double>(attenuation_db(nodal) / calculator_db), 1.0 - 4.17e-8, 1e-10)
      << c.what;
  const auto shares = shares_percent(exact);
  const auto nodal_shares = shares_percent(nodal);
  for (std::size_t i = 0; i < shares.size(); ++i)
    EXPECT_NEAR(static_cast<double>(nodal_shares[i]), static_cast<double>(shares[i]), 1e-8)
        << c.what << " part " << i;
  for (std::size_t p = 0; p < 2; ++p)
    EXPECT_NEAR(static_cast<double>(port_resistance(nodal, p) / port_resistance(exact, p)), 1.0,
                1e-15)
        << c.what << " port " << p;
}

INSTANTIATE_TEST_SUITE_P(
    Pads, AgainstTheCalculator,
    ::testing::Values(
        CalculatorCase{
            "T 50/50 10 dB", true, 50, 50, {25.97469266_ext, 25.97469266_ext, 35.13641845_ext}},
        CalculatorCase{"T 50/50 R3=33", true, 50, 50, {25.97469266_ext, 25.97469266_ext, 33}},
        CalculatorCase{"T 50/600 20 dB", true, 50, 600, {16.0247_ext, 577.1254_ext, 34.9884_ext}},
        CalculatorCase{"T 600/50 given", true, 600, 50, {470, 10, 120}},
        CalculatorCase{"T 1/1e6 80 dB", true, 1, 1e6, {0.998_ext, 999899.9_ext, 99.99_ext}},
        CalculatorCase{
            "Pi 50/50 10 dB", false, 50, 50, {96.24752956_ext, 96.24752956_ext, 71.15_ext}},
        CalculatorCase{"Pi 50/50 RC=68", false, 50, 50, {96.24752956_ext, 96.24752956_ext, 68}},
        CalculatorCase{"Pi 50/600 20 dB", false, 50, 600, {51.98_ext, 1872.76_ext, 857.37_ext}},
        CalculatorCase{"Pi 75/50 given", false, 75, 50, {100, 150, 68}}));

// A wire of exactly 0 ohm, as an L network's missing series arm: the nodal solve joins its nodes
// and gives the L network's figures.
TEST(NodalEvaluation, ZeroOhmPartIsAWire) {
  const Topology t = nodal_only(t_entry());
  const PadNetwork l_pad = network(t, 75, 50, {43.30127019_ext, 0, 86.60254038_ext});
  const Extended r1 = l_pad.resistors[0], r3 = l_pad.resistors[2];
  EXPECT_NEAR(static_cast<double>(port_resistance(l_pad, 0)),
              static_cast<double>(r1 + parallel(r3, 50)), 1e-12);
  EXPECT_NEAR(static_cast<double>(port_resistance(l_pad, 1)),
              static_cast<double>(parallel(r3, r1 + 75)), 1e-12);
  const NodalLoss loss = nodal_loss(l_pad);
  EXPECT_EQ(loss.shares_percent[1], 0.0_ext);
  // The textbook minimum-loss pad from 75 to 50 ohms: 5.719 dB.
  EXPECT_NEAR(static_cast<double>(loss.attenuation_db), 5.719475, 1e-6);

  // A Pi pad whose series arm is a wire is both shunts across the port and its termination.
  const Topology pi = nodal_only(pi_entry());
  const PadNetwork shunts = network(pi, 50, 600, {100, 200, 0});
  EXPECT_NEAR(static_cast<double>(port_resistance(shunts, 0)),
              1.0 / (1 / 100.0 + 1 / 200.0 + 1 / 600.0), 1e-12);
  EXPECT_NEAR(static_cast<double>(port_resistance(shunts, 1)),
              1.0 / (1 / 100.0 + 1 / 200.0 + 1 / 50.0), 1e-12);
  // Both shunts take power too: 1 A into 100 || 200 || 600 = 60 ohms, 1/10 of it in the load.
  EXPECT_NEAR(static_cast<double>(nodal_loss(shunts).attenuation_db), 10.0, 1e-15);
}

}  // namespace
}  // namespace padtool
