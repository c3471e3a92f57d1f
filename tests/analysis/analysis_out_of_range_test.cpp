// The networks whose circuit formulas break down: the physically correct limits of a load branch
// of zero resistance, and what the analysis stores where the arithmetic has no stored result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/power_ratios.hpp"
#include "analysis/t_network.hpp"
#include "network_passes.hpp"
#include "nodal_reference.hpp"
#include "numeric/number_echo.hpp"
#include "support/quoted_value.hpp"

namespace padcalc {
namespace {

using testing::after_typed_pi;
using testing::after_typed_t;
using testing::designed_pads;
using testing::load_share;
using testing::MatchesQuoted;

Extended widest() {
  return kWidestAttenuation;
}

void analyse_both(DESIGNSTATE& s) {
  COMPUTETDECIBELS(s);
  COMPUTEPIDECIBELS(s);
  COMPUTEPOWERT(s);
  COMPUTEPOWERPI(s);
}

TEST(AnalysisLimits, TheWidestAttenuationIsTheSpanOfTwoStoredPowers) {
  const Real span = log(Real::max() / Real::min_positive()) * kPowerDecibelsPerNeper;
  EXPECT_EQ(kWidestAttenuation, static_cast<Extended>(span));
  EXPECT_PRED_FORMAT2(MatchesQuoted, kWidestAttenuation, "767.627");
  DESIGNSTATE s;
  s.DB1 = widest();
  COMPUTEPIRESISTORS(s);  // the designs take it without leaving their range
  EXPECT_TRUE(Real::fits((exp(s.THETA) - exp(-s.THETA)) / 2));
}

// Failure case 1 of the T network: R2 = -RL, a short circuit from the centre node to the return.
TEST(AnalysisLimits, TLoadBranchOfZeroResistanceGivesThePhysicalLimits) {
  DESIGNSTATE s = designed_pads(100, 10, 10);
  ASSERT_EQ(static_cast<Extended>(s.R2), -10.0_ext) << "the design gives R2 = -RL exactly";
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R1, "100.0000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R3, "22.2222222222");
  COMPUTETDECIBELS(s);
  const TNetworkSolution n = solve_t_network(t_network_of(s));
  EXPECT_EQ(static_cast<Extended>(n.V2), 0.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3, "0.05000000000");  // V1 * RL / (RS + R1)
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.RIN, "100.0000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "0.002500000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3 * n.V3 / s.RL, "0.0002500000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.DB2, "10.00000042");  // 10 dB with the shortened factor
  EXPECT_EQ(format_real(s.DB2, 0, 3), "10.000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.P1, "100.0000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.P2, "-10.00000000");
  EXPECT_EQ(static_cast<Extended>(s.P3), 0.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, load_share(s.DB2), "10.00000000");
}

// Failure case 1 of the Pi network: RB = -RL, an open circuit across the pad output.
TEST(AnalysisLimits, PiLoadPairOfUnboundedResistanceGivesThePhysicalLimits) {
  DESIGNSTATE s = designed_pads(10, 100, 10);
  ASSERT_EQ(static_cast<Extended>(s.RB), -100.0_ext) << "the design gives RB = -RL exactly";
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RA, "10.00000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RC, "45.00000000");
  COMPUTEPIDECIBELS(s);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.DB3, "10.00000042");
  EXPECT_EQ(format_real(s.DB3, 0, 3), "10.000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.PA, "100.0000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.PB, "-10.00000000");
  EXPECT_EQ(static_cast<Extended>(s.PC), 0.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, load_share(s.DB3), "10.00000000");
}

// Failure case 2: a negative resistor left in the network makes the input resistance negative.
TEST(AnalysisLimits, ANetworkThatHandsPowerBackGetsNoAttenuation) {
  DESIGNSTATE t = designed_pads(50, 200, 1);
  EXPECT_PRED_FORMAT2(MatchesQuoted, t.R1, "-430.4614966");
  t = after_typed_t(t, &DESIGNSTATE::R2, 10);
  const TNetworkSolution n = solve_t_network(t_network_of(t));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.RIN, "-261.421004");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "-0.005848496");
  const Extended POUT = n.V3 * n.V3 / t.RL;
  EXPECT_PRED_FORMAT2(MatchesQuoted, POUT, "0.002899190");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN / POUT, "-2.017");
  EXPECT_EQ(static_cast<Extended>(t.DB2), 0.0_ext);
  EXPECT_EQ(static_cast<Extended>(t.DB1), 0.0_ext) << "handed on to the Pi design";
  // ...which designs a pad for the 0.001 dB floor, not for a meaningless attenuation.
  DESIGNSTATE floor = designed_pads(50, 200, 0.001_ext);
  EXPECT_EQ(static_cast<Extended>(t.RC), static_cast<Extended>(floor.RC));
  // The shares of the negative input power are finite and still balance it.
  EXPECT_NEAR(t.P1 + t.P2 + t.P3 + 100 * POUT / n.PIN, 100, 1e-8_ext);

  DESIGNSTATE pi = designed_pads(50, 200, 1);
  EXPECT_PRED_FORMAT2(MatchesQuoted, pi.RB, "-23.23088146");
  pi = after_typed_pi(pi, &DESIGNSTATE::RA, 100);
  const testing::NodalPowers ref = testing::solve_pi_nodal(pi.RS, pi.RL, pi.RA, pi.RB, pi.RC);
  EXPECT_PRED_FORMAT2(MatchesQuoted, ref.PIN, "-0.01617097659");
  EXPECT_PRED_FORMAT2(MatchesQuoted, ref.POUT, "0.004443326106");
  EXPECT_EQ(static_cast<Extended>(pi.DB3), 0.0_ext);
  for (int k = 0; k < 3; ++k) {
    const Real shares[3] = {pi.PA, pi.PB, pi.PC};
    EXPECT_NEAR(shares[k], ref.share(k), 1e-8_ext) << k;
  }
}

struct DegenerateT {
  const char* what;
  Extended R1, R2, R3;
};

class TInputWithoutPower : public ::testing::TestWithParam<DegenerateT> {};

// The other forms of case 2, with the source at 50 ohms and the load at 1 ohm: the input power
// is zero, infinite or undefined, there is nothing to share, and there is no attenuation.
TEST_P(TInputWithoutPower, GetsNoAttenuationAndNoShares) {
  const DegenerateT& c = GetParam();
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 1.0_ext;
  s.R1 = c.R1;
  s.R2 = c.R2;
  s.R3 = c.R3;
  COMPUTETDECIBELS(s);
  COMPUTEPOWERT(s);
  EXPECT_EQ(static_cast<Extended>(s.DB2), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.P1), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.P2), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.P3), 0.0_ext) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, TInputWithoutPower,
                         ::testing::Values(DegenerateT{"input resistance 0", -1, 1, 2},
                                           DegenerateT{"source loop of zero resistance", -51, 1, 2},
                                           DegenerateT{"input resistance without bound", 1, -3,
                                                       2}));

struct DegeneratePi {
  const char* what;
  Extended RA, RC;
};

class PiInputWithoutPower : public ::testing::TestWithParam<DegeneratePi> {};

// The same for the Pi network, with RB and RL of 1 ohm, so that their pair is 0.5 ohm exactly.
TEST_P(PiInputWithoutPower, GetsNoAttenuationAndNoShares) {
  const DegeneratePi& c = GetParam();
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 1.0_ext;
  s.RB = 1.0_ext;
  s.RA = c.RA;
  s.RC = c.RC;
  COMPUTEPIDECIBELS(s);
  COMPUTEPOWERPI(s);
  EXPECT_EQ(static_cast<Extended>(s.DB3), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.PA), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.PB), 0.0_ext) << c.what;
  EXPECT_EQ(static_cast<Extended>(s.PC), 0.0_ext) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PiInputWithoutPower,
    ::testing::Values(DegeneratePi{"series branch of zero resistance", 3, -0.5_ext},
                      DegeneratePi{"RA cancelling the series branch", 1, -1.5_ext}));

// Failure case 3: the load power is below the smallest stored real. The working values keep it,
// so the attenuation is the circuit's own.
TEST(AnalysisLimits, ALoadPowerBelowTheSmallestStoredRealStillGivesTheAttenuation) {
  DESIGNSTATE t = after_typed_t(designed_pads(50, 50, 10), &DESIGNSTATE::R1, 5e19_ext);
  const TNetworkSolution n = solve_t_network(t_network_of(t));
  ASSERT_LT(n.V3 * n.V3 / t.RL, Real::min_positive());
  const testing::NodalPowers t_ref = testing::solve_t_nodal(t.RS, t.RL, t.R1, t.R2, t.R3);
  EXPECT_NEAR(t.DB2, t_ref.decibels(), t_ref.decibels() * 1e-10_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, t.P1, "100.000000");

  DESIGNSTATE pi = after_typed_pi(designed_pads(50, 50, 10), &DESIGNSTATE::RC, 6e19_ext);
  const testing::NodalPowers pi_ref = testing::solve_pi_nodal(pi.RS, pi.RL, pi.RA, pi.RB, pi.RC);
  ASSERT_LT(pi_ref.POUT, Real::min_positive());
  EXPECT_NEAR(pi.DB3, pi_ref.decibels(), pi_ref.decibels() * 1e-10_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, pi.DB3, "362.37");
  EXPECT_PRED_FORMAT2(MatchesQuoted, pi.PA, "100.000000");
}

TEST(AnalysisLimits, AnAttenuationBeyondTheSpanIsTheTopOfIt) {
  // Series resistors of 1e38 ohms: about 1090 dB, more than two stored powers can span.
  DESIGNSTATE s = designed_pads(50, 50, 10);
  s.R1 = 1e38_ext;
  s.R2 = 1e38_ext;
  COMPUTETDECIBELS(s);
  EXPECT_EQ(static_cast<Extended>(s.DB2), widest());
  COMPUTEPOWERT(s);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.P1, "100.000000");
}

// Failure case 4: a series resistor of exactly zero dissipates nothing.
TEST(AnalysisLimits, AZeroSeriesResistorHasAZeroShare) {
  for (const auto zeroed : {&DESIGNSTATE::R1, &DESIGNSTATE::R2}) {
    DESIGNSTATE s = designed_pads(50, 50, 10);
    s.*zeroed = 0.0_ext;
    COMPUTETDECIBELS(s);
    COMPUTEPOWERT(s);
    EXPECT_EQ(static_cast<Extended>(zeroed == &DESIGNSTATE::R1 ? s.P1 : s.P2), 0.0_ext);
    // Against the same network with 1e-7 ohm in place of the zero.
    const testing::NodalPowers ref =
        testing::solve_t_nodal(s.RS, s.RL, s.R1 == 0 ? 1e-7_ext : Extended(s.R1),
                               s.R2 == 0 ? 1e-7_ext : Extended(s.R2), s.R3);
    EXPECT_NEAR(s.DB2, ref.decibels(), 1e-7_ext);
    EXPECT_NEAR(s.P1 + s.P2 + s.P3 + load_share(s.DB2), 100, 1e-8_ext);
  }
}

// Failure case 5: an intermediate value beyond the stored range. RB is one step of the stored
// real away from -RL, so RB in parallel with RL is about -8.7e41 ohms: nearly the open pair.
TEST(AnalysisLimits, AnIntermediateBeyondTheRangeDoesNotSpoilTheResult) {
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 1e30_ext;
  s.RA = 60.0_ext;
  s.RC = 45.0_ext;
  const Extended RL = s.RL;
  int exponent = 0;
  frexp(RL, &exponent);  // RL = fraction * 2^exponent, fraction in [0.5, 1)
  s.RB = -(RL - ldexp(1, exponent - 1 - 39));
  ASSERT_GT(fabs(s.RB * s.RL / (s.RB + s.RL)), Real::max());
  analyse_both(s);
  const testing::NodalPowers ref = testing::solve_pi_nodal(s.RS, s.RL, s.RA, s.RB, s.RC);
  EXPECT_NEAR(s.DB3, ref.decibels(), fabs(ref.decibels()) * 1e-9_ext);
  EXPECT_NEAR(s.PA, ref.share(0), 1e-8_ext);
  EXPECT_NEAR(s.PB, ref.share(1), 1e-8_ext);
  EXPECT_NEAR(s.PC, ref.share(2), 1e-8_ext);
}

// Whatever the resistors hold, every analysed value is a finite stored real within the span, and
// the results display shows a number.
TEST(AnalysisLimits, EveryAnalysedValueIsAFiniteStoredReal) {
  const Extended values[] = {-Real::max(), -1e30_ext, -50, -1,       -1e-5_ext,  0,
                             1e-5_ext,     1,         50,  1e19_ext, Real::max()};
  for (const Extended a : values) {
    for (const Extended b : values) {
      for (const Extended c : values) {
        for (const Extended RL : {1.0_ext, 50.0_ext, 1e38_ext}) {
          DESIGNSTATE s;
          s.RS = 50.0_ext;
          s.RL = RL;
          s.R1 = s.RA = a;
          s.R2 = s.RB = b;
          s.R3 = s.RC = c;
          analyse_both(s);
          for (const auto out :
               {&DESIGNSTATE::DB2, &DESIGNSTATE::DB3, &DESIGNSTATE::P1, &DESIGNSTATE::P2,
                &DESIGNSTATE::P3, &DESIGNSTATE::PA, &DESIGNSTATE::PB, &DESIGNSTATE::PC}) {
            const Extended v = s.*out;
            ASSERT_TRUE(isfinite(v) && Real::fits(v) && Real(v) == v)
                << a << " " << b << " " << c << " " << RL;
            ASSERT_EQ(format_real(v, 2, 0).find_first_of("ni"), std::string::npos);
          }
          ASSERT_LE(fabs(s.DB2), widest());
          ASSERT_LE(fabs(s.DB3), widest());
        }
      }
    }
  }
}

}  // namespace
}  // namespace padcalc
