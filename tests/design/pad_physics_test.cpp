// The designed pads do what a matching pad must: terminated by the load each presents RS to the
// source, terminated by the source it presents RL to the load, and it loses DB1 decibels. Checked
// with plain circuit formulas in Extended over seeded random sources, loads and attenuations.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"
#include "state/design_state.hpp"

namespace padcalc {
namespace {

Extended parallel(Extended a, Extended b) {
  return a * b / (a + b);
}

// Loss in dB of a two-port, from the source voltage of 1 V, the port input resistance and the
// load voltage: input power VIN^2 / RIN against load power VOUT^2 / RL.
Extended loss_db(Extended RS, Extended RL, Extended RIN, Extended VOUT) {
  const Extended VIN = RIN / (RIN + RS);
  return 10 * log10((VIN * VIN / RIN) / (VOUT * VOUT / RL));
}

class PadPhysics : public ::testing::Test {
 protected:
  std::mt19937_64 random_{20240611};
  Extended log_uniform(Extended low, Extended high) {
    std::uniform_real_distribution<double> u(static_cast<double>(log(low)),
                                             static_cast<double>(log(high)));
    return exp(u(random_));
  }
};

TEST_F(PadPhysics, TheTPadMatchesBothEndsAndLosesTheDesignedAttenuation) {
  for (int i = 0; i < 300; ++i) {
    DESIGNSTATE s;
    s.RS = log_uniform(1, 1e6_ext);
    s.RL = log_uniform(1, 1e6_ext);
    s.DB1 = 0.0_ext;
    COMPUTETRESISTORS(s);
    s.DB1 = Extended(std::uniform_real_distribution<double>(static_cast<double>(s.DBMINLOSS + 0.01),
                                                            80.0)(random_));
    if (s.DB1 < 0.001_ext)
      s.DB1 = 0.001_ext;
    COMPUTETRESISTORS(s);
    const Extended RS = s.RS, RL = s.RL, R1 = s.R1, R2 = s.R2, R3 = s.R3;
    const Extended RIN = R1 + parallel(R3, R2 + RL);
    const Extended ROUT = R2 + parallel(R3, R1 + RS);
    const Extended VIN = RIN / (RIN + RS);
    const Extended VOUT = VIN * parallel(R3, R2 + RL) / RIN * RL / (R2 + RL);
    EXPECT_NEAR(RIN, RS, RS * 1e-9_ext) << i;
    EXPECT_NEAR(ROUT, RL, RL * 1e-9_ext) << i;
    EXPECT_NEAR(loss_db(RS, RL, RIN, VOUT), s.DB1, 1e-7_ext) << i;
  }
}

TEST_F(PadPhysics, ThePiPadMatchesBothEndsAndLosesTheDesignedAttenuation) {
  int checked = 0;
  for (int i = 0; i < 300; ++i) {
    DESIGNSTATE s;
    s.RS = log_uniform(1, 1e5_ext);
    s.RL = log_uniform(1, 1e5_ext);
    s.DB1 = 0.0_ext;
    COMPUTEPIRESISTORS(s);
    s.DB1 = Extended(std::uniform_real_distribution<double>(static_cast<double>(s.DBMINLOSS + 0.01),
                                                            80.0)(random_));
    if (s.DB1 < 0.001_ext)
      s.DB1 = 0.001_ext;
    COMPUTEPIRESISTORS(s);
    if (s.RA == kShuntReplacement || s.RB == kShuntReplacement)
      continue;  // limited: not a pad
    ++checked;
    const Extended RS = s.RS, RL = s.RL, RA = s.RA, RB = s.RB, RC = s.RC;
    const Extended RIN = parallel(RA, RC + parallel(RB, RL));
    const Extended ROUT = parallel(RB, RC + parallel(RA, RS));
    const Extended VIN = RIN / (RIN + RS);
    const Extended VOUT = VIN * parallel(RB, RL) / (RC + parallel(RB, RL));
    EXPECT_NEAR(RIN, RS, RS * 1e-9_ext) << i;
    EXPECT_NEAR(ROUT, RL, RL * 1e-9_ext) << i;
    EXPECT_NEAR(loss_db(RS, RL, RIN, VOUT), s.DB1, 1e-7_ext) << i;
  }
  EXPECT_GT(checked, 250);
}

}  // namespace
}  // namespace padcalc
