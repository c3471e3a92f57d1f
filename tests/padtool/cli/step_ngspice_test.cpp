// A step attenuator's deck in a real circuit simulator: ngspice's AC analysis of every state,
// at 1 Hz and at the band's worst frequency, gives the attenuation and phase padtool reported
// for it, switches and all.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "ngspice_run.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using nlohmann::json;

// The difference of two phases in degrees, folded into (-180, 180].
double phase_difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0)
    d -= 360.0;
  if (d <= -180.0)
    d += 360.0;
  return d;
}

TEST(StepNgspice, EveryStateOfAFiveSectionBuildWithItsSwitches) {
  if (!padtool_test::have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  const std::string deck =
      ::testing::TempDir() + "padtool_step_ngspice_" + std::to_string(getpid()) + ".cir";
  const auto outcome = padtool_test::run({"step",         "--source", "50",
                                          "--load",       "50",       "--bits",
                                          "1,2,4,8,16",   "--pad",    "pi,pi,t,t,pi",
                                          "--switch-ron", "1.5",      "--switch-coff",
                                          "0.25pF",       "--freq",   "10MHz:3GHz",
                                          "--points",     "21",       "--format",
                                          "json",         "--spice",  deck});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const json doc = json::parse(outcome.out);
  const padtool_test::NgspicePrint printed = padtool_test::ngspice_print(deck);
  std::remove(deck.c_str());
  ASSERT_TRUE(doc.contains("worst_frequency"));
  for (const auto& [prefix, states] :
       {std::pair<std::string, json>{"dc_", doc["states"]},
        std::pair<std::string, json>{"hf_", doc["worst_frequency"]["states"]}}) {
    ASSERT_EQ(states.size(), 32U);
    for (const json& state : states) {
      const std::string code = std::to_string(state["code"].get<unsigned>());
      ASSERT_TRUE(printed.values.contains(prefix + "a" + code)) << prefix << code;
      EXPECT_NEAR(printed.values.at(prefix + "a" + code), state["attenuation_db"].get<double>(),
                  1e-4)
          << prefix << code;
      EXPECT_NEAR(phase_difference(printed.values.at(prefix + "p" + code),
                                   state["phase_deg"].get<double>()),
                  0.0, 1e-3)
          << prefix << code;
    }
  }
}

}  // namespace
}  // namespace padtool
