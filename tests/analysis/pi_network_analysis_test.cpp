// Pi network analysis: the attenuation and power shares of the network as it stands, for the
// designed pads and after a typed resistor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/shunt_limit.hpp"
#include "network_passes.hpp"
#include "numeric/number_echo.hpp"
#include "support/quoted_value.hpp"

// The T and the Pi analysis tests name their cases alike, each in a namespace of its own.
namespace padcalc::pi_pad_analysis {
namespace {

using testing::after_typed_pi;
using testing::designed_pads;
using testing::field;
using testing::load_share;
using testing::MatchesQuoted;
using testing::minimum_loss_pads;

// Formats a share in a field of width 2 with no decimals, so the text checks test rounding to
// whole percent, e.g. 32.855676 to 33; values wider than two characters, such as -211, overrun the
// width.
std::string share(Real percent) {
  return format_real(percent, 2, 0);
}

// One table row: a label for failure messages, a function building the state a pass leaves,
// figures quoted as decimal strings (nullptr skips that check), and the shares as shown to whole
// percent.
struct PiQuoted {
  const char* what;
  DESIGNSTATE (*network)();
  // load is the load's share in percent, 100 * POUT / PIN, derived from DB3 rather than from
  // quoted powers.
  const char *DB3, *PA, *PB, *PC, *load, *shown_PA, *shown_PB, *shown_PC;
};

// 50 to 50 ohms at 10 dB: the symmetric matched design that the typed cases start from.
DESIGNSTATE matched_ten_db() {
  return designed_pads(50, 50, 10);
}
// RC replaces the designed series arm; the pass analyses the Pi network, gets 9.797578977 dB and
// redesigns the T pad for it.
DESIGNSTATE rc_typed_68() {
  return after_typed_pi(matched_ten_db(), &DESIGNSTATE::RC, 68);
}
// 50 to 200 ohms at 10 dB; this design gives RB a negative share of -1.83 percent.
DESIGNSTATE below_minimum() {
  return designed_pads(50, 200, 10);
}
// Typing RB = 100 into a 100-to-75 ohm pad designed at 1 dB gives a network whose load receives
// more than enters it: -1.58 dB and a load share of 144 percent.
DESIGNSTATE negative_attenuation() {
  return after_typed_pi(designed_pads(100, 75, 1), &DESIGNSTATE::RB, 100);
}
// A 1e15-ohm RC all but opens the series arm, so the attenuation reaches 266.8 dB and the RB and
// RC shares fall below 1e-11, too small to quote.
DESIGNSTATE above_eighty() {
  return after_typed_pi(matched_ten_db(), &DESIGNSTATE::RC, 1e15_ext);
}
// The minimum-loss design of a 50-to-75 ohm pad puts kShuntReplacement into RB.
DESIGNSTATE limited_shunt() {
  return minimum_loss_pads(50, 75);
}

class PiNetworkCase : public ::testing::TestWithParam<PiQuoted> {};

// The pass already computed DB3 and the shares; recomputing the decibels on that state must
// reproduce DB3, while PA, PB and PC stay as the pass left them.
TEST_P(PiNetworkCase, GivesTheQuotedAttenuationAndShares) {
  const PiQuoted& c = GetParam();
  DESIGNSTATE s = c.network();
  COMPUTEPIDECIBELS(s);
  // Rows quote nullptr where a figure is too small or not fixed, and the lambda skips those
  // comparisons.
  const auto expect_quoted = [&](Extended value, const char* quoted) {
    if (quoted != nullptr) {
      EXPECT_PRED_FORMAT2(MatchesQuoted, value, quoted) << c.what;
    }
  };
  expect_quoted(s.DB3, c.DB3);
  expect_quoted(s.PA, c.PA);
  expect_quoted(s.PB, c.PB);
  expect_quoted(s.PC, c.PC);
  // Worked: for 10 dB, load_share gives 100 * exp(-10 / 4.342945), about 10 percent.
  expect_quoted(load_share(s.DB3), c.load);
  EXPECT_EQ(share(s.PA), field(c.shown_PA, 2)) << c.what;
  EXPECT_EQ(share(s.PB), field(c.shown_PB, 2)) << c.what;
  EXPECT_EQ(share(s.PC), field(c.shown_PC, 2)) << c.what;
  // The three arm shares and the load share must add to 100 within 1e-8, even in rows that quote
  // none of them, such as RC = 1e15.
  EXPECT_NEAR(s.PA + s.PB + s.PC + load_share(s.DB3), 100.0_ext, 1e-8_ext) << c.what;
}

// Each row reads: label, builder, DB3, PA, PB, PC, load share, then the shown PA, PB, PC.
INSTANTIATE_TEST_SUITE_P(
    Table, PiNetworkCase,
    ::testing::Values(PiQuoted{"matched 10 dB pad", matched_ten_db, "10.00000042", "51.949385",
                               "5.194939", "32.855676", "10.000000", "52", "5", "33"},
                      PiQuoted{"RC typed as 68", rc_typed_68, "9.797578977", "51.181356",
                               "5.442802", "32.898716", "10.477125", "51", "5", "33"},
                      PiQuoted{"below the minimum loss", below_minimum, "10.00000042", "87.085804",
                               "-1.832345", "4.746541", "10.000000", "87", "-2", "5"},
                      PiQuoted{"negative attenuation", negative_attenuation, "-1.583456688",
                               "-210.744014", "107.995815", "58.753779", "143.994420", "-211",
                               "108", "59"},
                      PiQuoted{"RC typed as 1e15", above_eighty, "266.8103941", "100.000000",
                               nullptr, nullptr, nullptr, "100", "0", "0"},
                      PiQuoted{"limited shunt at the minimum loss", limited_shunt, nullptr,
                               "57.735027", "2.0e-7", "15.470054", nullptr, "58", "0", "15"}));

// For a matched symmetric pad both networks split power alike: PA matches P1 at 51.95 percent, PB
// matches P2 and PC matches P3.
TEST(PiNetworkAnalysis, TheMatchedPadHasTheSameSharesAsTheMatchedTPad) {
  const DESIGNSTATE s = matched_ten_db();
  EXPECT_NEAR(s.PA, s.P1, 1e-9_ext);
  EXPECT_NEAR(s.PB, s.P2, 1e-9_ext);
  EXPECT_NEAR(s.PC, s.P3, 1e-9_ext);
}

// DB1 takes the analysed 9.798 dB, the typed RC stays, and the T pad is redesigned; R1 equals R2
// because source and load are both 50 ohms.
TEST(PiNetworkAnalysis, TypedSeriesResistorRedesignsTheTPad) {
  const DESIGNSTATE s = rc_typed_68();
  EXPECT_EQ(format_real(s.DB1, 0, 3), "9.798");
  EXPECT_EQ(static_cast<Extended>(s.RC), 68.0_ext) << "the typed value stays";
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R1, "25.54673941");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R2, "25.54673941");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.R3, "36.15655361");
  // The power ratio behind the attenuation: 100 * POUT / PIN = 100 * 0.0005238272183 /
  // 0.004999722701, to the nine digits that two ten-digit figures give.
  EXPECT_PRED_FORMAT2(MatchesQuoted, load_share(s.DB3), "10.4771254");
}

// DB1 receives the -1.58 dB exactly; RA and RC are still the 1 dB design, RA negative, because
// only RB was typed and the pass redesigns the T pad.
TEST(PiNetworkAnalysis, NegativeAttenuationIsHandedOnUnchanged) {
  const DESIGNSTATE s = negative_attenuation();
  EXPECT_EQ(static_cast<Extended>(s.DB1), static_cast<Extended>(s.DB3));
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RA, "-77.92733044");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RC, "9.992526569");
}

// DB1 carries the full 266.810 dB; no 80 dB limit is applied to an analysed value.
TEST(PiNetworkAnalysis, AboveEightyDecibelsTheAttenuationIsNotLimited) {
  const DESIGNSTATE s = above_eighty();
  EXPECT_EQ(format_real(s.DB1, 0, 3), "266.810");
  // PIN = 0.0045 and POUT = 9.379381783e-30.
  EXPECT_PRED_FORMAT2(MatchesQuoted, load_share(s.DB3) * 1e25_ext, "2.08430706");
  EXPECT_LT(fabs(s.PB), 1e-11_ext);
  EXPECT_LT(fabs(s.PC), 1e-11_ext);
}

// RB keeps kShuntReplacement exactly; RA and RC are the values the minimum-loss design gave.
TEST(PiNetworkAnalysis, TheLimitedShuntIsAnalysedLikeAnyOtherValue) {
  const DESIGNSTATE s = limited_shunt();
  EXPECT_EQ(static_cast<Extended>(s.RB), kShuntReplacement);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RA, "86.60254038");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.RC, "43.30127019");
}

// The design below the minimum loss is analysed again, and every resistor must come out bit for
// bit as before.
TEST(PiNetworkAnalysis, TheAnalysisChangesNoResistor) {
  DESIGNSTATE s = below_minimum();
  const DESIGNSTATE before = s;
  COMPUTEPIDECIBELS(s);
  COMPUTEPOWERPI(s);
  // Casting both sides to Extended compares the stored values exactly.
  for (const auto r :
       {&DESIGNSTATE::RS, &DESIGNSTATE::RL, &DESIGNSTATE::RA, &DESIGNSTATE::RB, &DESIGNSTATE::RC}) {
    EXPECT_EQ(static_cast<Extended>(s.*r), static_cast<Extended>(before.*r));
  }
}

}  // namespace
}  // namespace padcalc::pi_pad_analysis
