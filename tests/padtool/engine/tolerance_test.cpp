// The tolerance corners, the Monte Carlo and the percentiles they report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/parts/monte_carlo.hpp"
#include "padtool/parts/percentiles.hpp"
#include "padtool/parts/spread.hpp"
#include "padtool/parts/tolerance_corners.hpp"
#include "padtool/parts/tolerance_draw.hpp"

namespace padtool {
namespace {

PadNetwork designed(const char* topology, Extended rs, Extended rl, Extended db) {
  return designed_network(*find_topology(topology), Real(rs), Real(rl), Real(db));
}

TEST(ToleranceCorners, BoundTheMonteCarloAndWidenWithTheTolerance) {
  const PadNetwork pad = designed("t", 50, 50, 10);
  const CornerSpread one = tolerance_corners(pad, 0.01_ext);
  const CornerSpread five = tolerance_corners(pad, 0.05_ext);
  EXPECT_EQ(one.corners, 8);
  EXPECT_LT(one.attenuation_db.low, 10.0_ext);
  EXPECT_GT(one.attenuation_db.high, 10.0_ext);
  EXPECT_LT(five.attenuation_db.low, one.attenuation_db.low);
  EXPECT_GT(five.attenuation_db.high, one.attenuation_db.high);
  ASSERT_EQ(one.return_loss_db.size(), 2u);
  EXPECT_LT(five.return_loss_db[0].low, one.return_loss_db[0].low);

  const MonteCarloSpread mc = monte_carlo(pad, {0.01_ext, 5000, 3});
  ASSERT_EQ(mc.return_loss_db.size(), 2u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_GE(mc.attenuation_db[k], one.attenuation_db.low);
    EXPECT_LE(mc.attenuation_db[k], one.attenuation_db.high);
    EXPECT_GE(mc.return_loss_db[0][k], one.return_loss_db[0].low);
    EXPECT_GE(mc.return_loss_db[1][k], one.return_loss_db[1].low);
  }
  // The median of a symmetric spread lies near the nominal attenuation.
  EXPECT_NEAR(static_cast<double>(mc.attenuation_db[2]), 10.0, 0.01);
}

// A splitter's output arms are taken by how many are high, not which. Every one of the 2^n
// corners, tried one by one, must give the same ranges, at every port; and arms that do not
// hold one value are told apart again.
TEST(ToleranceCorners, AlikeArmsGiveTheRangesOfEveryCorner) {
  PadNetwork split = designed_network(splitter_topology(6), Real(50), Real(50), Real(0));
  for (const bool unequal : {false, true}) {
    if (unequal)
      split.resistors[3] = Real(36);
    const CornerSpread fast = tolerance_corners(split, 0.05_ext);
    const std::size_t n = split.resistors.size();
    CornerSpread all = fast;
    PadNetwork corner = split;
    PadOutcome outcome;
    const PadOutcome centre = pad_outcome(split);
    all.attenuation_db = {centre.attenuation_db, centre.attenuation_db};
    for (std::size_t p = 0; p < n; ++p)
      all.return_loss_db[p] = {centre.return_loss_db[p], centre.return_loss_db[p]};
    std::vector<Extended> deviation(n);
    for (unsigned c = 0; c < (1u << n); ++c) {
      for (std::size_t i = 0; i < n; ++i)
        deviation[i] = (c >> i) & 1 ? 0.05_ext : -0.05_ext;
      deviate(split, deviation, corner);
      measure_outcome(corner, outcome);
      all.attenuation_db.low = std::min(all.attenuation_db.low, outcome.attenuation_db);
      all.attenuation_db.high = std::max(all.attenuation_db.high, outcome.attenuation_db);
      for (std::size_t p = 0; p < n; ++p) {
        all.return_loss_db[p].low = std::min(all.return_loss_db[p].low, outcome.return_loss_db[p]);
        all.return_loss_db[p].high =
            std::max(all.return_loss_db[p].high, outcome.return_loss_db[p]);
      }
    }
    EXPECT_EQ(fast.corners, 1 << n);
    EXPECT_EQ(fast.attenuation_db.low, all.attenuation_db.low) << unequal;
    EXPECT_EQ(fast.attenuation_db.high, all.attenuation_db.high) << unequal;
    for (std::size_t p = 0; p < n; ++p) {
      EXPECT_EQ(fast.return_loss_db[p].low, all.return_loss_db[p].low) << p << unequal;
      EXPECT_EQ(fast.return_loss_db[p].high, all.return_loss_db[p].high) << p << unequal;
    }
  }
}

struct SpreadCase {
  const char* topology;
  Extended source, load, db, tolerance;
};

class MonteCarloBand : public ::testing::TestWithParam<SpreadCase> {};

// Every trial draws each resistor from its whole tolerance band. The attenuation moves almost
// linearly with small deviations, so its 1st to 99th percentile spans a fixed part of the
// corners' range: 0.74 of it when three resistors weigh alike (the 99th percentile of a sum of
// three uniform draws lies at 2.22 of 3), up to 0.98 when one dominates. Draws from half the
// band would span half of that, 0.49 at most; draws beyond the band would pass the corners.
TEST_P(MonteCarloBand, PercentilesSpanTheCornersOfTheWholeBand) {
  const SpreadCase& c = GetParam();
  const PadNetwork pad = designed(c.topology, c.source, c.load, c.db);
  const CornerSpread corners = tolerance_corners(pad, c.tolerance);
  const MonteCarloSpread mc = monte_carlo(pad, {c.tolerance, 20000, 11});
  const Extended corner_range = corners.attenuation_db.high - corners.attenuation_db.low;
  const Extended spread = (mc.attenuation_db[4] - mc.attenuation_db[0]) / corner_range;
  EXPECT_GT(spread, 0.65_ext) << c.topology << " at " << c.tolerance;
  EXPECT_LE(spread, 1.0_ext) << c.topology << " at " << c.tolerance;
}

INSTANTIATE_TEST_SUITE_P(
    Pads, MonteCarloBand,
    ::testing::Values(SpreadCase{"t", 50, 50, 10, 0.01_ext}, SpreadCase{"t", 50, 50, 10, 0.05_ext},
                      SpreadCase{"pi", 50, 600, 20, 0.02_ext}, SpreadCase{"t", 75, 50, 6, 0.05_ext},
                      SpreadCase{"pi", 50, 50, 40, 0.01_ext}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) {
      return std::string(info.param.topology) + "_" + std::to_string(info.index);
    });

TEST(MonteCarlo, TheSeedFixesTheTrials) {
  const PadNetwork pad = designed("pi", 50, 600, 20);
  const MonteCarloSpread a = monte_carlo(pad, {0.02_ext, 1000, 42});
  const MonteCarloSpread b = monte_carlo(pad, {0.02_ext, 1000, 42});
  const MonteCarloSpread c = monte_carlo(pad, {0.02_ext, 1000, 43});
  EXPECT_EQ(a.attenuation_db, b.attenuation_db);
  EXPECT_EQ(a.return_loss_db, b.return_loss_db);
  EXPECT_NE(a.attenuation_db, c.attenuation_db);
  const MonteCarloSpread single = monte_carlo(pad, {0.02_ext, 1, 42});
  EXPECT_EQ(single.attenuation_db[0], single.attenuation_db[4]);
}

// The standard normal truncated to +-3: its standard deviation, and the share of it within +-1.
double truncated_normal_sd() {
  const double density = std::exp(-4.5) / std::sqrt(2 * std::numbers::pi);  // at 3
  const double within = std::erf(3 / std::numbers::sqrt2);                  // share within 3
  return std::sqrt(1 - 2 * 3 * density / within);
}
double truncated_normal_within_one_sigma() {
  return std::erf(1 / std::numbers::sqrt2) / std::erf(3 / std::numbers::sqrt2);
}

// The normal draw puts the tolerance at three standard deviations and never beyond it. Its
// sample mean, standard deviation and share within one sigma stay within five standard errors
// of those of the truncated normal; a draw over the whole band at one sigma, over half of it, or
// with the tails kept, falls outside.
TEST(ToleranceDraw, NormalHasTheToleranceAtThreeSigmaTruncatedThere) {
  constexpr int kDraws = 200000;
  for (const Extended tolerance : {0.01_ext, 0.05_ext}) {
    std::mt19937_64 engine(7);
    const double t = static_cast<double>(tolerance);
    const double sigma = t / 3;
    double sum = 0, squares = 0, largest = 0;
    int within_one_sigma = 0;
    for (int i = 0; i < kDraws; ++i) {
      const double d =
          static_cast<double>(draw_deviation(engine, tolerance, Distribution::kNormal));
      sum += d;
      squares += d * d;
      largest = std::max(largest, std::abs(d));
      within_one_sigma += std::abs(d) <= sigma;
    }
    const double mean = sum / kDraws;
    const double sd = std::sqrt((squares - kDraws * mean * mean) / (kDraws - 1));
    const double expected_sd = sigma * truncated_normal_sd();
    EXPECT_LE(largest, t);
    EXPECT_GT(largest, 0.95 * t);  // the draws reach near the band's edge
    EXPECT_NEAR(mean, 0.0, 5 * expected_sd / std::sqrt(kDraws)) << t;
    EXPECT_NEAR(sd, expected_sd, 5 * expected_sd / std::sqrt(2.0 * kDraws)) << t;
    const double share = truncated_normal_within_one_sigma();
    EXPECT_NEAR(static_cast<double>(within_one_sigma) / kDraws, share,
                5 * std::sqrt(share * (1 - share) / kDraws))
        << t;
  }
}

// Through the whole Monte Carlo: a small deviation moves the attenuation almost linearly, so
// the standard deviation of the trials' attenuations scales with that of the draws. Normal draws
// give (0.98658 / 3) / (1 / sqrt 3) = 0.5696 of the uniform draws' spread, on every pad.
TEST(MonteCarlo, NormalDrawsSpreadTheAttenuationByTheirSigma) {
  const auto attenuation_sd = [](const PadNetwork& pad, Distribution distribution) {
    const MonteCarloSpread mc =
        monte_carlo(pad, {0.01_ext, 20000, 5, distribution}, KeepTrials::kYes);
    const std::vector<Extended>& trials = mc.every_trial->attenuation_db;
    double sum = 0, squares = 0;
    for (const Extended db : trials)
      sum += static_cast<double>(db);
    const double mean = sum / static_cast<double>(trials.size());
    for (const Extended db : trials)
      squares += (static_cast<double>(db) - mean) * (static_cast<double>(db) - mean);
    return std::sqrt(squares / static_cast<double>(trials.size() - 1));
  };
  const double expected = truncated_normal_sd() / 3 * std::sqrt(3.0);
  for (const char* topology : {"t", "pi"}) {
    const PadNetwork pad = designed(topology, 50, 600, 20);
    const double ratio =
        attenuation_sd(pad, Distribution::kNormal) / attenuation_sd(pad, Distribution::kUniform);
    // Five standard errors of a ratio of two sample deviations of 20000 trials each.
    EXPECT_NEAR(ratio, expected, 5 * expected / std::sqrt(20000.0)) << topology;
  }
}

TEST(Percentiles, NearestRank) {
  std::vector<Extended> ten{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(reported_percentiles(ten), (PercentileFigures{1, 1, 5, 10, 10}));
  std::vector<Extended> hundred;
  for (int i = 100; i >= 1; --i)
    hundred.push_back(i);
  EXPECT_EQ(reported_percentiles(hundred), (PercentileFigures{1, 5, 50, 95, 99}));
  std::vector<Extended> one{7};
  EXPECT_EQ(reported_percentiles(one), (PercentileFigures{7, 7, 7, 7, 7}));
}

}  // namespace
}  // namespace padtool
