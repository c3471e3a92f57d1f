// A pad built for a band, run in a circuit simulator: ngspice's AC analysis of the netlist padtool
// writes for the chosen build (each part with its own size's parasitics) holds the band padtool
// reports, and fails just past its edge; so does one compensated by a capacitor.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "deck_prefixes.hpp"
#include "ngspice_run.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using nlohmann::json;

class BandInNgspice : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BandInNgspice, HoldsTheReportedBand) {
  if (!padtool_test::have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  const std::string deck =
      ::testing::TempDir() + "padtool_band_" + std::to_string(getpid()) + ".cir";
  std::vector<std::string> args = GetParam();
  const bool compensate = std::find(args.begin(), args.end(), "--compensate") != args.end();
  args.insert(args.end(), {"--optimise", "band", "--format", "json", "--spice", deck});
  const auto outcome = padtool_test::run(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const json doc = json::parse(outcome.out);
  const padtool_test::NgspicePrint printed = padtool_test::ngspice_print(deck);
  const std::vector<std::string> prefixes = padtool_test::deck_prefixes(deck);
  std::remove(deck.c_str());
  const json& pads = doc["designs"][0]["pads"];
  ASSERT_EQ(prefixes.size(), pads.size());
  for (std::size_t k = 0; k < pads.size(); ++k) {
    const json& band = pads[k]["band_design"];
    const json& best = band["best"];
    const std::string& p = prefixes[k];
    // A capacitor of compensation is in the deck as a part of its own.
    EXPECT_EQ(best.contains("capacitor_farad") && !best["capacitor_farad"].is_null(), compensate)
        << p;
    const double dc = best["dc_attenuation_db"].get<double>();
    const double within = band["within_db"].get<double>();
    const double limit = band["return_loss_limit_db"].get<double>();
    const bool whole = best["flat_whole_sweep"].get<bool>();
    const double edge = best["flat_up_to_hz"].is_null() ? 0.0 : best["flat_up_to_hz"].get<double>();
    const std::vector<double>& hz = printed.columns.at("frequency_hz");
    const std::vector<double>& s21 = printed.columns.at(p + "db21");
    const std::vector<double>& s11 = printed.columns.at(p + "db11");
    const std::vector<double>& s22 = printed.columns.at(p + "db22");
    ASSERT_EQ(s21.size(), hz.size());
    bool failed_past_edge = false;
    for (std::size_t i = 0; i < hz.size(); ++i) {
      const bool holds = std::fabs(-s21[i] - dc) <= within && -s11[i] > limit && -s22[i] > limit;
      if (whole || hz[i] <= edge)
        EXPECT_TRUE(holds) << p << " at " << hz[i] << " Hz, band to " << edge;
      else if (!failed_past_edge) {
        EXPECT_FALSE(holds) << p << " first point past the edge " << edge << ": " << hz[i];
        failed_past_edge = true;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Builds, BandInNgspice,
    ::testing::Values(
        // Ends within the sweep: two-part legs of mixed sizes.
        std::vector<std::string>{"design", "--source", "50", "--load", "50", "--loss", "10",
                                 "--pad", "t", "--series", "E24", "--legs", "2", "--package",
                                 "0402,0603", "--freq", "10MHz:6GHz", "--points", "61"},
        // The whole sweep, between unequal terminations.
        std::vector<std::string>{"design", "--source", "50", "--load", "75", "--loss", "12",
                                 "--series", "E24", "--package", "0805,0402", "--freq", "1MHz:3GHz",
                                 "--points", "41"},
        // A capacitor across a series arm against its inductance.
        std::vector<std::string>{"design", "--source", "50", "--load", "50", "--loss", "10",
                                 "--pad", "t", "--series", "E24", "--package", "0805", "--freq",
                                 "10MHz:6GHz", "--points", "61", "--compensate"}));

}  // namespace
}  // namespace padtool
