// The circuit formulas of both analyses against an independent nodal solution, over seeded
// random networks of positive resistors, as the user may type them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/network_analysis.hpp"
#include "nodal_reference.hpp"
#include "state/design_state.hpp"

namespace padcalc {
namespace {

using testing::NodalPowers;

class NodalCheck : public ::testing::Test {
 protected:
  static constexpr int kNetworks = 300;
  std::mt19937_64 random_{0x9ad5ca1c};
  Real log_uniform(Extended low, Extended high) {
    std::uniform_real_distribution<double> u(static_cast<double>(log(low)),
                                             static_cast<double>(log(high)));
    return exp(u(random_));
  }
  DESIGNSTATE random_network() {
    DESIGNSTATE s;
    s.RS = log_uniform(1, 1e4_ext);
    s.RL = log_uniform(1, 1e4_ext);
    for (const auto r : {&DESIGNSTATE::R1, &DESIGNSTATE::R2, &DESIGNSTATE::R3, &DESIGNSTATE::RA,
                         &DESIGNSTATE::RB, &DESIGNSTATE::RC}) {
      s.*r = log_uniform(1e-3_ext, 1e7_ext);
    }
    return s;
  }
};

// Attenuations to a relative 1e-10 (1e-10 dB below 1 dB); shares to 1e-10 of the input power,
// that is 1e-8 percentage points. With 40-bit working values the analysis stays within about a
// tenth of both.
void expect_agrees(const NodalPowers& ref, Extended dB, const Real (&shares)[3], int i) {
  EXPECT_NEAR(dB, ref.decibels(), 1e-10_ext * std::max<Extended>(1, fabs(ref.decibels())))
      << "network " << i;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(shares[k], ref.share(k), 1e-8_ext) << "network " << i << ", resistor " << k;
  }
  // The shares plus the load's share, all from the analysis, make 100.
  const Extended load = 100 * exp(-dB / 4.342945_ext);
  EXPECT_NEAR(shares[0] + shares[1] + shares[2] + load, 100, 1e-8_ext) << "network " << i;
}

TEST_F(NodalCheck, TNetworkAttenuationAndSharesAgree) {
  for (int i = 0; i < kNetworks; ++i) {
    DESIGNSTATE s = random_network();
    COMPUTETDECIBELS(s);
    COMPUTEPOWERT(s);
    const NodalPowers ref = testing::solve_t_nodal(s.RS, s.RL, s.R1, s.R2, s.R3);
    expect_agrees(ref, s.DB2, {s.P1, s.P2, s.P3}, i);
  }
}

TEST_F(NodalCheck, PiNetworkAttenuationAndSharesAgree) {
  for (int i = 0; i < kNetworks; ++i) {
    DESIGNSTATE s = random_network();
    COMPUTEPIDECIBELS(s);
    COMPUTEPOWERPI(s);
    const NodalPowers ref = testing::solve_pi_nodal(s.RS, s.RL, s.RA, s.RB, s.RC);
    expect_agrees(ref, s.DB3, {s.PA, s.PB, s.PC}, i);
  }
}

}  // namespace
}  // namespace padcalc
