// The leak round a section through its switches' open contacts: the ripple it can cause, and a
// section's step at a frequency lying within it.
#include <gtest/gtest.h>

#include <cmath>

#include "padtool/pads/topology_table.hpp"
#include "padtool/steps/step_design.hpp"
#include "padtool/steps/step_leakage.hpp"
#include "padtool/steps/step_states.hpp"

namespace padtool {
namespace {

struct RippleCase {
  double margin_db;
  double rise_db;
  std::optional<double> fall_db;
};

class LeakageRippleAt : public testing::TestWithParam<RippleCase> {};

TEST_P(LeakageRippleAt, FollowsTheSumAndDifferenceOfTheTwoPaths) {
  const LeakageRipple ripple = leakage_ripple(GetParam().margin_db);
  EXPECT_NEAR(ripple.rise_db, GetParam().rise_db, 1e-4);
  ASSERT_EQ(ripple.fall_db.has_value(), GetParam().fall_db.has_value());
  if (ripple.fall_db) {
    EXPECT_NEAR(*ripple.fall_db, *GetParam().fall_db, 1e-4);
  }
}

// 20 log10(1 +- 0.1), 20 log10(1 +- 0.01), 20 log10(1 +- 1/2); a leak as strong as the signal
// can cancel it.
INSTANTIATE_TEST_SUITE_P(SpotValues, LeakageRippleAt,
                         testing::Values(RippleCase{20.0, 0.8279, -0.9151},
                                         RippleCase{40.0, 0.0864, -0.0873},
                                         RippleCase{6.0206, 3.5218, -6.0206},
                                         RippleCase{0.0, 6.0206, std::nullopt}));

TEST(LeakageWarnings, NameTheSectionsWithin20dBOfTheIsolationAndBoundTheirStep) {
  // 0.5 pF across each open contact at 1 GHz: two in series are -j636.6 ohms, an isolation of
  // 20 log10 |1 - j6.366| = 16.18 dB. The 10 dB section is within 20 dB of it, the 1 dB not.
  StepPlan plan;
  plan.bits_db = {1.0, 10.0};
  plan.topologies.assign(2, find_topology("pi"));
  plan.switches.off_farad = 0.5e-12;
  const double hz = 1e9;
  EXPECT_NEAR(switch_isolation_db(plan.switches.off_farad, hz, 50.0), 16.1835, 1e-3);
  const std::vector<StepSection> sections = *design_steps(plan);
  const std::vector<LeakageWarning> warnings = leakage_warnings(sections, plan, hz);
  ASSERT_EQ(warnings.size(), 2U);  // 16.18 - 1 = 15.2 dB is within 20 dB too
  EXPECT_EQ(warnings[1].section, 1U);
  const LeakageRipple ripple = warnings[1].ripple;
  // The 10 dB section's own step at 1 GHz lies within the ripple the leak allows.
  const StatesAt at = states_at(sections, plan, hz);
  const double step = at.states[2].attenuation_db;
  EXPECT_LE(step, 10.0 - *ripple.fall_db);
  EXPECT_GE(step, 10.0 - ripple.rise_db);
  EXPECT_GT(std::abs(step - 10.0), 0.1);  // and it does move
}

}  // namespace
}  // namespace padtool
