// T-pad design: the worked examples as the results display shows them, and the edge cases around
// the minimum loss.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/pad_design.hpp"
#include "numeric/number_echo.hpp"
#include "state/design_state.hpp"
#include "support/quoted_value.hpp"

namespace padcalc {
namespace {

using testing::field;
using testing::MatchesQuoted;

// Starts from an empty state with only source, load and attenuation set, so every figure the tests
// read afterwards (R1, R2, R3, THETA, DBMINLOSS, DBMISMATCH) comes from this one COMPUTETRESISTORS
// pass.
DESIGNSTATE t_pad(Extended RS, Extended RL, Extended DB1) {
  DESIGNSTATE s;
  s.RS = RS;
  s.RL = RL;
  s.DB1 = DB1;
  COMPUTETRESISTORS(s);
  return s;
}

// The minimum-loss command: DB1 takes DBMINLOSS, then the pad is designed again.
DESIGNSTATE t_pad_at_minimum_loss(Extended RS, Extended RL) {
  // The 10 dB pass only supplies DBMINLOSS, which TheLossFiguresDependOnlyOnSourceAndLoad shows
  // does not depend on DB1; the second pass then designs the pad at that attenuation.
  DESIGNSTATE s = t_pad(RS, RL, 10.0_ext);
  s.DB1 = s.DBMINLOSS;
  COMPUTETRESISTORS(s);
  return s;
}

// Resistors are formatted 12 columns wide with 2 decimals and losses 7 wide with 3, the widths the
// expected texts are padded to with field(), so a test compares exactly what the results display
// shows.
std::string resistor(Real R) {
  return format_real(R, 12, 2);
}
std::string loss(Real dB) {
  return format_real(dB, 7, 3);
}

// The expected values are texts as displayed, not numbers, so a sign or a rounding to "0.00" is
// part of what is checked.
struct TExample {
  Extended RS, RL, DB1;
  const char *R1, *R2, *R3, *DBMINLOSS, *DBMISMATCH;
};

class TPadExample : public ::testing::TestWithParam<TExample> {};

TEST_P(TPadExample, ShowsTheWorkedValues) {
  const TExample& c = GetParam();
  const DESIGNSTATE s = t_pad(c.RS, c.RL, c.DB1);
  EXPECT_EQ(resistor(s.R1), field(c.R1, 12));
  EXPECT_EQ(resistor(s.R2), field(c.R2, 12));
  EXPECT_EQ(resistor(s.R3), field(c.R3, 12));
  EXPECT_EQ(loss(s.DBMINLOSS), field(c.DBMINLOSS, 7));
  EXPECT_EQ(loss(s.DBMISMATCH), field(c.DBMISMATCH, 7));
}

// Rows three and four mirror each other with R1 and R2 exchanged. At 10 dB, below the 16.626 dB
// minimum loss of 50 and 600 ohms, the source-side arm is negative (-60.61). At 80 dB the shunt
// shrinks to 0.01, and at 0.001 dB the series arms round to 0.00 while the shunt grows to
// 434294.48.
INSTANTIATE_TEST_SUITE_P(
    Table, TPadExample,
    ::testing::Values(TExample{50, 50, 10, "25.97", "25.97", "35.14", "0.000", "0.000"},
                      TExample{50, 600, 20, "16.02", "577.13", "34.99", "16.626", "5.466"},
                      TExample{50, 600, 10, "-60.61", "611.62", "121.72", "16.626", "5.466"},
                      TExample{600, 50, 10, "611.62", "-60.61", "121.72", "16.626", "5.466"},
                      TExample{50, 50, 80, "49.99", "49.99", "0.01", "0.000", "0.000"},
                      TExample{50, 50, Real(0.001_ext), "0.00", "0.00", "434294.48", "0.000",
                               "0.000"}));

// THETA is DB1 times ln 10 / 20 in both cases tested: 10 dB gives 1.151292546, and 16.626 dB gives
// 1.914084236.
TEST(TPadDesign, MatchedTenDecibelPadToTenDigits) {
  const DESIGNSTATE s = t_pad(50, 50, 10);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R1, "25.97469266");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R2, "25.97469266");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R3, "35.13641845");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.THETA, "1.151292546");
}

// The series arms of a 0.001 dB pad are only a few thousandths of an ohm, so just two significant
// digits are quoted; with equal source and load both arms must be bit for bit the same.
TEST(TPadDesign, AtTheLowestAttenuationTheSeriesArmsCarryFewDigits) {
  const DESIGNSTATE s = t_pad(50, 50, Real(0.001_ext));
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R1, "0.0029");
  EXPECT_EQ(static_cast<Extended>(s.R1), static_cast<Extended>(s.R2));
}

TEST(TPadDesign, AtTheMinimumLossTheSmallerSideArmIsAResidueShownWithItsSign) {
  struct Case {
    Extended RS, RL;
  };
  for (const Case c : {Case{50, 600}, Case{600, 50}}) {
    const DESIGNSTATE s = t_pad_at_minimum_loss(c.RS, c.RL);
    const bool source_smaller = c.RS < c.RL;
    // The residue is on whichever side has the smaller resistance: R1 for 50 to 600 ohms, R2 for
    // 600 to 50.
    const Real residue = source_smaller ? s.R1 : s.R2;
    const Real remaining = source_smaller ? s.R2 : s.R1;
    EXPECT_PRED_FORMAT2(MatchesQuoted, s.DB1, "16.626");
    EXPECT_PRED_FORMAT2(MatchesQuoted, s.THETA, "1.914084236");
    EXPECT_LT(fabs(residue), 1e-8_ext) << "a rounding residue, about 1e-10 ohm";
    // The residue's sign is not fixed, so the expected text follows it: a negative residue must
    // keep its minus sign when rounded to "-0.00".
    EXPECT_EQ(resistor(residue), field(residue < 0 ? "-0.00" : "0.00", 12));
    EXPECT_EQ(resistor(remaining), field("574.46", 12));
    EXPECT_EQ(resistor(s.R3), field("52.22", 12));
  }
}

TEST(TPadDesign, JustBelowTheMinimumLossTheSeriesArmIsSlightlyNegative) {
  // 16.625 dB lies 0.001 dB under the minimum loss, enough to make R1 about -0.003 ohm, which the
  // display rounds to "-0.00" with its sign kept.
  const DESIGNSTATE s = t_pad(50, 600, 16.625_ext);
  EXPECT_LT(static_cast<Extended>(s.R1), 0.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R1, "-0.003");
  EXPECT_EQ(resistor(s.R1), field("-0.00", 12));
  EXPECT_GT(static_cast<Extended>(s.R2), 0.0_ext);
}

TEST(TPadDesign, MinimumLossAboveEightyDecibelsLeavesTheSourceArmNegative) {
  // With 1 ohm against 1e12 ohms the minimum loss is 126.02 dB, so even 80 dB lies below it and
  // only the source-side arm turns negative.
  const DESIGNSTATE s = t_pad(1, 1e12_ext, 80);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.DBMINLOSS, "126.02");
  EXPECT_LT(static_cast<Extended>(s.R1), 0.0_ext);
  EXPECT_GT(static_cast<Extended>(s.R2), 0.0_ext);
  EXPECT_GT(static_cast<Extended>(s.R3), 0.0_ext);
}

TEST(TPadDesign, ExchangingSourceAndLoadExchangesTheSeriesArms) {
  // The attenuations cover both sides of the 16.626 dB minimum loss: 1, 10 and 16.625 below it, 20
  // and 80 above.
  for (const Extended DB1 : {1.0_ext, 10.0_ext, 16.625_ext, 20.0_ext, 80.0_ext}) {
    const DESIGNSTATE a = t_pad(50, 600, DB1);
    const DESIGNSTATE b = t_pad(600, 50, DB1);
    EXPECT_EQ(static_cast<Extended>(a.R1), static_cast<Extended>(b.R2)) << DB1;
    EXPECT_EQ(static_cast<Extended>(a.R2), static_cast<Extended>(b.R1)) << DB1;
    EXPECT_EQ(static_cast<Extended>(a.R3), static_cast<Extended>(b.R3)) << DB1;
    // sqrt(12) and 1 / sqrt(1/12) may differ in their last bit; the losses shown do not.
    EXPECT_NEAR(a.DBMINLOSS, b.DBMINLOSS, 1e-10_ext) << DB1;
    EXPECT_NEAR(a.DBMISMATCH, b.DBMISMATCH, 1e-10_ext) << DB1;
    EXPECT_EQ(loss(a.DBMINLOSS), loss(b.DBMINLOSS));
    EXPECT_EQ(loss(a.DBMISMATCH), loss(b.DBMISMATCH));
  }
}

TEST(TPadDesign, EqualSourceAndLoadHaveNoMinimumLossAndNoNegativeArm) {
  for (const Extended R : {1.0_ext, 50.0_ext, 75.0_ext, 1e6_ext}) {
    // 0.001 dB is rounded through Real first, so the value matches the one the example table
    // passes.
    for (const Extended DB1 : {Extended(Real(0.001_ext)), 0.03_ext, 3.0_ext, 10.0_ext, 80.0_ext}) {
      const DESIGNSTATE s = t_pad(R, R, DB1);
      EXPECT_EQ(static_cast<Extended>(s.DBMINLOSS), 0.0_ext);
      EXPECT_LT(fabs(s.DBMISMATCH), 1e-9_ext);
      EXPECT_EQ(static_cast<Extended>(s.R1), static_cast<Extended>(s.R2));
      EXPECT_GE(static_cast<Extended>(s.R1), 0.0_ext) << R << " ohms, " << DB1 << " dB";
    }
  }
}

// Designs at 3 and 60 dB must give bit-identical loss figures.
TEST(TPadDesign, TheLossFiguresDependOnlyOnSourceAndLoad) {
  const DESIGNSTATE a = t_pad(50, 600, 3);
  const DESIGNSTATE b = t_pad(50, 600, 60);
  EXPECT_EQ(static_cast<Extended>(a.DBMINLOSS), static_cast<Extended>(b.DBMINLOSS));
  EXPECT_EQ(static_cast<Extended>(a.DBMISMATCH), static_cast<Extended>(b.DBMISMATCH));
}

}  // namespace
}  // namespace padcalc
