// The passes after a typed resistor, end to end through the program: the changed network is
// analysed, its attenuation becomes DB1, the other pad is redesigned for it, and all six shares
// are shown.
#include <gtest/gtest.h>

#include <string>

#include "control/program.hpp"
#include "support/program_session.hpp"
#include "support/quoted_value.hpp"

namespace padcalc {
namespace {

using testing::MatchesQuoted;

using Session = testing::ProgramSession;

// Output area fields: the output window's row 1 is screen row 6.
constexpr int kSeriesRow = 9;  // R1, R2, Rc values
constexpr int kShuntRow = 14;  // R3, Ra, Rb values

TEST(TypedResistorPass, TypedShuntOfTheTPadRedesignsThePiPad) {
  Session s(
      "E50 50 10\r3"
      "33\r");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().DB1, "10.2868596");
  EXPECT_EQ(s.shown_db(), "   10.287");
  EXPECT_EQ(static_cast<Extended>(s.state().R3), 33.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().RA, "94.08279822");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().RC, "74.06259787");
  EXPECT_EQ(s.text(kShuntRow, 40, 13), "        94.08");
  EXPECT_EQ(s.text(kSeriesRow, 50, 12), "       74.06");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().P1, "53.029548");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().P3, "32.746738");
}

TEST(TypedResistorPass, TypedSeriesResistorOfThePiPadRedesignsTheTPad) {
  Session s(
      "E50 50 10\rC"
      "68\r");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().DB1, "9.797578977");
  EXPECT_EQ(s.shown_db(), "    9.798");
  EXPECT_EQ(static_cast<Extended>(s.state().RC), 68.0_ext);
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().R1, "25.54673941");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().R3, "36.15655361");
  EXPECT_EQ(s.text(kSeriesRow, 6, 12), "       25.55");
  EXPECT_EQ(s.text(kShuntRow, 13, 12), "       36.16");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().PA, "51.181356");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().PC, "32.898716");
}

TEST(TypedResistorPass, AShortedLoadBranchOnTheFirstPassShowsItsLimits) {
  // 100 to 10 ohms at 10 dB designs R2 = -10: the T network's load branch has no resistance.
  Session s("E100 10 10\r");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().P1, "100.0000000");
  EXPECT_PRED_FORMAT2(MatchesQuoted, s.state().P2, "-10.00000000");
  EXPECT_EQ(static_cast<Extended>(s.state().P3), 0.0_ext);
  EXPECT_TRUE(s.shows_a_number_everywhere());
}

TEST(TypedResistorPass, ANetworkThatHandsPowerBackKeepsTheProgramRunning) {
  // 50 to 200 ohms at 1 dB leaves R1 negative; R2 typed as 10 makes the input resistance
  // negative. It has no attenuation: 0 dB is shown, the Pi pad is designed for the 0.001 dB
  // floor, and the next pass clamps.
  Session s(
      "E50 200 1\r2"
      "10\r");
  EXPECT_EQ(s.shown_db(), "    0.000");
  EXPECT_TRUE(s.shows_a_number_everywhere());
  Session next(
      "E50 200 1\r2"
      "10\r9");
  EXPECT_EQ(next.shown_db(), "    0.001");
  EXPECT_TRUE(next.shows_a_number_everywhere());
}

}  // namespace
}  // namespace padcalc
