// What the designs store where their arithmetic has no stored result: a zero attenuation, and
// resistors beyond the stored range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"
#include "numeric/number_echo.hpp"
#include "state/design_state.hpp"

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
  return R * (exp(theta) - 1) / (exp(theta) + 1);  // tanh(theta / 2)
}
Extended exact_pi_series(Extended R, Extended theta) {
  return R * (exp(theta) - exp(-theta)) / 2;  // sinh(theta)
}

class ZeroAttenuation : public ::testing::TestWithParam<Extended> {};

TEST_P(ZeroAttenuation, IsDesignedAsTheLowestAttenuation) {
  const Extended DB1 = GetParam();
  for (const Extended R : {50.0_ext, 1e6_ext}) {
    const DESIGNSTATE zero = both_pads(R, R, DB1);
    const DESIGNSTATE lowest = both_pads(R, R, Real(0.001_ext));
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
                         ::testing::Values(0.0_ext, -1e-30_ext, 1e-30_ext, -1e-20_ext,
                                           0x1p-128_ext));

TEST(DesignOutOfRange, ATinyNegativeAttenuationThatExpResolvesIsDesignedAsItComes) {
  const DESIGNSTATE s = both_pads(50, 50, -1e-15_ext);
  EXPECT_LT(static_cast<Extended>(s.THETA), 0.0_ext);
  EXPECT_LT(static_cast<Extended>(s.R3), -1e16_ext) << "the wrong sign and a huge size";
}

TEST(DesignOutOfRange, AResistorBeyondTheRangeIsStoredAsTheNearestStoredReal) {
  // RS = RL = 1e35 at 0.001 dB: R3 would be 8.7e38.
  const DESIGNSTATE s = both_pads(1e35_ext, 1e35_ext, Real(0.001_ext));
  const Extended theta = s.THETA;
  EXPECT_EQ(static_cast<Extended>(s.R3), Real::max());
  // The series arms are differences of values beyond the range, and still come out as the
  // steps give them (with the few digits a 0.001 dB design has).
  EXPECT_NEAR(s.R1, exact_series_arm(1e35_ext, theta),
              1e-3_ext * exact_series_arm(1e35_ext, theta));
  EXPECT_EQ(static_cast<Extended>(s.R1), static_cast<Extended>(s.R2));
  // The Pi design's working values are far beyond the range; its shunts exceed the limit and
  // its series resistor is what the steps give.
  EXPECT_EQ(static_cast<Extended>(s.RA), kShuntReplacement);
  EXPECT_EQ(static_cast<Extended>(s.RB), kShuntReplacement);
  EXPECT_NEAR(s.RC, exact_pi_series(1e35_ext, theta), 1e-3_ext * exact_pi_series(1e35_ext, theta));
}

TEST(DesignOutOfRange, ASumOfProductsBeyondTheRangeStillGivesTheSeriesResistor) {
  // RS * RL = 4e38 is beyond the range at every attenuation; the pads scale with the
  // resistances, so they are the 50-ohm pads times 4e17.
  const DESIGNSTATE big = both_pads(2e19_ext, 2e19_ext, 10);
  const DESIGNSTATE small = both_pads(50, 50, 10);
  const Extended scale = 2e19_ext / 50;
  EXPECT_NEAR(big.R1, small.R1 * scale, big.R1 * 1e-10_ext);
  EXPECT_NEAR(big.R3, small.R3 * scale, big.R3 * 1e-10_ext);
  EXPECT_EQ(static_cast<Extended>(big.RA), kShuntReplacement);
  EXPECT_EQ(static_cast<Extended>(big.RB), kShuntReplacement);
  EXPECT_NEAR(big.RC, small.RC * scale, big.RC * 1e-10_ext);
  EXPECT_EQ(static_cast<Extended>(big.DBMINLOSS), 0.0_ext);
}

TEST(DesignOutOfRange, AHugeNegativeResistorIsStoredAsTheMostNegativeStoredReal) {
  const DESIGNSTATE s = both_pads(1e30_ext, 1e30_ext, -1e-12_ext);  // R3 would be -8.7e42
  EXPECT_EQ(static_cast<Extended>(s.R3), -Real::max());
}

// Whatever the source, load and attenuation, every designed value is a finite stored real and
// the results display shows a number.
TEST(DesignOutOfRange, EveryDesignedValueIsAFiniteStoredReal) {
  const Extended resistances[] = {1.0_ext, 50.0_ext, 1e19_ext, 2e19_ext, 1e35_ext, Real::max()};
  const Extended attenuations[] = {0.0_ext,   -1e-30_ext,      -1e-18_ext, -1e-15_ext,
                                   -1e-6_ext, Real(0.001_ext), -1.58_ext,  10.0_ext,
                                   80.0_ext,  380.0_ext,       767.6_ext,  -767.6_ext};
  for (const Extended RS : resistances) {
    for (const Extended RL : resistances) {
      for (const Extended DB1 : attenuations) {
        const DESIGNSTATE s = both_pads(RS, RL, DB1);
        for (const auto designed : kDesigned) {
          const Extended value = s.*designed;
          ASSERT_TRUE(isfinite(value) && Real::fits(value) && Real(value) == value)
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
