// The standard value search, the tolerance corners and the Monte Carlo, on designed pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "padtool/core_calls.hpp"
#include "padtool/monte_carlo.hpp"
#include "padtool/percentiles.hpp"
#include "padtool/port_resistance.hpp"
#include "padtool/reflection.hpp"
#include "padtool/standard_value_search.hpp"
#include "padtool/tolerance_corners.hpp"

namespace padtool {
namespace {

struct Design {
  long double source, load, db;
  Topology topology;
};

PadNetwork designed(const Design& d) {
  return designed_network(Real(d.source), Real(d.load), Real(d.db), d.topology);
}

// The score the search minimises, recomputed from its parts for a given set of values.
Extended score(const PadNetwork& pad, Extended wanted_db) {
  const PortResistances ports = port_resistances(pad);
  return std::fabs(network_attenuation_db(pad) - wanted_db) +
         kReflectionWeightDb * (port_match(ports.input, pad.source).reflection +
                                port_match(ports.output, pad.load).reflection);
}

// Each resistor rounded on its own to the nearest standard value (by ratio).
PadNetwork rounded_one_by_one(const PadNetwork& exact, ESeries series) {
  PadNetwork out = exact;
  for (int i = 0; i < 3; ++i) {
    const auto v = neighbouring_values(series, exact.resistors[i], 1);
    const Extended r = exact.resistors[i];
    out.resistors[i] = (r / v[0].ohms() < v[1].ohms() / r) ? v[0].ohms() : v[1].ohms();
  }
  return out;
}

class Search : public ::testing::TestWithParam<std::tuple<Design, ESeries>> {};

// Searching all three resistors together never does worse than rounding each on its own, and
// the values it returns are standard values, analysed as the calculator analyses them.
TEST_P(Search, BeatsRoundingEachResistorOnItsOwn) {
  const auto& [d, series] = GetParam();
  const PadNetwork exact = designed(d);
  const SearchGoal goal{series, Real(d.db)};
  const StandardChoice choice = choose_standard_values(exact, goal);
  EXPECT_EQ(choice.combinations, 216);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(choice.values[i].has_value());
    EXPECT_EQ(choice.network.resistors[i], Real(choice.values[i]->ohms()));
    const auto near = neighbouring_values(series, exact.resistors[i], kNeighboursPerSide);
    EXPECT_NE(std::find(near.begin(), near.end(), *choice.values[i]), near.end()) << i;
  }
  EXPECT_NEAR(static_cast<double>(choice.score_db),
              static_cast<double>(score(choice.network, goal.attenuation_db)), 1e-12);
  const Extended naive = score(rounded_one_by_one(exact, series), goal.attenuation_db);
  EXPECT_LE(choice.score_db, naive) << e_series_name(series);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, Search,
    ::testing::Combine(
        ::testing::Values(Design{50, 50, 10, Topology::kT}, Design{50, 50, 10, Topology::kPi},
                          Design{50, 600, 20, Topology::kT}, Design{600, 50, 20, Topology::kPi},
                          Design{75, 50, 6, Topology::kT}, Design{50, 50, 40, Topology::kPi}),
        ::testing::Values(ESeries::kE6, ESeries::kE24, ESeries::kE96, ESeries::kE192)));

TEST(Search, FinerSeriesComeCloser) {
  const PadNetwork exact = designed({50, 600, 20, Topology::kT});
  Extended previous = 1e9L;
  for (const ESeries series : {ESeries::kE6, ESeries::kE24, ESeries::kE96, ESeries::kE192}) {
    const StandardChoice c = choose_standard_values(exact, {series, 20.0L});
    EXPECT_LE(c.score_db, previous) << e_series_name(series);
    previous = c.score_db;
  }
  EXPECT_LT(previous, 0.02L);  // E192: attenuation and both matches together within 0.02 dB
}

// The textbook minimum-loss pad from 75 to 50 ohms (43.30 and 86.60 ohms) is an L network: the
// wire and the open shunt stay, the other two take the nearest E96 values 43.2 and 86.6, which
// keep both ports matched; 41.2 and 82.5 would meet the attenuation as closely but leave
// 35 dB of return loss.
TEST(Search, MinimumLossPadKeepsItsWireAndOpenShunt) {
  const Real loss = minimum_loss_design_db(Real(75), Real(50));
  for (const Topology t : {Topology::kT, Topology::kPi}) {
    const PadNetwork exact = designed_network(Real(75), Real(50), loss, t);
    const StandardChoice c = choose_standard_values(exact, {ESeries::kE96, loss});
    EXPECT_EQ(c.combinations, 36) << topology_name(t);
    const int fixed = t == Topology::kT ? 1 : 0;  // R2 a wire, RA open
    EXPECT_FALSE(c.values[fixed].has_value());
    EXPECT_EQ(c.network.resistors[fixed], exact.resistors[fixed]);
    const int series = t == Topology::kT ? 0 : 2, shunt = t == Topology::kT ? 2 : 1;
    ASSERT_TRUE(c.values[series] && c.values[shunt]);
    EXPECT_EQ(c.values[series]->label(), "43.2") << topology_name(t);
    EXPECT_EQ(c.values[shunt]->label(), "86.6") << topology_name(t);
    const PortResistances ports = port_resistances(c.network);
    EXPECT_GT(return_loss_db(ports.input, 75), 45.0L);
    EXPECT_GT(return_loss_db(ports.output, 50), 45.0L);
  }
}

TEST(ToleranceCorners, BoundTheMonteCarloAndWidenWithTheTolerance) {
  const PadNetwork pad = designed({50, 50, 10, Topology::kT});
  const CornerSpread one = tolerance_corners(pad, 0.01L);
  const CornerSpread five = tolerance_corners(pad, 0.05L);
  EXPECT_LT(one.attenuation_db.low, 10.0L);
  EXPECT_GT(one.attenuation_db.high, 10.0L);
  EXPECT_LT(five.attenuation_db.low, one.attenuation_db.low);
  EXPECT_GT(five.attenuation_db.high, one.attenuation_db.high);
  EXPECT_LT(five.return_loss_in_db.low, one.return_loss_in_db.low);

  const MonteCarloSpread mc = monte_carlo(pad, {0.01L, 5000, 3});
  for (int k = 0; k < 5; ++k) {
    EXPECT_GE(mc.attenuation_db[k], one.attenuation_db.low);
    EXPECT_LE(mc.attenuation_db[k], one.attenuation_db.high);
    EXPECT_GE(mc.return_loss_in_db[k], one.return_loss_in_db.low);
    EXPECT_GE(mc.return_loss_out_db[k], one.return_loss_out_db.low);
  }
  // The median of a symmetric spread lies near the nominal attenuation.
  EXPECT_NEAR(static_cast<double>(mc.attenuation_db[2]), 10.0, 0.01);
}

TEST(MonteCarlo, TheSeedFixesTheTrials) {
  const PadNetwork pad = designed({50, 600, 20, Topology::kPi});
  const MonteCarloSpread a = monte_carlo(pad, {0.02L, 1000, 42});
  const MonteCarloSpread b = monte_carlo(pad, {0.02L, 1000, 42});
  const MonteCarloSpread c = monte_carlo(pad, {0.02L, 1000, 43});
  EXPECT_EQ(a.attenuation_db, b.attenuation_db);
  EXPECT_EQ(a.return_loss_in_db, b.return_loss_in_db);
  EXPECT_NE(a.attenuation_db, c.attenuation_db);
  const MonteCarloSpread single = monte_carlo(pad, {0.02L, 1, 42});
  EXPECT_EQ(single.attenuation_db[0], single.attenuation_db[4]);
}

TEST(Percentiles, NearestRank) {
  std::vector<Extended> ten{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(reported_percentiles(ten), (std::array<Extended, 5>{1, 1, 5, 10, 10}));
  std::vector<Extended> hundred;
  for (int i = 100; i >= 1; --i)
    hundred.push_back(i);
  EXPECT_EQ(reported_percentiles(hundred), (std::array<Extended, 5>{1, 5, 50, 95, 99}));
  std::vector<Extended> one{7};
  EXPECT_EQ(reported_percentiles(one), (std::array<Extended, 5>{7, 7, 7, 7, 7}));
}

}  // namespace
}  // namespace padtool
