// The nodal solve against hand calculations and against the calculator's own analysis of the T
// and Pi pads, a wire of exactly 0 ohm, and the complex instantiation a frequency analysis uses.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "analysis/network_analysis.hpp"
#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/network/parallel.hpp"
#include "padtool/network/port_drive.hpp"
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

PadNetwork network(const Topology& t, long double rs, long double rl,
                   std::vector<long double> values) {
  return {&t, Real(rs), Real(rl), std::vector<Real>(values.begin(), values.end())};
}

TEST(NodalSystem, DividerWireAndFloatingNode) {
  NodalSystem<long double> divider(3);
  divider.connect(1, 2, 1.0L / 2);
  divider.connect(2, 0, 1.0L / 3);
  divider.inject(1, 1.0L);
  const auto v = divider.voltages(0);
  EXPECT_NEAR(static_cast<double>(v[1]), 5.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(v[2]), 3.0, 1e-15);

  // A wire from node 1 to node 2 leaves 3 ohms: both nodes at 3 V.
  NodalSystem<long double> wired(3);
  wired.connect(1, 2, 1.0L / 2);
  wired.join(1, 2);
  wired.connect(2, 0, 1.0L / 3);
  wired.inject(1, 1.0L);
  const auto w = wired.voltages(0);
  EXPECT_EQ(w[1], w[2]);
  EXPECT_NEAR(static_cast<double>(w[1]), 3.0, 1e-15);

  // Node 2 tied to nothing: finite voltages all the same.
  NodalSystem<long double> floating(3);
  floating.connect(1, 0, 1.0L);
  floating.inject(1, 1.0L);
  for (const long double x : floating.voltages(0))
    EXPECT_TRUE(std::isfinite(x));
}

struct CalculatorCase {
  const char* what;
  bool t;
  long double rs, rl;
  std::vector<long double> values;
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

  const long double calculator_db = attenuation_db(exact);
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
        CalculatorCase{"T 50/50 10 dB", true, 50, 50, {25.97469266L, 25.97469266L, 35.13641845L}},
        CalculatorCase{"T 50/50 R3=33", true, 50, 50, {25.97469266L, 25.97469266L, 33}},
        CalculatorCase{"T 50/600 20 dB", true, 50, 600, {16.0247L, 577.1254L, 34.9884L}},
        CalculatorCase{"T 600/50 given", true, 600, 50, {470, 10, 120}},
        CalculatorCase{"T 1/1e6 80 dB", true, 1, 1e6, {0.998L, 999899.9L, 99.99L}},
        CalculatorCase{"Pi 50/50 10 dB", false, 50, 50, {96.24752956L, 96.24752956L, 71.15L}},
        CalculatorCase{"Pi 50/50 RC=68", false, 50, 50, {96.24752956L, 96.24752956L, 68}},
        CalculatorCase{"Pi 50/600 20 dB", false, 50, 600, {51.98L, 1872.76L, 857.37L}},
        CalculatorCase{"Pi 75/50 given", false, 75, 50, {100, 150, 68}}));

// A wire of exactly 0 ohm, as an L network's missing series arm: the nodal solve joins its nodes
// and gives the L network's figures.
TEST(NodalEvaluation, ZeroOhmPartIsAWire) {
  const Topology t = nodal_only(t_entry());
  const PadNetwork l_pad = network(t, 75, 50, {43.30127019L, 0, 86.60254038L});
  const long double r1 = l_pad.resistors[0], r3 = l_pad.resistors[2];
  EXPECT_NEAR(static_cast<double>(port_resistance(l_pad, 0)),
              static_cast<double>(r1 + parallel(r3, 50)), 1e-12);
  EXPECT_NEAR(static_cast<double>(port_resistance(l_pad, 1)),
              static_cast<double>(parallel(r3, r1 + 75)), 1e-12);
  const NodalLoss loss = nodal_loss(l_pad);
  EXPECT_EQ(loss.shares_percent[1], 0.0L);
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

// The same solve over complex impedances: a T network of R1 = 10 + 5j, R2 = 20 - 8j, R3 = 30 + 2j
// gives the closed-form input impedance R1 + R3 || (R2 + RL).
TEST(NodalEvaluation, ComplexImpedances) {
  using Z = std::complex<long double>;
  const Z parts[] = {{10, 5}, {20, -8}, {30, 2}};
  const Z terminations[] = {{50, 0}, {75, 0}};
  const auto v = drive_port<Z>(t_entry(), parts, terminations, 0);
  const Z expected =
      parts[0] + parts[2] * (parts[1] + terminations[1]) / (parts[2] + parts[1] + terminations[1]);
  const Z input = port_voltage(t_entry(), v, 0);
  EXPECT_NEAR(static_cast<double>(std::abs(input - expected)), 0.0, 1e-15);
  EXPECT_NE(input.imag(), 0.0L);
}

}  // namespace
}  // namespace padtool
