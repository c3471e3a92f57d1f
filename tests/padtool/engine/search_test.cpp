// The standard value search on designed pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/request/design_losses.hpp"

namespace padtool {
namespace {

struct Design {
  Extended source, load, db;
  const char* topology;
};

PadNetwork designed(const Design& d) {
  return designed_network(*find_topology(d.topology), Real(d.source), Real(d.load), Real(d.db));
}

// The score the search minimises, recomputed from its parts for a given set of values.
Extended score(const PadNetwork& pad, Extended wanted_db,
               Preference prefer = Preference::kBalanced) {
  const Extended reflections = port_match(port_resistance(pad, 0), pad.source).reflection +
                               port_match(port_resistance(pad, 1), pad.load).reflection;
  return preference_score(preference_rule(prefer), attenuation_db(pad) - wanted_db, reflections);
}

// Each resistor rounded on its own to the nearest standard value (by ratio).
PadNetwork rounded_one_by_one(const PadNetwork& exact, ESeries series) {
  PadNetwork out = exact;
  for (std::size_t i = 0; i < exact.resistors.size(); ++i) {
    const auto v = neighbouring_values(series, exact.resistors[i], 1);
    const Extended r = exact.resistors[i];
    out.resistors[i] = (r / v[0].ohms() < v[1].ohms() / r) ? v[0].ohms() : v[1].ohms();
  }
  return out;
}

class Search : public ::testing::TestWithParam<std::tuple<Design, ESeries>> {};

// Searching all three resistors together never does worse than rounding each on its own, and
// the values it returns are standard values, analysed as the calculator analyses them. Between
// equal terminations the balanced search keeps the pad symmetric: 6 x 6 combinations.
TEST_P(Search, BeatsRoundingEachResistorOnItsOwn) {
  const auto& [d, series] = GetParam();
  const PadNetwork exact = designed(d);
  const SearchGoal goal{.series = series, .attenuation_db = Real(d.db)};
  const StandardChoice choice = choose_standard_values(exact, goal);
  EXPECT_EQ(choice.combinations, d.source == d.load ? 36 : 216);
  ASSERT_EQ(choice.values.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(choice.values[i].has_value());
    EXPECT_EQ(choice.values[i]->parts(), 1);
    EXPECT_EQ(choice.network.resistors[i], Real(choice.values[i]->ohms()));
    const auto near = neighbouring_values(series, exact.resistors[i], kNeighboursPerSide);
    EXPECT_NE(std::find(near.begin(), near.end(), choice.values[i]->first), near.end()) << i;
  }
  EXPECT_NEAR(static_cast<double>(choice.score_db),
              static_cast<double>(score(choice.network, goal.attenuation_db)), 1e-12);
  const Extended naive = score(rounded_one_by_one(exact, series), goal.attenuation_db);
  EXPECT_LE(choice.score_db, naive) << e_series_name(series);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, Search,
    ::testing::Combine(::testing::Values(Design{50, 50, 10, "t"}, Design{50, 50, 10, "pi"},
                                         Design{50, 600, 20, "t"}, Design{600, 50, 20, "pi"},
                                         Design{75, 50, 6, "t"}, Design{50, 50, 40, "pi"}),
                       ::testing::Values(ESeries::kE6, ESeries::kE24, ESeries::kE96,
                                         ESeries::kE192)));

TEST(Search, FinerSeriesComeCloser) {
  const PadNetwork exact = designed({50, 600, 20, "t"});
  Extended previous = 1e9_ext;
  for (const ESeries series : {ESeries::kE6, ESeries::kE24, ESeries::kE96, ESeries::kE192}) {
    const StandardChoice c =
        choose_standard_values(exact, {.series = series, .attenuation_db = 20.0_ext});
    EXPECT_LE(c.score_db, previous) << e_series_name(series);
    previous = c.score_db;
  }
  EXPECT_LT(previous, 0.02_ext);  // E192: attenuation and both matches together within 0.02 dB
}

// The textbook minimum-loss pad from 75 to 50 ohms (43.30 and 86.60 ohms) is an L network: the
// wire and the open shunt stay, the other two take the nearest E96 values 43.2 and 86.6, which
// keep both ports matched; 41.2 and 82.5 would meet the attenuation as closely but leave
// 35 dB of return loss.
TEST(Search, MinimumLossPadKeepsItsWireAndOpenShunt) {
  const Real loss = minimum_loss_design_db(Real(75), Real(50));
  struct Case {
    const char* topology;
    std::size_t fixed, series, shunt;  // R2 a wire; RA open
  };
  for (const Case& c : {Case{"t", 1, 0, 2}, Case{"pi", 0, 2, 1}}) {
    const PadNetwork exact = designed_network(*find_topology(c.topology), Real(75), Real(50), loss);
    const StandardChoice s =
        choose_standard_values(exact, {.series = ESeries::kE96, .attenuation_db = loss});
    EXPECT_EQ(s.combinations, 36) << c.topology;
    EXPECT_FALSE(s.values[c.fixed].has_value());
    EXPECT_EQ(s.network.resistors[c.fixed], exact.resistors[c.fixed]);
    ASSERT_TRUE(s.values[c.series] && s.values[c.shunt]);
    EXPECT_EQ(s.values[c.series]->label(), "43.2") << c.topology;
    EXPECT_EQ(s.values[c.shunt]->label(), "86.6") << c.topology;
    EXPECT_GT(return_loss_db(port_resistance(s.network, 0), 75), 45.0_ext);
    EXPECT_GT(return_loss_db(port_resistance(s.network, 1), 50), 45.0_ext);
  }
}

std::string labels(const StandardChoice& c) {
  std::string text;
  for (const auto& leg : c.values)
    text.append(text.empty() ? "" : "/").append(leg ? leg->label() : std::string("-"));
  return text;
}

Extended worst_return_loss(const PadNetwork& pad) {
  return std::min(return_loss_db(port_resistance(pad, 0), pad.source),
                  return_loss_db(port_resistance(pad, 1), pad.load));
}

// The 50-ohm 10 dB T pad in E24 under each preference: balanced keeps it symmetric and takes
// 36 dB of return loss for 0.067 dB; loss meets the attenuation; match the ports.
TEST(Preference, TheTenDecibelTeeInE24) {
  const PadNetwork exact = designed({50, 50, 10, "t"});
  const struct {
    Preference prefer;
    const char* values;
  } cases[] = {{Preference::kBalanced, "27/27/36"},
               {Preference::kLoss, "24/20/30"},
               {Preference::kMatch, "27/27/33"}};
  for (const auto& c : cases) {
    const StandardChoice s = choose_standard_values(
        exact, {.series = ESeries::kE24, .attenuation_db = 10.0_ext, .prefer = c.prefer});
    EXPECT_EQ(labels(s), c.values) << preference_rule(c.prefer).name;
  }
  const StandardChoice balanced =
      choose_standard_values(exact, {.series = ESeries::kE24, .attenuation_db = 10.0_ext});
  EXPECT_GT(worst_return_loss(balanced.network), 36.4_ext);
  EXPECT_LT(fabs(attenuation_db(balanced.network) - 10.0_ext), 0.068_ext);
}

// Over a table of pads and series: loss never misses the attenuation by more than another
// preference; match never reflects more than loss, nor than balanced where both search the
// same sets (unequal terminations); balanced keeps a pad between equal terminations
// symmetric, its ports alike.
class Preferences : public ::testing::TestWithParam<std::tuple<Design, ESeries>> {};

TEST_P(Preferences, EachWinsOnItsOwnFigure) {
  const auto& [d, series] = GetParam();
  const PadNetwork exact = designed(d);
  auto choose = [&](Preference p) {
    return choose_standard_values(exact,
                                  {.series = series, .attenuation_db = Real(d.db), .prefer = p})
        .network;
  };
  const PadNetwork loss = choose(Preference::kLoss), balanced = choose(Preference::kBalanced),
                   match = choose(Preference::kMatch);
  const auto error = [&](const PadNetwork& n) { return padcalc::fabs(attenuation_db(n) - d.db); };
  EXPECT_LE(error(loss), error(balanced));
  EXPECT_LE(error(loss), error(match));
  const auto reflections = [&](const PadNetwork& n) {
    return port_match(port_resistance(n, 0), d.source).reflection +
           port_match(port_resistance(n, 1), d.load).reflection;
  };
  EXPECT_LE(reflections(match), reflections(loss));
  if (d.source != d.load) {
    EXPECT_LE(reflections(match), reflections(balanced));
  } else {
    EXPECT_EQ(return_loss_db(port_resistance(balanced, 0), d.source),
              return_loss_db(port_resistance(balanced, 1), d.load));
    const std::size_t mirror[2] = {0, 1};  // R1 and R2, RA and RB
    EXPECT_EQ(balanced.resistors[mirror[0]], balanced.resistors[mirror[1]]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pads, Preferences,
    ::testing::Combine(::testing::Values(Design{50, 50, 10, "t"}, Design{50, 50, 10, "pi"},
                                         Design{50, 50, 3, "t"}, Design{75, 75, 20, "pi"},
                                         Design{50, 600, 20, "t"}, Design{75, 50, 6, "pi"}),
                       ::testing::Values(ESeries::kE6, ESeries::kE12, ESeries::kE24,
                                         ESeries::kE96)));

// A lowest return loss is a hard limit: the search gives up attenuation to keep it, and says
// when no set of the series can.
TEST(Preference, LowestReturnLossIsAHardLimit) {
  const PadNetwork exact = designed({50, 50, 10, "t"});
  const StandardChoice kept = choose_standard_values(
      exact, {.series = ESeries::kE24, .attenuation_db = 10.0_ext, .min_return_loss_db = 40.0_ext});
  EXPECT_TRUE(kept.meets_return_loss);
  EXPECT_GE(worst_return_loss(kept.network), 40.0_ext);
  const StandardChoice beyond = choose_standard_values(
      exact, {.series = ESeries::kE6, .attenuation_db = 10.0_ext, .min_return_loss_db = 99.0_ext});
  EXPECT_FALSE(beyond.meets_return_loss);
  EXPECT_LT(beyond.worst_return_loss_db, 99.0_ext);
}

// The search's shortcut leaves a set only where its whole judgement loses: to the best so far,
// or surely to a set already judged. Every set of the neighbouring values, against every other
// set as either rival, for each preference and with a return-loss limit that some sets miss.
TEST(DcJudge, LeavesOnlySetsThatLose) {
  struct Case {
    Design design;
    SearchGoal goal;
  };
  const Case cases[] = {
      {{50, 75, 10, "t"}, {.series = ESeries::kE24, .attenuation_db = 10.0_ext}},
      {{50, 75, 10, "pi"},
       {.series = ESeries::kE12, .attenuation_db = 10.0_ext, .prefer = Preference::kMatch}},
      {{50, 50, 6, "pi"},
       {.series = ESeries::kE6, .attenuation_db = 6.0_ext, .prefer = Preference::kLoss}},
      {{50, 50, 20, "t"},
       {.series = ESeries::kE24, .attenuation_db = 20.0_ext, .min_return_loss_db = 30.0_ext}},
  };
  for (const Case& c : cases) {
    const PadNetwork exact = designed(c.design);
    const DcJudge judge(exact, c.goal);
    std::vector<std::vector<StandardValue>> values;
    for (const Real r : exact.resistors)
      values.push_back(neighbouring_values(c.goal.series, r, 2));
    std::vector<PadNetwork> sets;
    std::vector<Judgement> whole;
    for (const StandardValue& a : values[0])
      for (const StandardValue& b : values[1])
        for (const StandardValue& d : values[2]) {
          PadNetwork set = exact;
          set.resistors = {Real(a.ohms()), Real(b.ohms()), Real(d.ohms())};
          sets.push_back(set);
          whole.push_back(judge(set, 3));
        }
    // Every rival: no best yet or any set as the best so far, beside no set or any set as the
    // one already judged.
    std::vector<const Judgement*> rivals = {nullptr};
    for (const Judgement& j : whole)
      rivals.push_back(&j);
    for (const Judgement* best : rivals)
      for (const Judgement* known : rivals)
        for (std::size_t k = 0; k < sets.size(); ++k) {
          const std::optional<Judgement> j = judge.beating(sets[k], 3, best, known);
          const bool wins = !best || whole[k].better_than(*best);
          const bool loses_to_known = known && known->better_than(whole[k]);
          if (j) {
            EXPECT_TRUE(wins) << c.design.topology << " set " << k;
            EXPECT_EQ(j->score_db, whole[k].score_db);
            EXPECT_EQ(j->worst_return_loss_db, whole[k].worst_return_loss_db);
            EXPECT_EQ(j->within_limits, whole[k].within_limits);
          } else {
            EXPECT_TRUE(!wins || loses_to_known) << c.design.topology << " set " << k;
          }
        }
  }
}

}  // namespace
}  // namespace padtool
