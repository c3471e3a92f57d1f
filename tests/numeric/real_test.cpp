// The stored real: rounding to 40 mantissa bits, ties away from zero, range and underflow.
#include "numeric/real.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace padcalc {
namespace {

// Stored reals carry 40 significant bits, 39 of them after the leading one, so in [1, 2)
// neighbours lie 2^-39 apart and a tie there sits at 1 + 2^-40.
constexpr Extended kUlpAtOne = 0x1p-39_ext;  // spacing of stored reals in [1, 2)

struct RoundingCase {
  const char* what;
  Extended input;
  Extended stored;
};

class RealRounding : public ::testing::TestWithParam<RoundingCase> {};

// Constructing a Real from an Extended rounds it; a result of zero must carry no sign, and any
// other result keeps the sign of its input.
TEST_P(RealRounding, StoresTheNearestStoredReal) {
  const RoundingCase& c = GetParam();
  const Real r = c.input;
  EXPECT_EQ(static_cast<Extended>(r), c.stored) << c.what;
  if (c.stored == 0) {
    EXPECT_FALSE(signbit(static_cast<Extended>(r))) << c.what << ": no negative zero";
  }
  if (c.stored != 0) {
    EXPECT_EQ(signbit(static_cast<Extended>(r)), signbit(c.input));
  }
}

// Rounding to 40 bits comes before the range check: 2^-128 - 2^-180 rounds up onto 2^-128 and is
// kept, while 2^-129 is already a 40-bit value, lies below the smallest magnitude and becomes +0
// rather than rounding up. For the carry, 2 - 2^-41 lies a quarter unit below 2 and three quarters
// above 2 - 2^-39, so it rounds to 2. At the top a unit is 2^87, and max + 2^80 is below the half
// unit 2^86.
INSTANTIATE_TEST_SUITE_P(
    Table, RealRounding,
    ::testing::Values(
        RoundingCase{"0.001", 0.001_ext, 0.0009999999999994457766661071218550205230712890625_ext},
        RoundingCase{"9999999999.99", 9999999999.99_ext, 9999999999.984375_ext},
        RoundingCase{"exact values stay", 50.0_ext, 50.0_ext},
        RoundingCase{"tie above 1 goes up", 1.0_ext + kUlpAtOne / 2, 1.0_ext + kUlpAtOne},
        RoundingCase{"tie below -1 goes down", -1.0_ext - kUlpAtOne / 2, -1.0_ext - kUlpAtOne},
        RoundingCase{"tie at 1+ulp goes away", 1.0_ext + 1.5_ext * kUlpAtOne,
                     1.0_ext + 2 * kUlpAtOne},
        RoundingCase{"negative tie at 1+ulp goes away", -(1.0_ext + 1.5_ext * kUlpAtOne),
                     -(1.0_ext + 2 * kUlpAtOne)},
        RoundingCase{"just below a tie goes down", 1.0_ext + kUlpAtOne / 2 - 0x1p-63_ext, 1.0_ext},
        RoundingCase{"just above a tie goes up", 1.0_ext + kUlpAtOne / 2 + 0x1p-63_ext,
                     1.0_ext + kUlpAtOne},
        RoundingCase{"carry into the exponent", 2.0_ext - 0x1p-41_ext, 2.0_ext},
        RoundingCase{"smallest magnitude", 0x1p-128_ext, 0x1p-128_ext},
        RoundingCase{"negative smallest magnitude", -0x1p-128_ext, -0x1p-128_ext},
        RoundingCase{"below the smallest is +0", 0x1p-129_ext, 0.0_ext},
        RoundingCase{"negative underflow is +0", -0x1p-129_ext, 0.0_ext},
        RoundingCase{"negative zero is +0", -0.0_ext, 0.0_ext},
        RoundingCase{"rounds up onto the smallest", 0x1p-128_ext - 0x1p-180_ext, 0x1p-128_ext},
        RoundingCase{"largest magnitude", Real::max(), Real::max()},
        RoundingCase{"negative largest magnitude", -Real::max(), -Real::max()},
        RoundingCase{"just above largest rounds back", Real::max() + 0x1p80_ext, Real::max()}));

TEST(RealRange, ValuesBeyondTheLargestAreReportedNotStored) {
  const Extended beyond_tie = Real::max() + 0x1p86_ext;  // exact tie between max and 2^127
  EXPECT_FALSE(Real::checked(beyond_tie).has_value());
  EXPECT_FALSE(Real::checked(0x1p127_ext).has_value());
  EXPECT_FALSE(Real::checked(-1e39_ext).has_value());
  EXPECT_FALSE(Real::checked(INFINITY).has_value());
  EXPECT_FALSE(Real::checked(NAN).has_value());
  EXPECT_TRUE(Real::checked(Real::max()).has_value());
  EXPECT_TRUE(Real::fits(1.7e38_ext));
  EXPECT_FALSE(Real::fits(1.71e38_ext));
}

// Plain construction clamps instead of failing: magnitudes beyond the range give ±max, and NaN
// gives 0.
TEST(RealRange, ImplicitConversionNeverYieldsInfOrNan) {
  EXPECT_EQ(static_cast<Extended>(Real(1e39_ext)), Real::max());
  EXPECT_EQ(static_cast<Extended>(Real(-INFINITY)), -Real::max());
  EXPECT_EQ(static_cast<Extended>(Real(NAN)), 0.0_ext);
}

// Integers and doubles first become Extended values and are rounded to 40 bits only once, from
// there.
TEST(RealConstruction, FromIntegersAndDoublesAsFromTheirExtendedValue) {
  const Real fifty = 50;
  const Real tenth = 0.1;  // the double nearest 0.1, then rounded to 40 bits
  const Real big = 12345678901234LL;
  EXPECT_EQ(static_cast<Extended>(fifty), 50.0_ext);
  EXPECT_EQ(static_cast<Extended>(tenth), static_cast<Extended>(Real(Extended(0.1))));
  EXPECT_EQ(static_cast<Extended>(big), static_cast<Extended>(Real(Extended(12345678901234LL))));
}

// Operators on Real work in Extended and hand back Extended, so a whole expression rounds to 40
// bits only when it is assigned.
TEST(RealArithmetic, ExpressionsRunInExtendedAndRoundOnceAtAssignment) {
  const Real three = 3.0_ext;
  const Real one = 1.0_ext;
  // Whole: 1/3 carries 64 bits, so 1/3 * 3 - 1 leaves only an extended residue (about 1e-20).
  const Real whole = one / three * three - one;
  // Split: the stored third carries 40 bits; its error is some 2^24 times larger.
  const Real third = one / three;
  // Storing the third first rounds it to 40 bits, and multiplying by three then shows that error.
  const Real split = third * three - one;
  EXPECT_LT(fabs(whole), 1e-18_ext);
  EXPECT_GT(fabs(split), 1e-13_ext);
  // The split value is exactly the stored-real computation, rounded at each assignment.
  const Extended stored_third = static_cast<Extended>(Real(1.0_ext / 3.0_ext));
  EXPECT_EQ(static_cast<Extended>(split),
            static_cast<Extended>(Real(stored_third * 3.0_ext - 1.0_ext)));
}

// The product RS * RL and the sqrt stay in Extended, so R3 rounds once, exactly as the formula
// written on Extended values would.
TEST(RealArithmetic, SqrtOfProductOverFunctionReadsLikeTheFormula) {
  const Real RS = 50.0_ext, RL = 600.0_ext, S = 4.95_ext;
  const Real R3 = sqrt(RS * RL) / S;
  EXPECT_EQ(static_cast<Extended>(R3), static_cast<Extended>(Real(sqrt(30000.0_ext) / S)));
}

}  // namespace
}  // namespace padcalc
