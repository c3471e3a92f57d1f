// Legs of two standard parts, the combination search and the two-part search for whole pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/parts/combination_search.hpp"
#include "padtool/parts/legs.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/request/design_losses.hpp"

namespace padtool {
namespace {

TEST(Leg, LabelsAndValues) {
  const Leg single{{47, 0}, std::nullopt, LegJoin::kSingle};
  const Leg series{{22, 0}, StandardValue{39, -1}, LegJoin::kSeries};
  const Leg parallel{{56, 0}, StandardValue{27, 1}, LegJoin::kParallel};
  const Leg kilohms{{100, 1}, StandardValue{475, -1}, LegJoin::kSeries};
  EXPECT_EQ(single.label(), "47");
  EXPECT_EQ(series.label(), "22 + 3.9");
  EXPECT_EQ(parallel.label(), "56 || 270");
  EXPECT_EQ(kilohms.label(), "1.00k + 47.5");
  EXPECT_EQ(single.ohms(), 47.0_ext);
  EXPECT_NEAR(static_cast<double>(series.ohms()), 25.9, 1e-15);
  EXPECT_NEAR(static_cast<double>(parallel.ohms()), 56.0 * 270 / 326, 1e-13);
  EXPECT_EQ(single.parts(), 1);
  EXPECT_EQ(parallel.parts(), 2);
}

// Every pair of the series within kLargestPartRatio of each other, from 1e-8 of the value to 1e8
// times it, tried one by one.
std::pair<Extended, Extended> nearest_by_brute_force(ESeries series, Extended wanted) {
  const int per_decade = static_cast<int>(e_series_decade(series).size());
  std::vector<Extended> all;
  for (const StandardValue& v : neighbouring_values(series, wanted * 1e-8_ext, 16 * per_decade))
    if (v.ohms() >= wanted * 1e-8_ext)
      all.push_back(v.ohms());
  Extended below = 0, above = 1e300_ext;
  auto consider = [&](Extended v) {
    if (v <= wanted)
      below = std::max(below, v);
    else
      above = std::min(above, v);
  };
  for (const Extended a : all) {
    consider(a);
    for (const Extended b : all) {
      if (b <= a && b * kLargestPartRatio >= a) {
        consider(a + b);
        consider(a * b / (a + b));
      }
    }
  }
  return {below, above};
}

// The legs straddle the value, ascending, and the nearest on each side is the nearest any pair
// of parts within kLargestPartRatio can make (for a value off the series: on a standard value
// the part itself is exact, and the pairs above it are not sought); with E24 a leg lies within
// 0.5 % of any value.
TEST(NeighbouringLegs, FindTheNearestPairsOnEachSide) {
  for (const ESeries series : {ESeries::kE6, ESeries::kE24, ESeries::kE96}) {
    for (const Extended wanted :
         {35.1364184_ext, 25.9746927_ext, 1.234_ext, 9.99_ext, 4321.0_ext, 0.0731_ext}) {
      const std::vector<Leg> legs = neighbouring_legs(series, wanted, kLegsPerSide);
      ASSERT_EQ(legs.size(), static_cast<std::size_t>(2 * kLegsPerSide));
      for (std::size_t i = 1; i < legs.size(); ++i)
        EXPECT_LT(legs[i - 1].ohms(), legs[i].ohms());
      for (const Leg& leg : legs) {
        if (leg.second) {
          const Extended a = leg.first.ohms(), b = leg.second->ohms();
          EXPECT_LE(std::max(a, b) / std::min(a, b), kLargestPartRatio) << leg.label();
        }
      }
      const auto [below, above] = nearest_by_brute_force(series, wanted);
      EXPECT_EQ(legs[kLegsPerSide - 1].ohms(), below) << wanted << e_series_name(series);
      EXPECT_EQ(legs[kLegsPerSide].ohms(), above) << wanted << e_series_name(series);
    }
  }
  for (int i = 0; i < 240; ++i) {
    const Extended wanted = padcalc::pow(10.0_ext, i / 240.0_ext) * 10.0_ext;
    const std::vector<Leg> legs = neighbouring_legs(ESeries::kE24, wanted, 1);
    const Extended off = std::min(wanted / legs[0].ohms(), legs[1].ohms() / wanted) - 1.0_ext;
    EXPECT_LT(off, 0.005_ext) << wanted;
  }
}

TEST(NeighbouringLegs, AValueInTheSeriesIsOnePart) {
  const std::vector<Leg> legs = neighbouring_legs(ESeries::kE24, 47.0_ext, kLegsPerSide);
  EXPECT_EQ(legs[kLegsPerSide - 1].label(), "47");
  EXPECT_EQ(legs[kLegsPerSide - 1].parts(), 1);
}

TEST(CombinationSearch, VisitsEveryCombinationAndKeepsTheFirstBest) {
  const std::vector<std::size_t> counts{3, 1, 4};
  std::vector<std::vector<std::size_t>> seen;
  const CombinationPick pick = best_combination(counts, [&](std::span<const std::size_t> at) {
    seen.emplace_back(at.begin(), at.end());
    // Best at (2, 0, 1) and equally at (2, 0, 3) with more parts.
    const Extended score = padcalc::fabs(static_cast<Extended>(at[0]) - 2) +
                           padcalc::fabs(static_cast<Extended>(at[2] % 2) - 1);
    return Judgement{score, 40, at[2] == 3 ? 2 : 1};
  });
  EXPECT_EQ(pick.combinations, 12);
  EXPECT_EQ(seen.size(), 12u);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(pick.chosen, (std::vector<std::size_t>{2, 0, 1}));
  // Ties: the better worse-port return loss first, then fewer parts.
  EXPECT_TRUE((Judgement{1, 30, 3}).better_than({1, 20, 2}));
  EXPECT_TRUE((Judgement{1, 30, 2}).better_than({1, 30, 3}));
  EXPECT_FALSE((Judgement{1, 30, 2}).better_than({1, 30, 2}));
}

struct Design {
  Extended source, load, db;
  const char* topology;
};

PadNetwork designed(const Design& d) {
  return designed_network(*find_topology(d.topology), Real(d.source), Real(d.load), Real(d.db));
}

class LegSearch : public ::testing::TestWithParam<std::tuple<Design, ESeries>> {};

// Two parts a resistor bring any pad far closer than single values: within 0.01 dB and 0.5 %
// of both port resistances already with E12 (the 50-ohm 10 dB T pad in E24 among them), and
// no worse than the single-value search.
TEST_P(LegSearch, LandsCloseAndBeatsSingleValues) {
  const auto& [d, series] = GetParam();
  const PadNetwork exact = designed(d);
  const SearchGoal goal{.series = series, .attenuation_db = Real(d.db), .legs = kMostLegParts};
  const StandardChoice legs = choose_standard_values(exact, goal);
  // Free: not ganged by the topology, nor, between equal terminations, the mirror image of an
  // earlier part (the balanced preference keeps the pad symmetric).
  std::size_t free_parts = 0;
  for (std::size_t i = 0; i < exact.resistors.size(); ++i)
    free_parts +=
        exact.topology->parts[i].same_as == kNotGanged &&
        (d.source != d.load || std::find(exact.resistors.begin(), exact.resistors.begin() + i,
                                         exact.resistors[i]) == exact.resistors.begin() + i);
  EXPECT_EQ(legs.combinations, static_cast<int>(std::pow(2 * kLegsPerSide, free_parts)));
  for (std::size_t i = 0; i < exact.resistors.size(); ++i) {
    ASSERT_TRUE(legs.values[i].has_value());
    EXPECT_EQ(legs.network.resistors[i], Real(legs.values[i]->ohms()));
  }
  EXPECT_NEAR(static_cast<double>(attenuation_db(legs.network)), static_cast<double>(d.db), 0.01);
  EXPECT_NEAR(static_cast<double>(port_resistance(legs.network, 0) / d.source), 1.0, 0.005);
  const Extended output_aim = port_resistance(exact, 1);  // the L's unmatched side: as designed
  EXPECT_NEAR(static_cast<double>(port_resistance(legs.network, 1) / output_aim), 1.0, 0.005);
  EXPECT_LE(
      legs.score_db,
      choose_standard_values(exact, {.series = series, .attenuation_db = Real(d.db)}).score_db);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, LegSearch,
    ::testing::Combine(::testing::Values(Design{50, 50, 10, "t"}, Design{50, 50, 10, "pi"},
                                         Design{50, 600, 20, "t"}, Design{600, 50, 20, "pi"},
                                         Design{75, 50, 6, "t"}, Design{50, 50, 40, "pi"},
                                         Design{50, 50, 10, "bridged-t"}, Design{600, 600, 20, "h"},
                                         Design{600, 150, 20, "o"}, Design{8, 8, 6, "l"}),
                       ::testing::Values(ESeries::kE12, ESeries::kE24, ESeries::kE96)));

// The minimum-loss pad keeps its wire (T) or open shunt (Pi): 8 x 8 combinations.
TEST(LegSearchMinimumLoss, KeepsTheWireAndTheOpenShunt) {
  const Real loss = minimum_loss_design_db(Real(75), Real(50));
  for (const char* key : {"t", "pi"}) {
    const PadNetwork exact = designed_network(*find_topology(key), Real(75), Real(50), loss);
    const StandardChoice c = choose_standard_values(
        exact, {.series = ESeries::kE24, .attenuation_db = loss, .legs = kMostLegParts});
    EXPECT_EQ(c.combinations, 64) << key;
    const std::size_t fixed = std::string(key) == "t" ? 1 : 0;
    EXPECT_FALSE(c.values[fixed].has_value());
    EXPECT_EQ(c.network.resistors[fixed], exact.resistors[fixed]);
  }
}

// Ganged parts take one value: the halves of a balanced pad, every arm of a splitter. The
// sixteen-way splitter is one search over the arm's candidates, not 17 nested ones. Between
// equal terminations the balanced preference gangs the mirror images too: the H pad's four
// series arms take one value (36 combinations), where the loss preference lets the input and
// output halves differ (216).
TEST(GangedSearch, HalvesAndArmsTakeOneValue) {
  const PadNetwork h = designed({600, 600, 20, "h"});
  const StandardChoice hc =
      choose_standard_values(h, {.series = ESeries::kE24, .attenuation_db = Real(20)});
  EXPECT_EQ(hc.combinations, 36);
  for (std::size_t i = 1; i < 4; ++i)
    EXPECT_EQ(hc.values[i]->label(), hc.values[0]->label());
  const StandardChoice free = choose_standard_values(
      h, {.series = ESeries::kE24, .attenuation_db = Real(20), .prefer = Preference::kLoss});
  EXPECT_EQ(free.combinations, 216);
  EXPECT_EQ(free.values[0]->label(), free.values[1]->label());
  EXPECT_EQ(free.values[2]->label(), free.values[3]->label());
  const PadNetwork split =
      designed_network(splitter_topology(16), Real(50), Real(50), Real(splitter_loss_db(16)));
  for (const int legs : {1, kMostLegParts}) {
    const StandardChoice sc = choose_standard_values(
        split, {.series = ESeries::kE24, .attenuation_db = splitter_loss_db(16), .legs = legs});
    EXPECT_EQ(sc.combinations, legs == 1 ? 2 * kNeighboursPerSide : 2 * kLegsPerSide);
    for (const std::optional<Leg>& arm : sc.values)
      EXPECT_EQ(arm->label(), sc.values[0]->label());
  }
  const StandardChoice two = choose_standard_values(
      designed_network(splitter_topology(2), Real(50), Real(50), Real(0)),
      {.series = ESeries::kE24, .attenuation_db = splitter_loss_db(2), .legs = kMostLegParts});
  EXPECT_EQ(two.values[0]->label(), "20 || 100");  // 16.667 ohms exactly
}

}  // namespace
}  // namespace padtool
