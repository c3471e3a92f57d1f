// Hyperbolic functions from exp, ln and sqrt, and the conversion of decibels to nepers.
#include "design/hyperbolic.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_steps.hpp"
#include "support/quoted_value.hpp"

namespace padcalc {
namespace {

using testing::MatchesQuoted;

// THETA as the designs compute it: DB1 / CF, with CF = 20 / ln 10 rounded to a stored real.
Real theta_for(Extended DB1) {
  // Only THETA is kept, as a Real; the test below checks CF from the same call on its own.
  return convert_to_nepers(DB1).THETA;
}

// 10 dB over CF = 8.685889638 gives THETA = 1.151292546. THETA is linear in DB1, so 20 dB doubles
// it and 0.001 dB gives a ten-thousandth of the 10 dB value.
TEST(NeperConversion, DecibelsPerNeperAndThetaAtTheQuotedAttenuations) {
  const Nepers n = convert_to_nepers(10.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.CF, "8.685889638");
  // CF must be exactly the extended quotient 20 / ln 10 rounded once to a Real, not just agree in
  // the quoted digits.
  EXPECT_EQ(static_cast<Extended>(n.CF), static_cast<Extended>(Real(20.0_ext / log(10.0_ext))));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.THETA, "1.151292546");
  EXPECT_PRED_FORMAT2(MatchesQuoted, theta_for(20.0_ext), "2.302585093");
  EXPECT_PRED_FORMAT2(MatchesQuoted, theta_for(80.0_ext), "9.210340372");
  // Real(0.001_ext) is the stored form of the lowest attenuation, so THETA comes from the value
  // the designs actually receive.
  EXPECT_PRED_FORMAT2(MatchesQuoted, theta_for(Real(0.001_ext)), "0.0001151292546");
}

struct QuotedHyperbolic {
  Extended DB1;
  const char* tanh;
  const char* sinh;
};

class HyperbolicAtAttenuation : public ::testing::TestWithParam<QuotedHyperbolic> {};

TEST_P(HyperbolicAtAttenuation, GivesTheQuotedValues) {
  const QuotedHyperbolic& c = GetParam();
  const Real THETA = theta_for(c.DB1);
  EXPECT_PRED_FORMAT2(MatchesQuoted, TANH(THETA), c.tanh) << c.DB1 << " dB";
  EXPECT_PRED_FORMAT2(MatchesQuoted, SINH(THETA), c.sinh) << c.DB1 << " dB";
}

// exp(THETA) is 10^(DB1/20). At 20 dB that is 10, so tanh = 99/101 = 0.980198 and sinh = (10 -
// 0.1) / 2 = 4.95.
INSTANTIATE_TEST_SUITE_P(Table, HyperbolicAtAttenuation,
                         ::testing::Values(QuotedHyperbolic{10.0_ext, "0.8181818", "1.423024947"},
                                           QuotedHyperbolic{20.0_ext, "0.980198", "4.95"},
                                           QuotedHyperbolic{80.0_ext, "0.99999998", "4999.99995"}));

TEST(Hyperbolic, ResultsAreStoredReals) {
  // 9/11 is not a stored real: TANH must hand back the rounded quotient, not the extended one.
  const Real THETA = theta_for(10.0_ext);
  // TANH's result is widened to Extended, so the comparisons below see exactly the bits it
  // returned.
  const Extended t = TANH(THETA);
  EXPECT_EQ(t, static_cast<Extended>(Real(t)));
  EXPECT_NE(t, 9.0_ext / 11.0_ext);
  // The expected value evaluates the formula in Extended and rounds once at the end; equality
  // requires TANH to round the same way.
  const Extended expected = Real((exp(THETA) - exp(-THETA)) / (exp(THETA) + exp(-THETA)));
  EXPECT_EQ(t, expected);
}

TEST(Hyperbolic, ZeroAndOneGiveExactZeros) {
  EXPECT_EQ(static_cast<Extended>(TANH(0.0_ext)), 0.0_ext);
  EXPECT_EQ(static_cast<Extended>(SINH(0.0_ext)), 0.0_ext);
  // cosh 0 = 1, so the inverse at 1 must come out as an exact zero rather than a small residue.
  EXPECT_EQ(static_cast<Extended>(INVERSECOSH(1.0_ext)), 0.0_ext);
}

TEST(Hyperbolic, TanhAndSinhAreOdd) {
  for (const Extended x :
       {1e-10_ext, 0.0001151292546_ext, 0.5_ext, 1.151292546_ext, 9.210340372_ext, 44.0_ext}) {
    // Negation must be exact, not merely close, from the tiny THETA of 0.001 dB through 80 dB and
    // on to 44 nepers.
    EXPECT_EQ(static_cast<Extended>(TANH(-x)), -static_cast<Extended>(TANH(x))) << x;
    EXPECT_EQ(static_cast<Extended>(SINH(-x)), -static_cast<Extended>(SINH(x))) << x;
  }
}

TEST(Hyperbolic, MinimumLossOfFiftyAndSixHundredOhms) {
  // Y = sqrt(600 / 50) = sqrt 12; INVERSECOSH(Y) is the minimum loss in nepers, and CF turns it
  // into 16.626 dB.
  const Real Y = sqrt(12.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, INVERSECOSH(Y), "1.914084236");
  const Real CF = 20.0_ext / log(10.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, CF * INVERSECOSH(Y), "16.626");
}

TEST(Hyperbolic, SinhReachesTheTopOfTheStoredRangeNear88Nepers) {
  EXPECT_PRED_FORMAT2(MatchesQuoted, SINH(88.72_ext), "1.6966e38");
  EXPECT_TRUE(Real::fits((exp(88.7228_ext) - exp(-88.7228_ext)) / 2));
  // The bound lies between 88.7228 and 88.7229: the first difference still fits a Real and the
  // second does not.
  EXPECT_FALSE(Real::fits((exp(88.7229_ext) - exp(-88.7229_ext)) / 2));
}

// Outside the range where the formulas have a stored result (never reached by the designs).
TEST(Hyperbolic, BeyondTheirRangeTheFunctionsGiveTheNearestStoredValue) {
  // Just past the bound SINH gives Real::max instead of overflowing, and a far negative argument
  // gives -Real::max.
  EXPECT_EQ(static_cast<Extended>(SINH(88.7229_ext)), Real::max());
  EXPECT_EQ(static_cast<Extended>(SINH(-1000.0_ext)), -Real::max());
  EXPECT_EQ(static_cast<Extended>(TANH(20.0_ext)), 1.0_ext);  // the formula itself, already 1
  EXPECT_EQ(static_cast<Extended>(TANH(12000.0_ext)), 1.0_ext);
  EXPECT_EQ(static_cast<Extended>(TANH(-Real::max())), -1.0_ext);
  // Below 1 the inverse has no real value, and INVERSECOSH gives 0 both there and for a negative
  // argument.
  EXPECT_EQ(static_cast<Extended>(INVERSECOSH(0.5_ext)), 0.0_ext);
  EXPECT_EQ(static_cast<Extended>(INVERSECOSH(-3.0_ext)), 0.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, INVERSECOSH(Real::max()), "88.7228");  // ln(2^128)
}

}  // namespace
}  // namespace padcalc
