// Watts from power shares, dBm and the rating check.
#include <gtest/gtest.h>

#include "padtool/parts/power_budget.hpp"
#include "padtool/parts/power_rating.hpp"

namespace padtool {
namespace {

// The matched 50-ohm 10 dB pad: the shares the calculator's analysis gives, 10 % for the load.
NetworkFigures ten_db_pad() {
  // Only the power shares are filled in; every other figure stays value-initialised.
  NetworkFigures f{};
  f.shares_percent = {Real(51.949385_ext), Real(5.194939_ext), Real(32.855676_ext)};
  f.load_share_percent = 10.0_ext;
  return f;
}

TEST(PowerBudget, WattsInEachResistorAndTheLoad) {
  // At 1 W of input each resistor's watts are its share divided by 100; for example, 51.949385 %
  // gives 0.51949385 W.
  const PowerBudget b = power_budget(ten_db_pad(), 1.0_ext);
  EXPECT_NEAR(static_cast<double>(b.resistor_watts[0]), 0.51949385, 1e-9);
  EXPECT_NEAR(static_cast<double>(b.resistor_watts[1]), 0.05194939, 1e-9);
  EXPECT_NEAR(static_cast<double>(b.resistor_watts[2]), 0.32855676, 1e-9);
  EXPECT_NEAR(static_cast<double>(b.load_watts), 0.1, 1e-12);
  const Extended total =
      b.resistor_watts[0] + b.resistor_watts[1] + b.resistor_watts[2] + b.load_watts;
  // The loose tolerance allows for the six-decimal rounding of the given shares.
  EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-7);
}

TEST(PowerBudget, DbmConversions) {
  EXPECT_NEAR(static_cast<double>(dbm_to_watts(30)), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(dbm_to_watts(0)), 0.001, 1e-18);
  EXPECT_NEAR(static_cast<double>(dbm_to_watts(-30)), 1e-6, 1e-21);
  EXPECT_NEAR(static_cast<double>(watts_to_dbm(0.25_ext)), 23.9794000867, 1e-9);
}

TEST(PowerRating, FlagsOverloadedResistorsAndFindsTheLargestInput) {
  const NetworkFigures pad = ten_db_pad();
  // Each resistor is rated 0.25 W and judged against the budget for 1 W of input.
  const PowerRating r = power_rating(pad, 0.25_ext, power_budget(pad, 1.0_ext));
  EXPECT_TRUE(r.over_rating[0]);   // 0.519 W
  EXPECT_FALSE(r.over_rating[1]);  // 0.052 W
  EXPECT_TRUE(r.over_rating[2]);   // 0.329 W
  ASSERT_TRUE(r.max_input_watts.has_value());
  // The largest input is the rating times 100 over the largest share: 0.25 * 100 / 51.949385,
  // about 0.481 W, set by resistor 0.
  EXPECT_NEAR(static_cast<double>(*r.max_input_watts), 0.25 * 100 / 51.949385, 1e-9);
  EXPECT_EQ(r.limiting_resistor, 0u);
  // At that input the limiting resistor is exactly at its rating and none is over it.
  const PowerRating at_limit = power_rating(pad, 0.25_ext, power_budget(pad, *r.max_input_watts));
  EXPECT_FALSE(at_limit.over_rating[0] || at_limit.over_rating[1] || at_limit.over_rating[2]);
}

TEST(PowerRating, ResistorsWithoutAPositiveShareSetNoLimit) {
  NetworkFigures f{};
  f.shares_percent = {Real(-5.9e-11_ext), Real(15.470054_ext),
                      Real(57.735027_ext)};  // 75/50 minimum loss
  // No budget is passed, so only the input limit is worked out.
  const PowerRating r = power_rating(f, 1.0_ext, std::nullopt);
  // The tiny negative share of resistor 0 is skipped, so the largest positive share (57.735027 %
  // at index 2) limits the input to 100 / 57.735027 W.
  EXPECT_EQ(r.limiting_resistor, 2u);
  EXPECT_NEAR(static_cast<double>(*r.max_input_watts), 100 / 57.735027, 1e-9);
  // With every share at zero no resistor sets a limit, so no largest input is reported.
  f.shares_percent = {Real(0), Real(0), Real(0)};
  EXPECT_FALSE(power_rating(f, 1.0_ext, std::nullopt).max_input_watts.has_value());
}

}  // namespace
}  // namespace padtool
