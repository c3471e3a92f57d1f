// What a job builds: the attenuations of a sweep, the pads of each step, and what a design that
// cannot be built as it stands leaves out and notes.
#include <gtest/gtest.h>

#include "padtool/engine/build_report.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/request/design_losses.hpp"

namespace padtool {
namespace {

TEST(SweepLosses, StepsUpToTheEndAndStayWithinTheDesignableRange) {
  const std::vector<Real> losses = sweep_losses({17, 20, 0.5_ext});
  ASSERT_EQ(losses.size(), 7u);
  EXPECT_EQ(losses.front(), Real(17));
  EXPECT_EQ(losses.back(), Real(20));
  // 0.1 + 3 * 0.3 lands a hair beyond 1.0 and still counts.
  EXPECT_EQ(sweep_losses({0.1_ext, 1.0_ext, 0.3_ext}).size(), 4u);
  // The first step rounds below 0.001 dB as a stored real: held at the lower limit.
  EXPECT_EQ(sweep_losses({0.0009999_ext, 0.002_ext, 0.001_ext}).front(), Real(0.001_ext));
}

DesignJob design(Extended rs, Extended rl, LossRequest loss) {
  DesignJob job;
  job.source = Real(rs);
  job.load = Real(rl);
  job.loss = loss;
  job.losses = design_losses(loss, job.source, job.load);
  job.topologies = {find_topology("t"), find_topology("pi")};
  job.series = ESeries::kE24;
  job.options.power_watts = 1.0_ext;
  job.options.tolerance = 0.01_ext;
  job.options.trials = 100;
  return job;
}

// Below the minimum loss a resistor is negative: the pad keeps its exact figures and a note,
// and nothing is built from it.
TEST(BuildReport, APadWithANegativeResistorIsNotBuilt) {
  const Report report = build_report(design(50, 600, FixedLoss{10}));
  ASSERT_EQ(report.steps.size(), 1u);
  for (const PadReport& pad : report.steps.front().pads) {
    EXPECT_FALSE(pad.buildable()) << pad.exact.topology->name;
    EXPECT_FALSE(pad.standard || pad.power || pad.corners || pad.monte_carlo);
    ASSERT_EQ(pad.notes.size(), 1u);
    EXPECT_NE(pad.notes.front().find("is negative: 10.000 dB lies below the minimum loss of "
                                     "16.626 dB"),
              std::string::npos)
        << pad.notes.front();
  }
}

// The minimum-loss pad is an L network: the T pad's vanishing series arm is a wire, the Pi
// pad's shunt at the design limit is open; both are noted and labelled, and the rest is built.
TEST(BuildReport, TheMinimumLossPadIsBuiltAsAnLNetwork) {
  const Report report = build_report(design(75, 50, MinimumLoss{}));
  EXPECT_TRUE(report.minimum_loss);
  const auto& pads = report.steps.front().pads;
  ASSERT_EQ(pads.size(), 2u);
  EXPECT_EQ(pads[0].conditions[1], ResistorCondition::kVanishing);
  EXPECT_EQ(built_label(pads[0], 1), "wire");
  EXPECT_EQ(pads[1].conditions[0], ResistorCondition::kAtShuntLimit);
  EXPECT_EQ(built_label(pads[1], 0), "open");
  EXPECT_NE(pads[1].notes.front().find("RA stands at the 9999999999.98-ohm limit"),
            std::string::npos)
      << pads[1].notes.front();
  for (const PadReport& pad : pads) {
    ASSERT_EQ(pad.notes.size(), 1u);
    EXPECT_TRUE(pad.standard && pad.power && pad.corners && pad.monte_carlo);
  }
}

// Values given to analyse are taken as built, however small.
TEST(BuildReport, AnalyseTakesTheGivenValuesAsBuilt) {
  AnalyseJob job;
  job.network = {find_topology("t"),
                 Real(1),
                 Real(1e12_ext),
                 {Real(1e12_ext), Real(1e12_ext), Real(0.00001_ext)}};
  const Report report = build_report(job);
  EXPECT_EQ(report.kind, ReportKind::kAnalyse);
  const PadReport& pad = report.steps.front().pads.front();
  EXPECT_TRUE(pad.notes.empty());
  EXPECT_TRUE(pad.buildable());
  EXPECT_EQ(report.steps.front().loss_db, pad.exact_figures.attenuation_db);
}

}  // namespace
}  // namespace padtool
