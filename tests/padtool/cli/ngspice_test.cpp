// The exported netlist in a real circuit simulator: ngspice runs it in batch mode as it is, and
// everything the deck prints of the operating point is held to what padtool reported: the four
// port voltages of the forward and reverse test circuits, the attenuation and the port
// resistances.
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
  const std::vector<std::vector<std::string>> prints = padtool_test::deck_prints(deck);
  std::remove(deck.c_str());
  ASSERT_FALSE(printed.values.empty());

  std::vector<json> pads;
  if (doc.contains("network"))
    pads.push_back(doc["network"]);
  else
    for (const json& pad : doc["designs"][0]["pads"])
      pads.push_back(pad);
  ASSERT_EQ(prefixes.size(), pads.size());
  ASSERT_EQ(prints.size(), pads.size());
  const double source = doc["source_ohms"].get<double>();
  const double load = doc["load_ohms"].get<double>();
  for (std::size_t k = 0; k < pads.size(); ++k) {
    const json& pad = pads[k];
    const json& built = pad.contains("standard") ? pad["standard"] : pad;
    const std::string& prefix = prefixes[k];
    const double attenuation = built["attenuation_db"].get<double>();
    const double in = built["input"]["ohms"].get<double>();
    const double out = built[built.contains("output") ? "output" : "output1"]["ohms"].get<double>();
    // The test circuits drive 1 V through the source resistance into the input, the load at the
    // output (forward), and 1 V through the load resistance into the output, the source at the
    // input (reverse). A reciprocal network gives the same transducer gain both ways, so the
    // reverse circuit's input voltage is the forward one's output voltage scaled by source over
    // load.
    const double v_in = in / (source + in);
    const double v_out = std::sqrt(v_in * v_in / in * load * std::pow(10.0, -attenuation / 10));
    struct Printed {
      std::string name;  // as the deck prints it
      double expected;
      double tolerance;
    };
    // ngspice prints 16 significant digits; the calculator's attenuation carries its own
    // 10 / ln 10 of seven digits (4e-8 of itself), which the output voltages take over.
    const double v_rin = v_out * source / load;
    const std::vector<Printed> expected = {
        {"v(" + prefix + "in)", v_in, 1e-9},
        // The output side's nodes: across both nodes of a balanced pad, a splitter's first output.
        {"", v_out, 1e-6 * v_out},
        {"", v_rin, 1e-6 * v_rin},
        {"", out / (load + out), 1e-9},
        {prefix + "attenuation_db", attenuation, 1e-5},
        {prefix + "input_ohm", in, 1e-7 * in},
        {prefix + "output_ohm", out, 1e-7 * out},
    };
    ASSERT_EQ(prints[k].size(), expected.size()) << prefix;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::string& name = prints[k][i];
      if (!expected[i].name.empty()) {
        EXPECT_EQ(name, expected[i].name);
      }
      ASSERT_TRUE(printed.values.contains(name)) << name;
      EXPECT_NEAR(printed.values.at(name), expected[i].expected, expected[i].tolerance) << name;
    }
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
