// The working value: a stored real wherever one exists, the value itself where none does.
#include "numeric/working_real.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace padcalc {
namespace {

TEST(WorkingReal, WithinTheStoredRangeItIsTheStoredReal) {
  for (const Extended x :
       {1.0_ext / 3.0_ext, -2.0_ext / 3.0_ext, 0.001_ext, 9999999999.99_ext, 1.0_ext + 0x1p-40_ext,
        -1.0_ext - 0x1p-40_ext, 0x1p-128_ext, 0x1p-128_ext - 0x1p-180_ext, -0x1p-128_ext,
        Real::max(), 1e-38_ext, 0.0_ext}) {
    EXPECT_EQ(static_cast<Extended>(WorkingReal(x)), static_cast<Extended>(Real(x))) << x;
  }
  EXPECT_FALSE(signbit(static_cast<Extended>(WorkingReal(-0.0_ext)))) << "no -0";
}

TEST(WorkingReal, BelowTheRangeItKeepsTheMagnitudeToTheStoredMantissa) {
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p-129_ext)), 0x1p-129_ext);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-0x1p-140_ext)), -0x1p-140_ext);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p-200_ext / 3.0_ext)),
            ldexp(static_cast<Extended>(WorkingReal(1.0_ext / 3.0_ext)), -200));
}

TEST(WorkingReal, BeyondTheRangeItKeepsTheMagnitudeToTheStoredMantissa) {
  // 2^130 + 2^90 is an exact tie between 2^130 and 2^130 + 2^91: away from zero.
  EXPECT_EQ(static_cast<Extended>(WorkingReal(0x1p130_ext + 0x1p90_ext)), 0x1p130_ext + 0x1p91_ext);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-0x1p130_ext - 0x1p89_ext)), -0x1p130_ext);
  const Extended third_beyond = 0x1p200_ext / 3.0_ext;
  EXPECT_EQ(static_cast<Extended>(WorkingReal(third_beyond)),
            ldexp(static_cast<Extended>(WorkingReal(1.0_ext / 3.0_ext)), 200));
  // The largest stored real rounds up into the first value beyond it.
  EXPECT_EQ(static_cast<Extended>(WorkingReal(Real::max() + 0x1p86_ext)), 0x1p127_ext);
}

TEST(WorkingReal, InfinitiesAndUndefinedResultsAreKept) {
  const Extended zero = 0.0_ext;
  EXPECT_EQ(static_cast<Extended>(WorkingReal(1.0_ext / zero)), INFINITY);
  EXPECT_EQ(static_cast<Extended>(WorkingReal(-1.0_ext / zero)), -INFINITY);
  EXPECT_TRUE(isnan(static_cast<Extended>(WorkingReal(zero / zero))));
}

}  // namespace
}  // namespace padcalc
