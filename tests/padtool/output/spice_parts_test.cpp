// The part model's SPICE lines in ngspice: the simulator's AC analysis of a
// pad built from them gives the S-parameters of the nodal solve.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "ngspice_ac.hpp"
#include "padtool/files/spice_parts.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/network_sweep.hpp"

namespace padtool {
namespace {

TEST(SpiceParts, LinesOfAPart) {
  EXPECT_EQ(spice_part("R1", "in", "mid", 25.5L, {0.5e-9L, 0.05e-12L}),
            "R1 in R1_l 25.5\nLR1 R1_l mid 5e-10\nCR1 in mid 5e-14\n");
  EXPECT_EQ(spice_part("RC", "in", "out", 68.0L, {0.0L, 0.1e-12L}),
            "RC in out 68\nCRC in out 1e-13\n");
  EXPECT_EQ(spice_part("RA", "in", "com", 150.0L, {}), "RA in com 150\n");
}

double db(std::complex<double> s) {
  return 20.0 * std::log10(std::abs(s));
}

TEST(SpiceParts, NgspiceAcAnalysisGivesTheNodalSolvesResponse) {
  if (!padtool_test::have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  // A 50-to-75-ohm T pad of 1206-like parts, measured forward and reverse as padtool's netlist
  // does: 1 V behind one port's reference, the other port closed by its own.
  const Parasitics p{1e-9L, 0.08e-12L};
  const long double rs = 50.0L, rl = 75.0L, r1 = 43.3L, r2 = 60.4L, r3 = 43.0L;
  const FrequencyGrid grid{1e6L, 1e10L, 81, GridSpacing::kLogarithmic};
  std::string deck = "T pad in ngspice\n.subckt pad in out com\n";
  deck += spice_part("R1", "in", "mid", r1, p) + spice_part("R2", "mid", "out", r2, p) +
          spice_part("R3", "mid", "com", r3, p);
  deck += ".ends pad\n";
  deck += "Vf gen 0 DC 1 AC 1\nRsf gen in " + spice_number(rs) + "\nXf in out 0 pad\nRlf out 0 " +
          spice_number(rl) + "\n";
  deck += "Vr rgen 0 DC 1 AC 1\nRlr rgen rout " + spice_number(rl) +
          "\nXr rin rout 0 pad\nRsr rin 0 " + spice_number(rs) + "\n";
  // 80 steps over four decades: ngspice's 20 points a decade are the grid's.
  deck += ".ac dec 20 1000000 10000000000\n.end\n";
  const std::string path =
      ::testing::TempDir() + "padtool_rf_ac_" + std::to_string(getpid()) + ".cir";
  std::ofstream(path) << deck;
  const auto v = padtool_test::run_ngspice_ac(path);
  std::remove(path.c_str());
  ASSERT_EQ(v.count("frequency"), 1u) << deck;
  const auto& hz = v.at("frequency");
  ASSERT_EQ(hz.size(), grid.points);

  const RfNetwork pad{4, {{1, 2, r1}, {2, 3, r2}, {2, 0, r3}}, {{1, 0, rs}, {3, 0, rl}}, p};
  const auto padtool_hz = grid_frequencies(grid);
  const NetworkSweep sweep = sweep_network(pad, padtool_hz);
  const double scale = std::sqrt(static_cast<double>(rs / rl));
  for (std::size_t i = 0; i < hz.size(); ++i) {
    EXPECT_NEAR(hz[i].real() / static_cast<double>(padtool_hz[i]), 1.0, 1e-12) << i;
    const auto s11 = 2.0 * v.at("v(in)")[i] - 1.0;
    const auto s21 = 2.0 * v.at("v(out)")[i] * scale;
    const auto s22 = 2.0 * v.at("v(rout)")[i] - 1.0;
    const auto s12 = 2.0 * v.at("v(rin)")[i] / scale;
    EXPECT_NEAR(db(s21), db(sweep.at(i, 1, 0)), 1e-9) << hz[i].real();
    EXPECT_NEAR(db(s12), db(sweep.at(i, 0, 1)), 1e-9) << hz[i].real();
    EXPECT_NEAR(db(s11), db(sweep.at(i, 0, 0)), 1e-7) << hz[i].real();
    EXPECT_NEAR(db(s22), db(sweep.at(i, 1, 1)), 1e-7) << hz[i].real();
  }
}

}  // namespace
}  // namespace padtool
