// The splitter's netlist in ngspice: the operating points of the forward and reverse tests give
// the loss, the port resistances and the isolation the evaluation reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ngspice_run.hpp"
#include "padtool/splitter_netlist.hpp"
#include "padtool/splitter_parts.hpp"

namespace padtool {
namespace {

// z is the resistance at every port, ways the number of outputs; series and legs are passed to
// choose_splitter_parts.
struct SplitCase {
  long double z;
  int ways;
  ESeries series;
  int legs;
};

class NgspiceSplitter : public ::testing::TestWithParam<SplitCase> {};

TEST_P(NgspiceSplitter, AgreesOnLossPortsAndIsolation) {
  // Without ngspice the test is skipped, not failed.
  if (!padtool_test::have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  const SplitCase c = GetParam();
  const SplitterParts parts =
      choose_splitter_parts(designed_splitter(Real(c.z), c.ways), c.series, c.legs);
  // The process id in the deck's name keeps parallel runs from writing the same file.
  const std::string deck =
      ::testing::TempDir() + "padtool_splitter_" + std::to_string(getpid()) + ".cir";
  // The temporary stream is closed at the end of this statement, so the deck is complete before
  // ngspice reads it.
  std::ofstream(deck) << splitter_netlist(parts.splitter, parts.arm, "splitter");
  const auto v = padtool_test::node_voltages(deck);
  std::remove(deck.c_str());
  ASSERT_FALSE(v.empty());

  const SplitterFigures f = splitter_figures(parts.splitter);
  const double z = static_cast<double>(c.z);
  // Taking the drive as 1 V behind z ohm, the source current is the drop across z over z: vin =
  // 0.5 gives 0.5/z, so an input resistance of z.
  const double vin = v.at("sp_in"), current = (1.0 - vin) / z;
  // ngspice prints seven significant digits.
  EXPECT_NEAR(vin / current, static_cast<double>(f.input_ohms), 2e-5 * z);
  for (int k = 1; k <= c.ways; ++k) {
    const double vo = v.at("sp_o" + std::to_string(k));
    // The loss is the input power, vin times current, over the output power vo squared over z.
    EXPECT_NEAR(10.0 * std::log10(vin * current * z / (vo * vo)),
                static_cast<double>(f.loss_db[static_cast<std::size_t>(k - 1)]), 2e-5);
  }
  // From the divider formed with z, the output resistance is z·vr/(1 − vr): vr = 0.5 gives z.
  const double vr = v.at("sp_ro1");
  EXPECT_NEAR(vr * z / (1.0 - vr), static_cast<double>(f.output_ohms[0]), 2e-5 * z);
  // A matched port would sit at half the drive, so 2·v compares against that level: v = 0.05 gives
  // 20 dB of isolation.
  EXPECT_NEAR(-20.0 * std::log10(2.0 * v.at("sp_ro2")), static_cast<double>(f.isolation_db), 2e-5);
}

INSTANTIATE_TEST_SUITE_P(Decks, NgspiceSplitter,
                         ::testing::Values(SplitCase{50, 2, ESeries::kE24, 1},
                                           SplitCase{75, 3, ESeries::kE24, 2},
                                           SplitCase{50, 16, ESeries::kE96, 2},
                                           SplitCase{600, 5, ESeries::kE6, 1}));

}  // namespace
}  // namespace padtool
