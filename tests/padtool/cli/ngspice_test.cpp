// The exported netlist in a real circuit simulator: ngspice runs it in batch mode as it is, and
// the operating point it finds gives the attenuation and port resistances padtool reported.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "deck_prefixes.hpp"
#include "ngspice_run.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using nlohmann::json;
using padtool_test::deck_prefixes;
using padtool_test::have_ngspice;
using padtool_test::ngspice_print;

struct SimCase {
  std::vector<std::string> args;
};

class Ngspice : public ::testing::TestWithParam<SimCase> {};

TEST_P(Ngspice, AgreesWithPadtoolOnAttenuationAndPorts) {
  if (!have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  // One deck per test process: ctest runs the cases side by side.
  const std::string deck =
      ::testing::TempDir() + "padtool_ngspice_" + std::to_string(getpid()) + ".cir";
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--format", "json", "--spice", deck});
  const auto outcome = padtool_test::run(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const json doc = json::parse(outcome.out);
  const padtool_test::NgspicePrint printed = ngspice_print(deck);
  const std::vector<std::string> prefixes = deck_prefixes(deck);
  std::remove(deck.c_str());
  ASSERT_FALSE(printed.values.empty());

  std::vector<json> pads;
  if (doc.contains("network"))
    pads.push_back(doc["network"]);
  else
    for (const json& pad : doc["designs"][0]["pads"])
      pads.push_back(pad);
  ASSERT_EQ(prefixes.size(), pads.size());
  for (std::size_t k = 0; k < pads.size(); ++k) {
    const json& pad = pads[k];
    const json& built = pad.contains("standard") ? pad["standard"] : pad;
    const std::string& prefix = prefixes[k];
    // What the deck prints of its operating point, with 16 significant digits; the
    // calculator's attenuation carries its own 10 / ln 10 of seven digits (4e-8 of itself).
    const auto figure = [&](const char* name) { return printed.values.at(prefix + name); };
    EXPECT_NEAR(figure("attenuation_db"), built["attenuation_db"].get<double>(), 1e-5) << prefix;
    const double in = built["input"]["ohms"].get<double>();
    const double out = built[built.contains("output") ? "output" : "output1"]["ohms"].get<double>();
    EXPECT_NEAR(figure("input_ohm"), in, 1e-7 * in) << prefix;
    EXPECT_NEAR(figure("output_ohm"), out, 1e-7 * out) << prefix;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, Ngspice,
    ::testing::Values(
        SimCase{{"design", "--source", "50", "--load", "600", "--loss", "20", "--series", "E24"}},
        SimCase{{"design", "--source", "75", "--load", "50", "--loss", "6", "--series", "E6"}},
        SimCase{{"design", "--source", "50", "--load", "50", "--loss", "40"}},
        SimCase{{"analyse", "--source", "50", "--load", "50", "--pi", "100,150,68"}},
        SimCase{{"analyse", "--source", "600", "--load", "50", "--t", "470,10,120"}},
        // Every other topology, exact and in standard parts of one or two.
        SimCase{{"design", "--source", "50", "--load", "50", "--loss", "10", "--pad",
                 "bridged-t,h,o", "--series", "E24"}},
        SimCase{{"design", "--source", "600", "--load", "150", "--loss", "20", "--pad", "h,o"}},
        SimCase{{"design", "--source", "75", "--load", "50", "--loss", "min", "--pad", "l"}},
        SimCase{{"design", "--source", "8", "--load", "8", "--loss", "6", "--pad", "l", "--match",
                 "load", "--series", "E12"}},
        SimCase{{"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "all",
                 "--series", "E24", "--legs", "2"}},
        SimCase{{"analyse", "--source", "600", "--load", "600", "--o", "1500,1400,300,310"}},
        SimCase{{"splitter", "--impedance", "50", "--ways", "3", "--series", "E24", "--legs", "2"}},
        SimCase{{"splitter", "--impedance", "75", "--ways", "16"}}));

}  // namespace
}  // namespace padtool
