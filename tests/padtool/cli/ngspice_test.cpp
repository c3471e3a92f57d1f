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

#include "padtool_run.hpp"

namespace padtool {
namespace {

using nlohmann::json;

bool have_ngspice() {
  return std::system("command -v ngspice >/dev/null 2>&1") == 0;
}

// Node voltages from ngspice's operating point printout ("name   value" lines).
std::map<std::string, double> node_voltages(const std::string& deck_path) {
  const std::string command = "ngspice -b '" + deck_path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::map<std::string, double> nodes;
  if (!pipe)
    return nodes;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << text;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name, value, extra;
    if (!(fields >> name >> value) || (fields >> extra))
      continue;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    if (end && *end == '\0' && end != value.c_str())
      nodes[name] = v;
  }
  return nodes;
}

struct SimulatedPad {
  double attenuation_db, input_ohms, output_ohms;
};

// The measurement the netlist's comment describes: 1 V behind RS forward, 1 V behind RL reverse.
SimulatedPad measure(const std::map<std::string, double>& v, const std::string& p, double rs,
                     double rl) {
  const double vin = v.at(p + "in"), vout = v.at(p + "out"), vrout = v.at(p + "rout");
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
  std::remove(deck.c_str());
  ASSERT_FALSE(nodes.empty());

  const double rs = doc["source_ohms"].get<double>(), rl = doc["load_ohms"].get<double>();
  std::vector<json> pads;
  if (doc.contains("network"))
    pads.push_back(doc["network"]);
  else
    for (const json& pad : doc["designs"][0]["pads"])
      pads.push_back(pad);
  for (const json& pad : pads) {
    const json& built = pad.contains("standard") ? pad["standard"] : pad;
    const std::string prefix = pad["topology"] == "T" ? "t_" : "pi_";
    const SimulatedPad sim = measure(nodes, prefix, rs, rl);
    // ngspice prints seven significant digits.
    EXPECT_NEAR(sim.attenuation_db, built["attenuation_db"].get<double>(), 2e-5) << prefix;
    const double in = built["input"]["ohms"].get<double>();
    const double out = built["output"]["ohms"].get<double>();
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
        SimCase{{"analyse", "--source", "600", "--load", "50", "--t", "470,10,120"}}));

}  // namespace
}  // namespace padtool
