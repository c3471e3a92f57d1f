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
using padtool_test::node_voltages;

struct SimulatedPad {
  double attenuation_db, input_ohms, output_ohms;
};

// The measurement the netlist's comment describes: 1 V behind RS forward, 1 V behind RL reverse.
SimulatedPad measure(const std::map<std::string, double>& v, const std::string& p, double rs,
                     double rl) {
  // A splitter's first output is out1. A balanced pad's output floats: its voltage is the
  // difference of its two lines.
  const std::string out = v.count(p + "out") ? "out" : "out1";
  const auto floating = v.find(p + out + "_n");
  const double vout = v.at(p + out) - (floating == v.end() ? 0.0 : floating->second);
  const double vin = v.at(p + "in"), vrout = v.at(p + "r" + out);
  const double current = (1.0 - vin) / rs;
  return {10.0 * std::log10(vin * current * rl / (vout * vout)), vin / current,
          vrout * rl / (1.0 - vrout)};
}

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
  const auto nodes = node_voltages(deck);
  const std::vector<std::string> prefixes = deck_prefixes(deck);
  std::remove(deck.c_str());
  ASSERT_FALSE(nodes.empty());

  const double rs = doc["source_ohms"].get<double>(), rl = doc["load_ohms"].get<double>();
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
    const SimulatedPad sim = measure(nodes, prefix, rs, rl);
    // ngspice prints seven significant digits.
    EXPECT_NEAR(sim.attenuation_db, built["attenuation_db"].get<double>(), 2e-5) << prefix;
    const double in = built["input"]["ohms"].get<double>();
    const double out = built[built.contains("output") ? "output" : "output1"]["ohms"].get<double>();
    EXPECT_NEAR(sim.input_ohms, in, 2e-5 * in) << prefix;
    EXPECT_NEAR(sim.output_ohms, out, 2e-5 * out) << prefix;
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
