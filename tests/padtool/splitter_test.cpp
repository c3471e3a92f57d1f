// The resistive star splitter: the textbook arms and losses, and a splitter with arms off their
// value solved as a circuit (nodal_reference.hpp) to check every figure the evaluation gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "nodal_reference.hpp"
#include "padtool/reflection.hpp"
#include "padtool/splitter_corners.hpp"
#include "padtool/splitter_design.hpp"
#include "padtool/splitter_monte_carlo.hpp"
#include "padtool/splitter_parts.hpp"
#include "padtool/splitter_power.hpp"
#include "padtool/standard_value_search.hpp"
#include "padtool/star_splitter.hpp"

namespace padtool {
namespace {

using padcalc::Extended;
using padcalc::Real;

struct SplitCase {
  long double z;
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
    // The expected arms are given to about eight digits, which is why this tolerance is looser
    // than the rest.
    EXPECT_NEAR(static_cast<double>(splitter_arm(Real(c.z), c.ways)), c.arm, 1e-6);
    EXPECT_NEAR(static_cast<double>(splitter_loss_db(c.ways)), c.loss_db, 1e-8);
    const SplitterFigures f = splitter_figures(designed_splitter(Real(c.z), c.ways));
    ASSERT_EQ(f.loss_db.size(), static_cast<std::size_t>(c.ways));
    // Port resistances are compared as a ratio to z, so one relative tolerance serves 50 and 600
    // ohms alike.
    EXPECT_NEAR(static_cast<double>(f.input_ohms / c.z), 1.0, 1e-11);
    // For the designed splitter the test expects the isolation between outputs to equal the
    // through loss.
    EXPECT_NEAR(static_cast<double>(f.isolation_db), c.loss_db, 1e-9);
    for (int k = 0; k < c.ways; ++k) {
      EXPECT_NEAR(static_cast<double>(f.output_ohms[k] / c.z), 1.0, 1e-11);
      EXPECT_NEAR(static_cast<double>(f.loss_db[k]), c.loss_db, 1e-9);
    }
    // Shares: the input arm (N - 1) / (N + 1), each load 1 / N^2, and all of it accounted for.
    const Extended n = c.ways;
    // For two ways the input arm takes 100 / 3 = 33.3 % and each load 25 %, leaving 16.7 % for the
    // two output arms.
    EXPECT_NEAR(static_cast<double>(f.arm_percent[0]), 100.0 * (c.ways - 1) / (c.ways + 1), 1e-9);
    EXPECT_NEAR(static_cast<double>(f.load_percent[0]), static_cast<double>(100.0L / (n * n)),
                1e-9);
    // The sum of every arm share and every load share must come to 100 %, so no power goes
    // unaccounted for.
    const Extended total = std::accumulate(f.arm_percent.begin(), f.arm_percent.end(), 0.0L) +
                           std::accumulate(f.load_percent.begin(), f.load_percent.end(), 0.0L);
    EXPECT_NEAR(static_cast<double>(total), 100.0, 1e-9);
  }
}

// The Monte Carlo stays within the corners, its median loss near the design, and a seed fixes
// its trials.
TEST(SplitterMonteCarlo, WithinTheCornersAndFixedByItsSeed) {
  // A 75 ohm four-way splitter at 2 % tolerance: 2000 trials with seed 5.
  const StarSplitter nominal = designed_splitter(Real(75), 4);
  const SplitterCornerSpread corners = splitter_corners(nominal, 0.02L);
  const SplitterMonteCarlo mc = splitter_monte_carlo(nominal, {0.02L, 2000, 5});
  EXPECT_EQ(mc.trials, 2000u);
  // Each of the five reported values is checked; return losses only against the corners' low,
  // their worst match.
  for (int k = 0; k < 5; ++k) {
    EXPECT_GE(mc.loss_db[k], corners.loss_db.low);
    EXPECT_LE(mc.loss_db[k], corners.loss_db.high);
    EXPECT_GE(mc.return_loss_in_db[k], corners.return_loss_in_db.low);
    EXPECT_GE(mc.return_loss_out_db[k], corners.return_loss_out_db.low);
  }
  // Index 2 is taken as the median, within 0.01 dB of 20 log10(4) = 12.04 dB.
  EXPECT_NEAR(static_cast<double>(mc.loss_db[2]), static_cast<double>(splitter_loss_db(4)), 0.01);
  EXPECT_EQ(splitter_monte_carlo(nominal, {0.02L, 300, 9}).loss_db,
            splitter_monte_carlo(nominal, {0.02L, 300, 9}).loss_db);
  EXPECT_NE(splitter_monte_carlo(nominal, {0.02L, 300, 9}).loss_db,
            splitter_monte_carlo(nominal, {0.02L, 300, 10}).loss_db);
}

// Three ways with every arm off its value: the evaluation against the circuit. Nodes: 1 the
// input port, 2 to 4 the outputs, 5 the centre.
TEST(Splitter, ArmsOffTheirValueAgreeWithTheCircuit) {
  const Real z = 50;
  // Three ways of 50 ohms design every arm to 50 * 2 / 4 = 25 ohms; all four arms here are set off
  // that value.
  const StarSplitter s{z, {Real(24), Real(27), Real(22), Real(30)}};
  const SplitterFigures f = splitter_figures(s);
  std::vector<padtool_test::Element> arms;
  std::vector<padtool_test::Port> ports;
  for (int k = 0; k < 4; ++k) {
    // Arm k joins port node k + 1 to the centre node 5; each port is a z termination to ground,
    // node 0.
    arms.push_back({k + 1, 5, s.arms[static_cast<std::size_t>(k)]});
    ports.push_back({k + 1, 0, z});
  }
  // The last argument picks the port driven by 1 V behind its z, so the current into it is (1 - V)
  // / z.
  const auto driven_in = padtool_test::port_voltages(5, arms, ports, 0);
  const long double current = (1.0L - driven_in[0]) / z;
  // The input resistance is the input port's voltage over the current drawn.
  EXPECT_NEAR(static_cast<double>(f.input_ohms), static_cast<double>(driven_in[0] / current), 1e-9);
  long double least_isolation = 1e9L;
  for (std::size_t k = 1; k < 4; ++k) {
    // The power in output k's load is V^2 / z; the loss is the power delivered into the input over
    // it.
    const long double p_out = driven_in[k] * driven_in[k] / z;
    EXPECT_NEAR(static_cast<double>(f.loss_db[k - 1]),
                static_cast<double>(10.0L * std::log10(driven_in[0] * current / p_out)), 1e-9);
    // Driving output k gives its own port resistance and the leak into the other outputs.
    const auto driven_out = padtool_test::port_voltages(5, arms, ports, k);
    const long double i_out = (1.0L - driven_out[k]) / z;
    EXPECT_NEAR(static_cast<double>(f.output_ohms[k - 1]),
                static_cast<double>(driven_out[k] / i_out), 1e-9);
    for (std::size_t j = 1; j < 4; ++j)
      if (j != k)  // |S_jk| = 2 V_j / E with E = 1 V
        least_isolation = std::min(least_isolation, -20.0L * std::log10(2.0L * driven_out[j]));
  }
  EXPECT_NEAR(static_cast<double>(f.isolation_db), static_cast<double>(least_isolation), 1e-9);
}

// One part-choice case: `legs` is 1 for a single standard value per arm, 2 for two parts in series
// or parallel; an empty label leaves the chosen value unchecked.
struct PartsCase {
  long double z;
  int ways, legs;
  ESeries series;
  const char* label;
};

// One value in every arm, the best of the candidates by the pad's score; two parts a leg come
// within 0.1 % of the exact arm.
TEST(SplitterParts, OneStandardValueOrLegInEveryArm) {
  // Two-part labels come close to the exact arm: 20 || 100 = 16.667 ohms exactly, 36 + 1.5 = 37.5
  // exactly, 43 + 1.1 = 44.1 against 50 * 15 / 17 = 44.118 ohms.
  const PartsCase cases[] = {
      {50, 2, 1, ESeries::kE24, "16"},        {75, 3, 1, ESeries::kE24, "39"},
      {50, 2, 2, ESeries::kE24, "20 || 100"}, {75, 3, 2, ESeries::kE24, "36 + 1.5"},
      {50, 16, 2, ESeries::kE24, "43 + 1.1"}, {50, 8, 1, ESeries::kE96, ""},
  };
  for (const PartsCase& c : cases) {
    const StarSplitter exact = designed_splitter(Real(c.z), c.ways);
    const SplitterParts p = choose_splitter_parts(exact, c.series, c.legs);
    // An empty label skips only the value check; the candidates, arms and score are still checked.
    if (*c.label) {
      EXPECT_EQ(p.arm.label(), c.label) << c.z << " " << c.ways;
    }
    // The candidate count depends only on the leg count, not on the series or the number of ways.
    EXPECT_EQ(p.candidates, c.legs == 2 ? 2 * kLegsPerSide : 2 * kNeighboursPerSide);
    ASSERT_EQ(p.splitter.arms.size(), exact.arms.size());
    // Every arm, the input arm included, takes the same chosen value.
    for (const Real arm : p.splitter.arms)
      EXPECT_EQ(arm, Real(p.arm.ohms()));
    if (c.legs == 2) {
      EXPECT_NEAR(static_cast<double>(p.arm.ohms() / exact.arms[0]), 1.0, 1e-3);
    }
    // No other candidate in every arm scores better.
    const Extended wanted = splitter_loss_db(c.ways);
    // The pad's score rebuilt for a splitter: the loss error plus the weighted reflection
    // coefficients |R - z| / (R + z) at the input and the first output, with one value in every
    // arm.
    auto score = [&](Extended arm) {
      const SplitterFigures f =
          splitter_figures({Real(c.z), std::vector<Real>(exact.arms.size(), Real(arm))});
      return std::fabs(f.loss_db[0] - wanted) +
             kReflectionWeightDb * (std::fabs(f.input_ohms - c.z) / (f.input_ohms + c.z) +
                                    std::fabs(f.output_ohms[0] - c.z) / (f.output_ohms[0] + c.z));
    };
    // The chosen part must score no worse than any single value within three neighbours a side;
    // 1e-15 allows for rounding.
    for (const StandardValue& v : neighbouring_values(c.series, exact.arms[0], 3))
      EXPECT_LE(p.score_db, score(v.ohms()) + 1e-15L);
  }
}

// 50 ohms, two ways, 1 W in: the input arm carries the full 1/50 A^2, 16.667 / 50 = 1/3 W; each
// output arm half the current, 1/12 W; each load 0.25 W.
TEST(SplitterPower, WattsPerArmAndLoadAndTheLargestInput) {
  const SplitterFigures f = splitter_figures(designed_splitter(Real(50), 2));
  const SplitterPower p = splitter_power(f, 1.0L);
  // Arm 0 is the input arm, followed by one arm per output.
  ASSERT_EQ(p.arm_watts.size(), 3u);
  ASSERT_EQ(p.load_watts.size(), 2u);
  EXPECT_NEAR(static_cast<double>(p.arm_watts[0]), 1.0 / 3, 1e-11);
  EXPECT_NEAR(static_cast<double>(p.arm_watts[1]), 1.0 / 12, 1e-11);
  EXPECT_NEAR(static_cast<double>(p.arm_watts[2]), 1.0 / 12, 1e-11);
  EXPECT_NEAR(static_cast<double>(p.load_watts[1]), 0.25, 1e-11);
  // The input arm takes a third of the input, more than any other arm, so a 0.25 W rating is
  // reached at 0.75 W in.
  const auto most = splitter_max_input_watts(f, 0.25L);
  ASSERT_TRUE(most.has_value());
  EXPECT_NEAR(static_cast<double>(*most), 0.75, 1e-10);
  // At that input the input arm is at its rating.
  EXPECT_NEAR(static_cast<double>(splitter_power(f, *most).arm_watts[0]), 0.25, 1e-11);
}

// The corners bound every figure of random splitters within the same tolerance, and the loss
// range at 1 % straddles the design's 20 log10(N).
TEST(SplitterCorners, BoundRandomArmsWithinTheTolerance) {
  // Checked for two and five ways.
  for (const int ways : {2, 5}) {
    const StarSplitter nominal = designed_splitter(Real(50), ways);
    const SplitterCornerSpread one = splitter_corners(nominal, 0.01L);
    const SplitterCornerSpread five = splitter_corners(nominal, 0.05L);
    // The 1 % loss range must straddle the design's loss, and the 5 % range reach below it.
    EXPECT_LT(one.loss_db.low, splitter_loss_db(ways));
    EXPECT_GT(one.loss_db.high, splitter_loss_db(ways));
    EXPECT_LT(five.loss_db.low, one.loss_db.low);
    EXPECT_LT(five.return_loss_out_db.low, one.return_loss_out_db.low);
    // A fixed linear congruential sequence: its top 24 bits over 2^24 give a fraction in [0, 1),
    // so each arm is scaled by 0.99 to 1.01, inside the 1 % corners.
    unsigned state = 7;
    for (int trial = 0; trial < 200; ++trial) {
      StarSplitter s = nominal;
      for (Real& arm : s.arms) {
        state = state * 1103515245u + 12345u;
        arm = arm * (0.99L + 0.02L * static_cast<Extended>(state >> 8) / 16777216.0L);
      }
      const SplitterFigures f = splitter_figures(s);
      // Every random splitter's figures must fall inside the 1 % corners.
      EXPECT_GE(return_loss_db(f.input_ohms, 50), one.return_loss_in_db.low);
      for (std::size_t k = 0; k < f.loss_db.size(); ++k) {
        EXPECT_GE(f.loss_db[k], one.loss_db.low);
        EXPECT_LE(f.loss_db[k], one.loss_db.high);
        EXPECT_GE(return_loss_db(f.output_ohms[k], 50), one.return_loss_out_db.low);
      }
    }
  }
  // Outputs not alike: every corner is tried, and the interchangeable case agrees with that.
  StarSplitter uneven = designed_splitter(Real(50), 3);
  const SplitterCornerSpread alike = splitter_corners(uneven, 0.02L);
  // A relative nudge of 1e-9 makes the last output arm unlike the others, so the corners can no
  // longer treat the outputs as interchangeable.
  uneven.arms[3] = uneven.arms[3] * (1.0L + 1e-9L);
  // This ensures the nudge survived rounding; otherwise both calls would treat the outputs as
  // alike.
  ASSERT_NE(uneven.arms[3], uneven.arms[2]);
  const SplitterCornerSpread all = splitter_corners(uneven, 0.02L);
  // The nudge is tiny, so both results must agree to within 1e-7 dB for the loss and 1e-6 dB for
  // the matches.
  EXPECT_NEAR(static_cast<double>(all.loss_db.low), static_cast<double>(alike.loss_db.low), 1e-7);
  EXPECT_NEAR(static_cast<double>(all.loss_db.high), static_cast<double>(alike.loss_db.high), 1e-7);
  EXPECT_NEAR(static_cast<double>(all.return_loss_out_db.low),
              static_cast<double>(alike.return_loss_out_db.low), 1e-6);
  EXPECT_NEAR(static_cast<double>(all.return_loss_in_db.low),
              static_cast<double>(alike.return_loss_in_db.low), 1e-6);
}

}  // namespace
}  // namespace padtool
