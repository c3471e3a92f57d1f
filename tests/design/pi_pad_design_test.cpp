// Pi-pad design: the worked examples as the results display shows them, the shunt limit, and the
// independence of the Pi design from the T design.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"
#include "numeric/number_echo.hpp"
#include "state/design_state.hpp"
#include "support/quoted_value.hpp"

namespace padcalc {
namespace {

using testing::field;
using testing::MatchesQuoted;

// Only the source, load and attenuation are set and only the Pi design runs, so the state holds no
// T result.
DESIGNSTATE pi_pad(Extended RS, Extended RL, Extended DB1) {
  DESIGNSTATE s;
  s.RS = RS;
  s.RL = RL;
  s.DB1 = DB1;
  COMPUTEPIRESISTORS(s);
  return s;
}

// The 10 dB pass only fills DBMINLOSS. The second pass designs at exactly that loss, where one
// shunt's arm vanishes and the shunt limit takes over.
DESIGNSTATE pi_pad_at_minimum_loss(Extended RS, Extended RL) {
  DESIGNSTATE s = pi_pad(RS, RL, 10.0_ext);
  s.DB1 = s.DBMINLOSS;
  COMPUTEPIRESISTORS(s);
  return s;
}

// Shunts are formatted 13 wide and the series resistor 12 wide, both with two decimals, and are
// compared with quoted texts of the same width.
std::string shunt(Real R) {
  return format_real(R, 13, 2);
}
std::string series(Real R) {
  return format_real(R, 12, 2);
}

struct PiExample {
  Extended RS, RL, DB1;
  const char *RA, *RB, *RC;
};

class PiPadExample : public ::testing::TestWithParam<PiExample> {};

TEST_P(PiPadExample, ShowsTheWorkedValues) {
  const PiExample& c = GetParam();
  const DESIGNSTATE s = pi_pad(c.RS, c.RL, c.DB1);
  EXPECT_EQ(shunt(s.RA), field(c.RA, 13));
  EXPECT_EQ(shunt(s.RB), field(c.RB, 13));
  EXPECT_EQ(series(s.RC), field(c.RC, 12));
}

INSTANTIATE_TEST_SUITE_P(Table, PiPadExample,
                         ::testing::Values(PiExample{50, 50, 10, "96.25", "96.25", "71.15"},
                                           PiExample{50, 600, 20, "51.98", "1872.76", "857.37"},
                                           PiExample{50, 600, 10, "49.05", "-495.01", "246.48"},
                                           PiExample{600, 50, 10, "-495.01", "49.05", "246.48"},
                                           PiExample{50, 50, 80, "50.01", "50.01", "250000.00"},
                                           PiExample{50, 50, Real(0.001_ext), "868588.96",
                                                     "868588.96", "0.01"},
                                           PiExample{1e6_ext, 1e6_ext, Real(0.001_ext),
                                                     "9999999999.98", "9999999999.98", "115.13"}));

TEST(PiPadDesign, AtTheMinimumLossTheLargerSideShuntTakesTheLimit) {
  const DESIGNSTATE a = pi_pad_at_minimum_loss(50, 600);
  EXPECT_EQ(shunt(a.RA), field("52.22", 13));
  // The replacement is stored as 9999999999.984375, the Real nearest the limit, and is displayed
  // as 9999999999.98.
  EXPECT_EQ(static_cast<Extended>(a.RB), kShuntReplacement);
  EXPECT_EQ(shunt(a.RB), "9999999999.98");
  EXPECT_EQ(series(a.RC), field("574.46", 12));

  // Whatever the sign of the vanishing arm, the replacement is positive.
  const DESIGNSTATE b = pi_pad_at_minimum_loss(600, 50);
  EXPECT_EQ(static_cast<Extended>(b.RA), kShuntReplacement);
  EXPECT_EQ(shunt(b.RB), field("52.22", 13));
  EXPECT_EQ(series(b.RC), field("574.46", 12));
}

// With RB at the limit, the Pi pad is RA across the source side and RC in series. The T pad at the
// same loss must reduce to its R3 shunt and R2 series arm for these to match.
TEST(PiPadDesign, TheMinimumLossPadIsTheLNetworkOfTheTPad) {
  DESIGNSTATE s = pi_pad_at_minimum_loss(50, 600);
  COMPUTETRESISTORS(s);
  EXPECT_NEAR(s.RA, s.R3, s.R3 * 1e-10_ext);
  EXPECT_NEAR(s.RC, s.R2, s.R2 * 1e-10_ext);
}

TEST(PiPadDesign, BelowTheMinimumLossALargeNegativeShuntStaysNegative) {
  const DESIGNSTATE a = pi_pad(50, 600, 16.625_ext);
  // At 16.625 dB, just under the minimum loss, RB is about -9.94 megohms. That is large but inside
  // the limit, so it keeps its negative sign.
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.RB * 1e-6_ext, "-9.94");
  const DESIGNSTATE b = pi_pad(1, 1e12_ext, 80);
  EXPECT_PRED_FORMAT2(MatchesQuoted, b.RB * 1e-9_ext, "-5.03");
  EXPECT_PRED_FORMAT2(MatchesQuoted, b.RC * 1e-9_ext, "5.0");  // never limited
}

TEST(PiPadDesign, ExchangingSourceAndLoadExchangesTheShunts) {
  // 16.625 dB lies just below the 50/600 minimum loss, where one shunt is large and negative.
  for (const Extended DB1 : {1.0_ext, 10.0_ext, 16.625_ext, 20.0_ext, 80.0_ext}) {
    const DESIGNSTATE a = pi_pad(50, 600, DB1);
    const DESIGNSTATE b = pi_pad(600, 50, DB1);
    // The sum of products is added in another order, so the last bits may differ.
    EXPECT_NEAR(a.RA, b.RB, fabs(a.RA) * 1e-11_ext) << DB1;
    EXPECT_NEAR(a.RB, b.RA, fabs(a.RB) * 1e-11_ext) << DB1;
    EXPECT_NEAR(a.RC, b.RC, fabs(a.RC) * 1e-11_ext) << DB1;
  }
}

// Both states start from the same inputs, so equal Pi fields show that COMPUTETRESISTORS writes
// none of them.
TEST(PiPadDesign, AloneOrWithTheTDesignGivesTheSameResults) {
  for (const Extended DB1 : {Extended(Real(0.001_ext)), 10.0_ext, 16.625_ext, 80.0_ext}) {
    const DESIGNSTATE alone = pi_pad(50, 600, DB1);
    DESIGNSTATE both;
    both.RS = 50.0_ext;
    both.RL = 600.0_ext;
    both.DB1 = DB1;
    COMPUTEPIRESISTORS(both);
    COMPUTETRESISTORS(both);
    for (const auto field_of :
         {&DESIGNSTATE::RA, &DESIGNSTATE::RB, &DESIGNSTATE::RC, &DESIGNSTATE::THETA,
          &DESIGNSTATE::DBMINLOSS, &DESIGNSTATE::DBMISMATCH}) {
      EXPECT_EQ(static_cast<Extended>(alone.*field_of), static_cast<Extended>(both.*field_of));
    }
    // And the T design, which runs second in a pass, does not see the Pi design either.
    DESIGNSTATE t_alone = alone;
    // t_alone already holds the Pi results when the T design runs, so equal T results show the T
    // design ignores them.
    COMPUTETRESISTORS(t_alone);
    EXPECT_EQ(static_cast<Extended>(t_alone.R1), static_cast<Extended>(both.R1));
    EXPECT_EQ(static_cast<Extended>(t_alone.R3), static_cast<Extended>(both.R3));
  }
}

// The limit on its own, at the values around it.
struct LimitCase {
  const char* what;
  // The expected shunt is the stored outcome of dividing sum_of_products by arm.
  Extended sum_of_products, arm, shunt;
};

class ShuntLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ShuntLimit, ReplacesOnlyMagnitudesAboveTheLimit) {
  const LimitCase& c = GetParam();
  // The quotient is rounded to a Real before it is compared with the limit. 9999999999.99 rounds
  // to 9999999999.984375 and is kept, while 10000000000 is the next stored value and is replaced.
  // A zero arm gives the positive replacement whatever the sign of the sum.
  EXPECT_EQ(static_cast<Extended>(limited_shunt(c.sum_of_products, c.arm)), c.shunt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShuntLimit,
    ::testing::Values(
        LimitCase{"the stored limit is left alone", 9999999999.984375_ext, 1,
                  9999999999.984375_ext},
        LimitCase{"9999999999.99 rounds to the stored limit", 9999999999.99_ext, 1,
                  9999999999.984375_ext},
        LimitCase{"the next stored value is replaced", 10000000000.0_ext, 1, 9999999999.984375_ext},
        LimitCase{"a negative stored limit is left alone", -9999999999.984375_ext, 1,
                  -9999999999.984375_ext},
        LimitCase{"a negative quotient beyond the limit turns positive", 30000, -6.4e-11_ext,
                  9999999999.984375_ext},
        LimitCase{"an ordinary negative shunt stays", 30000, -60.61_ext, Real(30000 / -60.61_ext)},
        LimitCase{"an arm of exactly zero", 30000, 0, 9999999999.984375_ext},
        LimitCase{"a negative quotient over zero", -30000, 0, 9999999999.984375_ext},
        LimitCase{"a quotient beyond the stored range", 1e70_ext, 1e-5_ext,
                  9999999999.984375_ext}));

TEST(PiPadDesign, SumOfProductsAndShuntsFollowTheStarDeltaRule) {
  // In exact arithmetic RA = RS * RL / R2 and RB = RS * RL / R1 of the same T pad.
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 600.0_ext;
  s.DB1 = 20.0_ext;
  COMPUTEPIRESISTORS(s);
  COMPUTETRESISTORS(s);
  // 30000 = 50 * 600 stands for the T pad's sum of products. The tolerance allows for the Pi and T
  // designs rounding independently.
  EXPECT_NEAR(s.RA, 30000 / s.R2, s.RA * 1e-10_ext);
  EXPECT_NEAR(s.RB, 30000 / s.R1, s.RB * 1e-10_ext);
  EXPECT_NEAR(s.RC, 30000 / s.R3, s.RC * 1e-10_ext);
}

}  // namespace
}  // namespace padcalc
