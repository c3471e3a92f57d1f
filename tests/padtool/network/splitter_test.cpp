// The resistive star splitter: the textbook arms and losses, a splitter with arms off their
// value solved as a circuit (nodal_reference.hpp) to check every figure the closed forms give,
// and the splitter entries, whose closed forms agree with the nodal solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "nodal_reference.hpp"
#include "padtool/network/network_figures.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/pads/splitter_design.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/star_splitter.hpp"

namespace padtool {
namespace {

using padcalc::Extended;
using padcalc::Real;

std::vector<Real> designed_arms(Extended z, int ways) {
  return std::vector<Real>(static_cast<std::size_t>(ways) + 1, splitter_arm(Real(z), ways));
}

struct SplitCase {
  Extended z;
  int ways;
  double arm, loss_db;
};

TEST(Splitter, TextbookArmsLossAndIsolation) {
  const SplitCase cases[] = {
      {50, 2, 16.6666667, 6.020599913},
      {75, 3, 37.5, 9.542425094},
      {50, 4, 30.0, 12.041199827},
      {600, 16, 529.411765, 24.082399653},
  };
  for (const SplitCase& c : cases) {
    EXPECT_NEAR(static_cast<double>(splitter_arm(Real(c.z), c.ways)), c.arm, 1e-6);
    EXPECT_NEAR(static_cast<double>(splitter_loss_db(c.ways)), c.loss_db, 1e-8);
    const SplitterFigures f = splitter_figures(designed_arms(c.z, c.ways), c.z);
    ASSERT_EQ(f.loss_db.size(), static_cast<std::size_t>(c.ways));
    EXPECT_NEAR(static_cast<double>(f.input_ohms / c.z), 1.0, 1e-11);
    EXPECT_NEAR(static_cast<double>(f.isolation_db), c.loss_db, 1e-9);
    for (int k = 0; k < c.ways; ++k) {
      EXPECT_NEAR(static_cast<double>(f.output_ohms[k] / c.z), 1.0, 1e-11);
      EXPECT_NEAR(static_cast<double>(f.loss_db[k]), c.loss_db, 1e-9);
    }
    // Shares: the input arm (N - 1) / (N + 1), each load 1 / N^2, and all of it accounted for.
    const Extended n = c.ways;
    EXPECT_NEAR(static_cast<double>(f.arm_percent[0]), 100.0 * (c.ways - 1) / (c.ways + 1), 1e-9);
    EXPECT_NEAR(static_cast<double>(f.load_percent[0]), static_cast<double>(100.0_ext / (n * n)),
                1e-9);
    const Extended total = std::accumulate(f.arm_percent.begin(), f.arm_percent.end(), 0.0_ext) +
                           std::accumulate(f.load_percent.begin(), f.load_percent.end(), 0.0_ext);
    EXPECT_NEAR(static_cast<double>(total), 100.0, 1e-9);
  }
}

// Three ways with every arm off its value: the evaluation against the circuit. Nodes: 1 the
// input port, 2 to 4 the outputs, 5 the centre.
TEST(Splitter, ArmsOffTheirValueAgreeWithTheCircuit) {
  const Extended z = 50;
  const std::vector<Real> s{Real(24), Real(27), Real(22), Real(30)};
  const SplitterFigures f = splitter_figures(s, z);
  std::vector<padtool_test::Element> arms;
  std::vector<padtool_test::Port> ports;
  for (int k = 0; k < 4; ++k) {
    arms.push_back({k + 1, 5, s[static_cast<std::size_t>(k)]});
    ports.push_back({k + 1, 0, z});
  }
  const auto driven_in = padtool_test::port_voltages(5, arms, ports, 0);
  const Extended current = (1.0_ext - driven_in[0]) / z;
  EXPECT_NEAR(static_cast<double>(f.input_ohms), static_cast<double>(driven_in[0] / current), 1e-9);
  Extended least_isolation = 1e9_ext;
  for (std::size_t k = 1; k < 4; ++k) {
    const Extended p_out = driven_in[k] * driven_in[k] / z;
    EXPECT_NEAR(static_cast<double>(f.loss_db[k - 1]),
                static_cast<double>(10.0_ext * padcalc::log10(driven_in[0] * current / p_out)),
                1e-9);
    const auto driven_out = padtool_test::port_voltages(5, arms, ports, k);
    const Extended i_out = (1.0_ext - driven_out[k]) / z;
    EXPECT_NEAR(static_cast<double>(f.output_ohms[k - 1]),
                static_cast<double>(driven_out[k] / i_out), 1e-9);
    for (std::size_t j = 1; j < 4; ++j)
      if (j != k)  // |S_jk| = 2 V_j / E with E = 1 V
        least_isolation =
            std::min(least_isolation, -20.0_ext * padcalc::log10(2.0_ext * driven_out[j]));
  }
  EXPECT_NEAR(static_cast<double>(f.isolation_db), static_cast<double>(least_isolation), 1e-9);
}

// The entries: ports input and output1 ... outputN, arms ganged to R0, the design the textbook
// arm, and the closed forms the nodal solve's figures, for designed arms and arms off them.
TEST(SplitterEntry, ClosedFormsAgreeWithTheNodalSolve) {
  for (const int ways : {2, 3, 7, 16}) {
    const Topology& entry = splitter_topology(ways);
    ASSERT_EQ(entry.ports.size(), static_cast<std::size_t>(ways) + 1);
    EXPECT_EQ(entry.ports[1].name, "output1");
    EXPECT_EQ(entry.parts.back().same_as, 0);
    PadNetwork pad = designed_network(entry, Real(75), Real(75), Real(0));
    EXPECT_EQ(pad.resistors, designed_arms(75, ways));
    pad.resistors[1] = Real(pad.resistors[1] * 1.05_ext);  // one output arm off its value
    Topology nodal_only = entry;
    nodal_only.exact = nullptr;
    PadNetwork nodal = pad;
    nodal.topology = &nodal_only;
    const NetworkFigures closed = network_figures(pad);
    const NodalLoss solved = nodal_loss(nodal);
    EXPECT_NEAR(static_cast<double>(closed.attenuation_db),
                static_cast<double>(solved.attenuation_db), 1e-9);
    for (std::size_t i = 0; i < pad.resistors.size(); ++i)
      EXPECT_NEAR(static_cast<double>(closed.shares_percent[i]),
                  static_cast<double>(solved.shares_percent[i]), 1e-8);
    for (std::size_t p = 0; p < entry.ports.size(); ++p)
      EXPECT_NEAR(static_cast<double>(closed.ports[p].resistance),
                  static_cast<double>(nodal_port_resistance(nodal, p)), 1e-9);
    ASSERT_EQ(closed.extra.size(), 1u);  // the isolation
    EXPECT_NEAR(static_cast<double>(closed.extra[0]),
                static_cast<double>(splitter_figures(pad.resistors, 75).isolation_db), 1e-12);
  }
}

}  // namespace
}  // namespace padtool
