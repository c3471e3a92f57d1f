// T network analysis: the attenuation and power shares of the network as it stands, for the
// designed pads and after a typed resistor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/t_network.hpp"
#include "network_passes.hpp"
#include "numeric/number_echo.hpp"
#include "support/quoted_value.hpp"

// The T and the Pi analysis tests name their cases alike, each in a namespace of its own.
namespace padcalc::t_pad_analysis {
namespace {

using testing::after_typed_t;
using testing::designed_pads;
using testing::field;
using testing::load_share;
using testing::MatchesQuoted;
using testing::minimum_loss_pads;

// Same formatting as the shown figures, width 2 and no decimals, so -5.9e-11 becomes "-0" and an
// exact zero " 0".
std::string share(Real percent) {
  return format_real(percent, 2, 0);
}

// Quoted figures of one network; nullptr where none is quoted (the shares below 1e-11 are
// checked on their own).
struct TQuoted {
  const char* what;
  DESIGNSTATE (*network)();
  // load is 100 * POUT / PIN, derived from DB2; the shown_ fields are the shares to whole percent.
  const char *DB2, *P1, *P2, *P3, *load, *shown_P1, *shown_P2, *shown_P3;
};

// 50 to 50 ohms at 10 dB, the symmetric matched baseline.
DESIGNSTATE matched_ten_db() {
  return designed_pads(50, 50, 10);
}
// R3 lowered to 33 ohms; the T network analyses to 10.2868596 dB and the Pi pad is redesigned for
// that.
DESIGNSTATE r3_typed_33() {
  return after_typed_t(matched_ten_db(), &DESIGNSTATE::R3, 33);
}
// 50 to 200 ohms at 10 dB; the design gives R1 a share of -18.3 percent.
DESIGNSTATE below_minimum() {
  return designed_pads(50, 200, 10);
}
// R1 typed as 87 on the 100-to-75 ohm, 1 dB design: the load gets more than enters the input,
// -0.86 dB.
DESIGNSTATE negative_attenuation() {
  return after_typed_t(designed_pads(100, 75, 1), &DESIGNSTATE::R1, 87);
}
// A 1e15-ohm R1 all but cuts the input arm: about 1e-15 watts enter and the attenuation is 143 dB.
DESIGNSTATE above_eighty() {
  return after_typed_t(matched_ten_db(), &DESIGNSTATE::R1, 1e15_ext);
}

class TNetworkCase : public ::testing::TestWithParam<TQuoted> {};

// As in the Pi table, the decibels are recomputed on the state the pass left, and the shares stay
// those the pass computed.
TEST_P(TNetworkCase, GivesTheQuotedAttenuationAndShares) {
  const TQuoted& c = GetParam();
  DESIGNSTATE s = c.network();
  COMPUTETDECIBELS(s);
  const auto expect_quoted = [&](Extended value, const char* quoted) {
    if (quoted != nullptr) {
      EXPECT_PRED_FORMAT2(MatchesQuoted, value, quoted) << c.what;
    }
  };
  expect_quoted(s.DB2, c.DB2);
  expect_quoted(s.P1, c.P1);
  expect_quoted(s.P2, c.P2);
  expect_quoted(s.P3, c.P3);
  expect_quoted(load_share(s.DB2), c.load);
  EXPECT_EQ(share(s.P1), field(c.shown_P1, 2)) << c.what;
  EXPECT_EQ(share(s.P2), field(c.shown_P2, 2)) << c.what;
  EXPECT_EQ(share(s.P3), field(c.shown_P3, 2)) << c.what;
  // The four shares account for the whole input power.
  EXPECT_NEAR(s.P1 + s.P2 + s.P3 + load_share(s.DB2), 100.0_ext, 1e-8_ext) << c.what;
}

// Rows: label, builder, DB2, P1, P2, P3, load share, then the shown P1, P2, P3.
INSTANTIATE_TEST_SUITE_P(
    Table, TNetworkCase,
    ::testing::Values(TQuoted{"matched 10 dB pad", matched_ten_db, "10.00000042", "51.949385",
                              "5.194939", "32.855676", "10.000000", "52", "5", "33"},
                      TQuoted{"R3 typed as 33", r3_typed_33, "10.2868596", "53.029548", "4.862891",
                              "32.746738", "9.360824", "53", "5", "33"},
                      TQuoted{"below the minimum loss", below_minimum, "10.00000042", "-18.323452",
                              "8.708580", "99.614871", "10.000000", "-18", "9", "100"},
                      TQuoted{"negative attenuation", negative_attenuation, "-0.8616753",
                              "133.563189", "-156.486807", "0.977627", "121.945991", "134", "-156",
                              "1"},
                      TQuoted{"R1 typed as 1e15", above_eighty, "143.0103059", "100.000000",
                              nullptr, nullptr, nullptr, "100", "0", "0"}));

// A 1-volt source behind RS: with RIN equal to RS at 50 ohms, VIN is 0.5 V and PIN = 0.25 / 50 =
// 0.005 W; V3 squared over RL is 0.025 / 50 = 0.0005 W, a tenth of PIN, hence 10 dB.
TEST(TNetworkAnalysis, MatchedPadCircuitValues) {
  const TNetworkSolution n = solve_t_network(t_network_of(matched_ten_db()));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V2, "0.2402530734");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3, "0.1581138830");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.RIN, "50.00000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.VIN, "0.5000000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "0.005000000000");
}

TEST(TNetworkAnalysis, TypedShuntCircuitValuesAndTheRedesignedPiPad) {
  DESIGNSTATE s = matched_ten_db();
  s.R3 = 33.0_ext;
  const TNetworkSolution n = solve_t_network(t_network_of(s));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.RIN, "48.98154679");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.VIN, "0.4948553380");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "0.004999470649");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3 * n.V3 / s.RL, "0.0004679916515");

  // The full pass: DB1 becomes DB2, the typed R3 stays, and the Pi pad is redesigned symmetric, RA
  // equal to RB.
  const DESIGNSTATE after = r3_typed_33();
  EXPECT_EQ(format_real(after.DB1, 0, 3), "10.287");
  EXPECT_EQ(static_cast<Extended>(after.R3), 33.0_ext) << "the typed value stays";
  EXPECT_PRED_FORMAT2(MatchesQuoted, after.RA, "94.08279822");
  EXPECT_PRED_FORMAT2(MatchesQuoted, after.RB, "94.08279822");
  EXPECT_PRED_FORMAT2(MatchesQuoted, after.RC, "74.06259787");
}

TEST(TNetworkAnalysis, DesignedPadsAnalyseBackWithTheShortenedFactor) {
  // 4.342945 against 10 / ln 10: every designed attenuation comes back 1.0000000417 times.
  for (const Extended DB1 : {1.0_ext, 10.0_ext, 80.0_ext}) {
    // 50 to 600 ohms with three attenuations shifted up by 16.7 dB; the ratio must be the same for
    // each design.
    DESIGNSTATE s = designed_pads(50, 600, DB1 + 16.7_ext);
    COMPUTETDECIBELS(s);
    EXPECT_NEAR(s.DB2 / s.DB1, 1.0000000417_ext, 1e-10_ext) << DB1;
  }
  // Worked: 80 * 1.0000000417 = 80.0000033 for a matched 80 dB pad.
  DESIGNSTATE s = designed_pads(50, 50, 80);
  COMPUTETDECIBELS(s);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.DB2, "80.0000033");
}

// DB1 takes the negative DB2 as is; worked: 10 * log10(0.002389 / 0.002913) is about -0.86 dB.
TEST(TNetworkAnalysis, NegativeAttenuationIsHandedOnUnchanged) {
  const DESIGNSTATE s = negative_attenuation();
  EXPECT_EQ(static_cast<Extended>(s.DB1), static_cast<Extended>(s.DB2));
  const TNetworkSolution n = solve_t_network(t_network_of(s));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "0.002388580968");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3 * n.V3 / s.RL, "0.002912778739");
}

// Nearly all of the 1 V drops across R1, so PIN is about 1 / 1e15 W; POUT is 5e-30 W, a ratio of
// 5e-15, about 143 dB, and DB1 keeps it.
TEST(TNetworkAnalysis, AboveEightyDecibelsTheAttenuationIsNotLimited) {
  const DESIGNSTATE s = above_eighty();
  EXPECT_EQ(format_real(s.DB1, 0, 3), "143.010");
  const TNetworkSolution n = solve_t_network(t_network_of(s));
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.PIN, "1.000000000e-15");
  EXPECT_PRED_FORMAT2(MatchesQuoted, n.V3 * n.V3 / s.RL, "5.000000000e-30");
  EXPECT_LT(fabs(s.P2), 1e-11_ext);
  EXPECT_LT(fabs(s.P3), 1e-11_ext);
}

TEST(TNetworkAnalysis, AtTheMinimumLossTheResidueArmGetsANegligibleShare) {
  // 50 and 75 ohms: R1 is a negative residue and its share shows as -0.
  const DESIGNSTATE a = minimum_loss_pads(50, 75);
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.DB1, "5.719475475");
  // The design leaves R1 a negative rounding residue instead of zero, and its power share is
  // likewise negative and tiny.
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.R1, "-6.99e-11");
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.P1, "-5.9e-11");
  // The shown share keeps the minus sign of a value that rounds to zero.
  EXPECT_EQ(share(a.P1), "-0");
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.P2, "15.470054");
  EXPECT_PRED_FORMAT2(MatchesQuoted, a.P3, "57.735027");
  // 200 and 100 ohms: the residue R2 carries no voltage at all, since V2 and V3 are equal.
  const DESIGNSTATE b = minimum_loss_pads(200, 100);
  // R2 is a 2.5e-11 residue; with V2 equal to V3 its share is exactly zero, shown with a blank in
  // place of the sign.
  EXPECT_PRED_FORMAT2(MatchesQuoted, b.R2, "2.5e-11");
  EXPECT_EQ(static_cast<Extended>(b.P2), 0.0_ext);
  EXPECT_EQ(share(b.P2), " 0");
}

// The same check as in the Pi tests, on the T resistors.
TEST(TNetworkAnalysis, TheAnalysisChangesNoResistor) {
  DESIGNSTATE s = below_minimum();
  const DESIGNSTATE before = s;
  COMPUTETDECIBELS(s);
  COMPUTEPOWERT(s);
  for (const auto r :
       {&DESIGNSTATE::RS, &DESIGNSTATE::RL, &DESIGNSTATE::R1, &DESIGNSTATE::R2, &DESIGNSTATE::R3}) {
    EXPECT_EQ(static_cast<Extended>(s.*r), static_cast<Extended>(before.*r));
  }
}

}  // namespace
}  // namespace padcalc::t_pad_analysis
