// What the designs store where their arithmetic has no stored result: a zero attenuation, and
// resistors beyond the stored range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "state/design_state.hpp"
#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"
#include "numeric/number_echo.hpp"

namespace padcalc {
namespace {

DESIGNSTATE both_pads(Extended RS, Extended RL, Extended DB1) {
  DESIGNSTATE s;
  s.RS = RS;
  s.RL = RL;
  s.DB1 = DB1;
  COMPUTEPIRESISTORS(s);
  COMPUTETRESISTORS(s);
  return s;
}

constexpr Real DESIGNSTATE::*kDesigned[] = {
    &DESIGNSTATE::THETA, &DESIGNSTATE::R1,        &DESIGNSTATE::R2,
    &DESIGNSTATE::R3,    &DESIGNSTATE::RA,        &DESIGNSTATE::RB,
    &DESIGNSTATE::RC,    &DESIGNSTATE::DBMINLOSS, &DESIGNSTATE::DBMISMATCH};

// Exact values of the smooth formulas, for comparison at sizes the stored real cannot reach.
Extended exact_series_arm(Extended R, Extended theta) {
  return R * tanhl(theta / 2);
}
Extended exact_pi_series(Extended R, Extended theta) {
  return R * sinhl(theta);
}

class ZeroAttenuation : public ::testing::TestWithParam<Extended> {};

TEST_P(ZeroAttenuation, IsDesignedAsTheLowestAttenuation) {
  const Extended DB1 = GetParam();
  for (const Extended R : {50.0L, 1e6L}) {
    const DESIGNSTATE zero = both_pads(R, R, DB1);
    const DESIGNSTATE lowest = both_pads(R, R, Real(0.001L));
    for (const auto designed : kDesigned) {
      EXPECT_EQ(static_cast<Extended>(zero.*designed), static_cast<Extended>(lowest.*designed))
          << DB1 << " dB, " << R << " ohms";
    }
    EXPECT_EQ(static_cast<Extended>(zero.DB1), static_cast<Extended>(Real(DB1)))
        << "the design leaves DB1 alone";
  }
}

// 0; a residue so small that exp cannot tell it from zero, of either sign; the smallest stored
// real.
INSTANTIATE_TEST_SUITE_P(Table, ZeroAttenuation,
                         ::testing::Values(0.0L, -1e-30L, 1e-30L, -1e-20L, 0x1p-128L));

TEST(DesignOutOfRange, ATinyNegativeAttenuationThatExpResolvesIsDesignedAsItComes) {
  const DESIGNSTATE s = both_pads(50, 50, -1e-15L);
  EXPECT_LT(static_cast<Extended>(s.THETA), 0.0L);
  EXPECT_LT(static_cast<Extended>(s.R3), -1e16L) << "the wrong sign and a huge size";
}

TEST(DesignOutOfRange, AResistorBeyondTheRangeIsStoredAsTheNearestStoredReal) {
  // RS = RL = 1e35 at 0.001 dB: R3 would be 8.7e38.
  const DESIGNSTATE s = both_pads(1e35L, 1e35L, Real(0.001L));
  const Extended theta = s.THETA;
  EXPECT_EQ(static_cast<Extended>(s.R3), Real::max());
  // The series arms are differences of values beyond the range, and still come out as the
  // steps give them (with the few digits a 0.001 dB design has).
  EXPECT_NEAR(s.R1, exact_series_arm(1e35L, theta), 1e-3L * exact_series_arm(1e35L, theta));
  EXPECT_EQ(static_cast<Extended>(s.R1), static_cast<Extended>(s.R2));
  // The Pi design's working values are far beyond the range; its shunts exceed the limit and
  // its series resistor is what the steps give.
  EXPECT_EQ(static_cast<Extended>(s.RA), kShuntReplacement);
  EXPECT_EQ(static_cast<Extended>(s.RB), kShuntReplacement);
  EXPECT_NEAR(s.RC, exact_pi_series(1e35L, theta), 1e-3L * exact_pi_series(1e35L, theta));
}

TEST(DesignOutOfRange, ASumOfProductsBeyondTheRangeStillGivesTheSeriesResistor) {
  // RS * RL = 4e38 is beyond the range at every attenuation; the pads scale with the
  // resistances, so they are the 50-ohm pads times 4e17.
  const DESIGNSTATE big = both_pads(2e19L, 2e19L, 10);
  const DESIGNSTATE small = both_pads(50, 50, 10);
  const Extended scale = 2e19L / 50;
  EXPECT_NEAR(big.R1, small.R1 * scale, big.R1 * 1e-10L);
  EXPECT_NEAR(big.R3, small.R3 * scale, big.R3 * 1e-10L);
  EXPECT_EQ(static_cast<Extended>(big.RA), kShuntReplacement);
  EXPECT_EQ(static_cast<Extended>(big.RB), kShuntReplacement);
  EXPECT_NEAR(big.RC, small.RC * scale, big.RC * 1e-10L);
  EXPECT_EQ(static_cast<Extended>(big.DBMINLOSS), 0.0L);
}

TEST(DesignOutOfRange, AHugeNegativeResistorIsStoredAsTheMostNegativeStoredReal) {
  const DESIGNSTATE s = both_pads(1e30L, 1e30L, -1e-12L);  // R3 would be -8.7e42
  EXPECT_EQ(static_cast<Extended>(s.R3), -Real::max());
}

// Whatever the source, load and attenuation, every designed value is a finite stored real and
// the results display shows a number.
TEST(DesignOutOfRange, EveryDesignedValueIsAFiniteStoredReal) {
  const Extended resistances[] = {1.0L, 50.0L, 1e19L, 2e19L, 1e35L, Real::max()};
  const Extended attenuations[] = {0.0L,   -1e-30L, -1e-18L, -1e-15L, -1e-6L, Real(0.001L),
                                   -1.58L, 10.0L,   80.0L,   380.0L,  767.6L, -767.6L};
  for (const Extended RS : resistances) {
    for (const Extended RL : resistances) {
      for (const Extended DB1 : attenuations) {
        const DESIGNSTATE s = both_pads(RS, RL, DB1);
        for (const auto designed : kDesigned) {
          const Extended value = s.*designed;
          ASSERT_TRUE(std::isfinite(value) && Real::fits(value) && Real(value) == value)
              << RS << ", " << RL << " ohms, " << DB1 << " dB";
          const std::string shown = format_real(value, 12, 2);
          ASSERT_EQ(shown.find_first_of("ni"), std::string::npos) << shown;
        }
      }
    }
  }
}

}  // namespace
}  // namespace padcalc
