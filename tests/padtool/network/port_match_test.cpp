// Port resistances of T and Pi networks and the match figures derived from them.
#include <gtest/gtest.h>

#include <cmath>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {
namespace {

const Topology& kT = *find_topology("t");
const Topology& kPi = *find_topology("pi");

PadNetwork network(const Topology& t, Extended rs, Extended rl, Extended a, Extended b,
                   Extended c) {
  return {&t, Real(rs), Real(rl), {Real(a), Real(b), Real(c)}};
}

struct PortCase {
  const char* what;
  PadNetwork pad;
  double input;
  double output;
};

TEST(PortResistances, MatchedPadsShowSourceAndLoadAndChangedOnesMove) {
  const PortCase cases[] = {
      {"T 50/50 10 dB", network(kT, 50, 50, 25.97469266_ext, 25.97469266_ext, 35.13641845_ext),
       50.0, 50.0},
      // With R3 = 33 the calculator's analysis finds RIN = 48.98154679.
      {"T 50/50 R3=33", network(kT, 50, 50, 25.97469266_ext, 25.97469266_ext, 33), 48.98154679,
       48.98154679},
      {"Pi 50/50 10 dB", network(kPi, 50, 50, 96.24752956_ext, 96.24752956_ext, 71.15124735_ext),
       50.0, 50.0},
      // With RC = 68 the analysis finds RIN = 49.26079116.
      {"Pi 50/50 RC=68", network(kPi, 50, 50, 96.24752956_ext, 96.24752956_ext, 68), 49.26079116,
       49.26079116},
      // The T pad's wiring: the input sees R1 first, the output R2 first.
      {"T open shunt", network(kT, 50, 600, 10, 20, 1e30_ext), 630.0, 80.0},
      {"Pi no series", network(kPi, 50, 600, 100, 200, 0),
       1.0 / (1 / 100.0 + 1 / 200.0 + 1 / 600.0), 1.0 / (1 / 100.0 + 1 / 200.0 + 1 / 50.0)},
  };
  for (const PortCase& c : cases) {
    EXPECT_NEAR(static_cast<double>(port_resistance(c.pad, 0)), c.input, 2e-8 * c.input) << c.what;
    EXPECT_NEAR(static_cast<double>(port_resistance(c.pad, 1)), c.output, 2e-8 * c.output)
        << c.what;
  }
}

// Every pad padtool designs is matched: its input shows the source resistance and its output
// the load resistance, to the precision of the stored resistor values (at 0.001 dB the series
// resistors keep only about four significant digits). The L pad at a loss of its own choosing
// matches one side, the source side unless asked otherwise; a design that refuses the request
// (the bridged-T between unequal resistances) is left out.
TEST(PortResistances, DesignedPadsAreMatchedAtBothPorts) {
  const Extended cases[][3] = {{50, 600, 20},   {600, 50, 20}, {75, 50, 10},
                               {50, 50, 0.001}, {1, 1e6, 80},  {300, 300, 40}};
  for (const auto& c : cases) {
    for (const Topology* t : topologies()) {
      if (!t->design ||
          (t->design_limit && !t->design_limit(Real(c[0]), Real(c[1]), Real(c[2]), {})))
        continue;
      const PadNetwork pad = designed_network(*t, Real(c[0]), Real(c[1]), Real(c[2]));
      EXPECT_NEAR(static_cast<double>(port_resistance(pad, 0) / c[0]), 1.0, 1e-7)
          << t->name << " " << c[0] << "/" << c[1] << " " << c[2] << " dB";
      if (t->key == "l")
        continue;
      EXPECT_NEAR(static_cast<double>(port_resistance(pad, 1) / c[1]), 1.0, 1e-7)
          << t->name << " " << c[0] << "/" << c[1] << " " << c[2] << " dB";
    }
  }
}

TEST(PortMatch, ReflectionReturnLossAndVswr) {
  struct Case {
    Extended z, z0;
    double reflection, return_loss, vswr;
  };
  const Case cases[] = {
      {75, 50, 0.2, 13.979400087, 1.5},
      {25, 50, 1.0 / 3.0, 9.542425094, 2.0},
      {48.98154679_ext, 50, 0.0102893241, 39.7522631, 1.0207925898},
      {600, 600, 0.0, 300.0, 1.0},  // a perfect match: the return loss stops at the ceiling
  };
  for (const Case& c : cases) {
    const PortMatch m = port_match(c.z, c.z0);
    EXPECT_NEAR(static_cast<double>(m.reflection), c.reflection, 1e-6) << c.z;
    EXPECT_NEAR(static_cast<double>(m.return_loss_db), c.return_loss, 1e-3) << c.z;
    ASSERT_TRUE(m.vswr.has_value());
    EXPECT_NEAR(static_cast<double>(*m.vswr), c.vswr, 1e-6) << c.z;
    EXPECT_EQ(return_loss_db(c.z, c.z0), m.return_loss_db);
  }
}

TEST(PortMatch, ShortAndNegativeResistancesKeepFiniteFigures) {
  const PortMatch shorted = port_match(0, 50);
  EXPECT_EQ(shorted.reflection, 1.0_ext);
  EXPECT_EQ(shorted.return_loss_db, 0.0_ext);
  EXPECT_FALSE(shorted.vswr.has_value());
  // -50 against 50 ohms has no reflection coefficient at all; the figures stay finite.
  for (const Extended z : {-50.0_ext, -20.0_ext, -1e9_ext}) {
    const PortMatch m = port_match(z, 50);
    EXPECT_TRUE(padcalc::isfinite(m.reflection)) << z;
    EXPECT_TRUE(padcalc::isfinite(m.return_loss_db)) << z;
    EXPECT_GE(m.return_loss_db, -kReturnLossCeilingDb) << z;
    EXPECT_FALSE(m.vswr.has_value()) << z;
  }
}

}  // namespace
}  // namespace padtool
