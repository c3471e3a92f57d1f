// Every state of a step attenuator: exact with ideal switches, and within a hundredth of a dB
// of its nominal step once the design takes the switches' on-resistance in, where the design
// for the line alone misses by a tenth of a dB or more.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "padtool/pads/topology_table.hpp"
#include "padtool/steps/step_design.hpp"
#include "padtool/steps/step_report.hpp"

namespace padtool {
namespace {

StepPlan plan_of(std::string_view pad, std::vector<double> bits, double ron, bool compensate) {
  StepPlan plan;
  plan.topologies.assign(bits.size(), find_topology(pad));
  plan.bits_db = std::move(bits);
  plan.switches.on_ohms = ron;
  plan.compensate = compensate;
  return plan;
}

double worst_error(const StepPlan& plan) {
  const Checked<std::vector<StepSection>> sections = design_steps(plan);
  EXPECT_TRUE(sections) << (sections ? "" : sections.reason());
  return std::abs(summarize(states_at(*sections, plan, 0.0)).worst_error_db);
}

struct IdealCase {
  std::string_view pad;
  std::vector<double> bits;
};

class IdealSwitches : public testing::TestWithParam<IdealCase> {};

TEST_P(IdealSwitches, EveryStateIsTheSumOfItsSections) {
  const StepPlan plan = plan_of(GetParam().pad, GetParam().bits, 0.0, true);
  const Checked<std::vector<StepSection>> sections = design_steps(plan);
  ASSERT_TRUE(sections);
  const StatesAt at = states_at(*sections, plan, 0.0);
  ASSERT_EQ(at.states.size(), std::size_t{1} << GetParam().bits.size());
  for (const StateFigures& state : at.states) {
    double sum = 0.0;
    for (std::size_t i = 0; i < GetParam().bits.size(); ++i)
      if (state.code >> i & 1U)
        sum += GetParam().bits[i];
    EXPECT_NEAR(state.attenuation_db, sum, 1e-9) << "code " << state.code;
    EXPECT_NEAR(state.phase_deg, 0.0, 1e-9) << "code " << state.code;
    EXPECT_GT(state.return_loss_in_db, 100.0) << "code " << state.code;
  }
  EXPECT_NEAR(at.reference_loss_db, 0.0, 1e-9);
  EXPECT_TRUE(summarize(at).monotonic);
}

INSTANTIATE_TEST_SUITE_P(
    TAndPi, IdealSwitches,
    testing::Values(IdealCase{"t", {0.5, 1, 2, 4, 8, 16}}, IdealCase{"pi", {0.5, 1, 2, 4, 8, 16}},
                    IdealCase{"t", {16, 8, 4, 2, 1, 0.5, 0.25, 10, 20, 3, 6, 30}},
                    IdealCase{"pi", {1, 2, 4, 8, 16, 32, 0.1}}));

struct OnResistanceCase {
  std::string_view pad;
  double ron;
};

class OnResistance : public testing::TestWithParam<OnResistanceCase> {};

TEST_P(OnResistance, PrecompensationBringsEveryStateWithinAHundredthOfADecibel) {
  const std::vector<double> bits{0.5, 1, 2, 4, 8, 16};
  const double without = worst_error(plan_of(GetParam().pad, bits, GetParam().ron, false));
  const double with = worst_error(plan_of(GetParam().pad, bits, GetParam().ron, true));
  EXPECT_GE(without, 0.1);
  EXPECT_LE(without, 0.35);
  EXPECT_LE(with, 0.01);
}

INSTANTIATE_TEST_SUITE_P(TAndPi, OnResistance,
                         testing::Values(OnResistanceCase{"t", 2.0}, OnResistanceCase{"pi", 2.0},
                                         OnResistanceCase{"t", 3.0}, OnResistanceCase{"pi", 3.0}));

TEST(StepReport, TheHottestResistorIsTheFirstSectionsInputArmWithAllSectionsIn) {
  // With every section matched, the first section in takes the whole input power: its series
  // input arm (T) or its input shunt (Pi) runs hottest. A 20 dB T in 50 ohms: R1 = 40.909 ohms
  // carries the 1 W input's current, 1/50 A^2 * 40.909 = 0.818 W.
  const StepPlan plan = plan_of("t", {20, 1}, 0.0, true);
  const StepReport report = step_report(*design_steps(plan), plan, {}, 1.0);
  EXPECT_EQ(report.hottest.section, 0U);
  EXPECT_EQ(report.hottest.part, "R1");
  EXPECT_EQ(report.hottest.code & 1U, 1U);
  EXPECT_NEAR(report.hottest.watts, 40.909090909 / 50.0, 1e-6);
}

}  // namespace
}  // namespace padtool
