// The working value: a stored real wherever one exists, the value itself where none does.
#include "numeric/working_real.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace padcalc {
namespace {

TEST(WorkingReal, WithinTheStoredRangeItIsTheStoredReal) {
  for (const Extended x :
       {1.0L / 3.0L, -2.0L / 3.0L, 0.001L, 9999999999.99L, 1.0L + 0x1p-40L, -1.0L - 0x1p-40L,
        0x1p-128L, 0x1p-128L - 0x1p-180L, -0x1p-128L, Real::max(), 1e-38L, 0.0L}) {
    EXPECT_EQ(static_cast<Extended>(WorkingReal(x)), static_cast<Extended>(Real(x))) << x;
  }
  EXPECT_FALSE(std::signbit(static_cast<Extended>(WorkingReal(-0.0L)))) << "no -0";
}

TEST(WorkingReal, BelowTheRangeItKeepsTheMagnitudeToTheStoredMantissa) {
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p-129L)), 0x1p-129L);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-0x1p-140L)), -0x1p-140L);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p-200L / 3.0L)),
            ldexpl(static_cast<Extended>(WorkingReal(1.0L / 3.0L)), -200));
}

TEST(WorkingReal, BeyondTheRangeItKeepsTheMagnitudeToTheStoredMantissa) {
  // 2^130 + 2^90 is an exact tie between 2^130 and 2^130 + 2^91: away from zero.
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p130L + 0x1p90L)), 0x1p130L + 0x1p91L);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-0x1p130L - 0x1p89L)), -0x1p130L);
  const Extended third_beyond = 0x1p200L / 3.0L;
  EXPECT_EQ(static_cast<Extended>(WorkingReal(third_beyond)),
            ldexpl(static_cast<Extended>(WorkingReal(1.0L / 3.0L)), 200));
  // The largest stored real rounds up into the first value beyond it.
  EXPECT_EQ(static_cast<Extended>(WorkingReal(Real::max() + 0x1p86L)), 0x1p127L);
}

TEST(WorkingReal, InfinitiesAndUndefinedResultsAreKept) {
  const Extended zero = 0.0L;
  EXPECT_EQ(static_cast<Extended>(WorkingReal(1.0L / zero)), INFINITY);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-1.0L / zero)), -INFINITY);
  EXPECT_TRUE(std::isnan(static_cast<Extended>(WorkingReal(zero / zero))));
}

}  // namespace
}  // namespace padcalc
