// The frequency response against two independent solvers: ngspice's AC analysis of the netlist
// padtool exports, and scikit-rf reading padtool's Touchstone file beside its own calculation
// of the pad from its parts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "deck_prefixes.hpp"
#include "ngspice_run.hpp"
#include "padtool_run.hpp"
#include "support/command_output.hpp"
#include "support/file_text.hpp"

namespace padtool {
namespace {

using nlohmann::json;
using padtool_test::temp_path;

std::vector<json> pads_of(const json& doc) {
  if (doc.contains("network"))
    return {doc["network"]};
  return {doc["designs"][0]["pads"].begin(), doc["designs"][0]["pads"].end()};
}

class NgspiceAc : public ::testing::TestWithParam<std::vector<std::string>> {};

// ngspice -b on the deck as written prints, for each pad, a row per frequency: the frequency and
// the magnitude (dB) and phase (degrees) of S11, S21, S12 and S22. The frequencies are padtool's
// own, every one of them, and every column printed is held to padtool's JSON: its figures, and
// the S-parameters themselves.
//
// ngspice's solve leaves an S-parameter within about 1e-13 of padtool's; the magnitude and phase
// may stray by what 1e-11 allows, so a small reflection's phase is held more loosely than a
// large one's.
TEST_P(NgspiceAc, PrintsEveryPointOfTheSweep) {
  if (!padtool_test::have_ngspice())
    GTEST_SKIP() << "ngspice is not installed";
  const std::string deck = temp_path("ac.cir");
  std::vector<std::string> args = GetParam();
  args.insert(args.end(), {"--format", "json", "--spice", deck});
  const auto outcome = padtool_test::run(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const json doc = json::parse(outcome.out);
  const padtool_test::NgspicePrint printed = padtool_test::ngspice_print(deck);
  const std::vector<std::string> prefixes = padtool_test::deck_prefixes(deck);
  std::vector<std::vector<std::string>> tables;  // the AC print of each pad, in deck order
  for (std::vector<std::string>& print : padtool_test::deck_prints(deck))
    if (!print.empty() && print.front() == "frequency_hz")
      tables.push_back(std::move(print));
  std::remove(deck.c_str());
  const std::vector<json> pads = pads_of(doc);
  ASSERT_EQ(prefixes.size(), pads.size());
  ASSERT_EQ(tables.size(), pads.size());
  const std::vector<std::string> kSParameters = {"11", "21", "12", "22"};
  for (std::size_t k = 0; k < pads.size(); ++k) {
    const json& r = pads[k]["frequency_response"];
    const std::string& p = prefixes[k];
    // Every column the pad's table prints is read below.
    std::vector<std::string> read = {"frequency_hz"};
    for (const std::string& s : kSParameters)
      read.insert(read.end(), {p + "db" + s, p + "ph" + s});
    ASSERT_EQ(tables[k], read) << p;
    const std::string out = r.contains("return_loss_out_db") ? "out" : "out1";  // a splitter's
    const std::size_t n = r["frequency_hz"].size();
    const auto column = [&](const std::string& name) -> const std::vector<double>& {
      static const std::vector<double> kNone;
      const auto found = printed.columns.find(name);
      return found == printed.columns.end() ? kNone : found->second;
    };
    ASSERT_EQ(column("frequency_hz").size(), n) << p;
    ASSERT_EQ(column(p + "db21").size(), n) << p;
    for (std::size_t i = 0; i < n; ++i) {
      const double hz = r["frequency_hz"][i].get<double>();
      // ngspice prints 16 significant digits: the very frequency.
      ASSERT_NEAR(column("frequency_hz")[i] / hz, 1.0, 1e-15) << i;
      const double loss = r["attenuation_db"][i].get<double>();
      EXPECT_NEAR(-column(p + "db21")[i], loss, 1e-9) << p << hz;
      EXPECT_NEAR(-column(p + "db12")[i], loss, 1e-9) << p << hz;  // S12 = S21
      EXPECT_NEAR(column(p + "ph21")[i], r["phase_deg"][i].get<double>(), 1e-9) << p << hz;
      EXPECT_NEAR(-column(p + "db11")[i], r["return_loss_in_db"][i].get<double>(), 1e-4) << p << hz;
      EXPECT_NEAR(-column(p + "db22")[i], r["return_loss_" + out + "_db"][i].get<double>(), 1e-4)
          << p << hz;
      for (const std::string& s : kSParameters) {
        const std::complex<double> value(r["s" + s + "_re"][i].get<double>(),
                                         r["s" + s + "_im"][i].get<double>());
        const double magnitude = std::abs(value);
        const double stray = 1e-11 / magnitude;  // of the magnitude, relative; of the phase, rad
        EXPECT_NEAR(column(p + "db" + s)[i], 20 * std::log10(magnitude), 8.7 * stray + 1e-9)
            << p << " S" << s << " at " << hz;
        const double degrees = std::arg(value) * 180 / std::numbers::pi;
        const double turned = std::remainder(column(p + "ph" + s)[i] - degrees, 360.0);
        EXPECT_NEAR(turned, 0.0, 57.3 * stray + 1e-9) << p << " S" << s << " at " << hz;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, NgspiceAc,
    ::testing::Values(
        // 37 points over 3.78 decades: no whole number a decade, and still padtool's points.
        std::vector<std::string>{"design", "--source", "50", "--load", "50", "--loss", "10",
                                 "--series", "E24", "--package", "0603", "--freq", "1MHz:6GHz",
                                 "--points", "37"},
        std::vector<std::string>{"design", "--source", "50", "--load", "600", "--loss", "20",
                                 "--series", "E96", "--parasitics", "L=1.2nH,C=0.15pF", "--freq",
                                 "100kHz:10GHz", "--points", "51"},
        std::vector<std::string>{"analyse", "--source", "75", "--load", "50", "--pi", "150,110,43",
                                 "--package", "2512", "--freq", "1MHz:3GHz", "--points", "61",
                                 "--linear"},
        // The other topologies: legs of two parts, each part with its own parasitics; the
        // balanced pads' floating ports; a splitter's terminated outputs.
        std::vector<std::string>{"design", "--source", "50", "--load", "50", "--loss", "10",
                                 "--pad", "bridged-t,h,o", "--series", "E24", "--legs", "2",
                                 "--package", "0402", "--freq", "1MHz:10GHz", "--points", "41"},
        std::vector<std::string>{"design", "--source", "75", "--load", "50", "--loss", "min",
                                 "--pad", "l", "--package", "1206", "--freq", "1MHz:10GHz",
                                 "--points", "41"},
        std::vector<std::string>{"splitter", "--impedance", "50", "--ways", "4", "--series", "E24",
                                 "--package", "0805", "--freq", "1MHz:10GHz", "--points", "41"}));

// ---- scikit-rf ---------------------------------------------------------------------------

std::string scikit_rf(const std::string& arguments) {
  const std::string command =
      "/usr/bin/python3 '" PADTOOL_TOUCHSTONE_CHECK "' " + arguments + " 2>&1";
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  EXPECT_EQ(run.status, 0) << run.text;
  return run.text;
}

// The figure of the line "largest difference D" (not "... from 2.0 D"), or 1 when there is none.
double largest_difference(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("largest difference ", 0) == 0 && line.find("from") == std::string::npos)
      return std::stod(line.substr(line.rfind(' ') + 1));
  return 1.0;
}

struct SkrfCase {
  std::vector<std::string> args;
  bool equal_terminations;
};

class ScikitRf : public ::testing::TestWithParam<SkrfCase> {};

// The file padtool writes unasked (1.1 between equal terminations, else 2.0, which scikit-rf
// reads where it can) and the version 1.1 file of --touchstone-version 1, referred to the
// source resistance: scikit-rf reads it as it is, and renormalised to the pad's own
// terminations it is the pad of scikit-rf's calculation and the numbers of the 2.0 file.
TEST_P(ScikitRf, ReadsTheFilesAndAgreesWithItsOwnCalculation) {
  ASSERT_EQ(std::system("/usr/bin/python3 -c 'import skrf' >/dev/null 2>&1"), 0)
      << "python3-scikit-rf is missing: scripts/setup.sh installs it";
  const std::string plainest = temp_path("pad.s2p"), one = temp_path("pad-1.s2p");
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--format", "json", "--pad", "t", "--touchstone", plainest});
  const auto outcome = padtool_test::run(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  args.back() = one;
  args.insert(args.end(), {"--touchstone-version", "1"});
  ASSERT_EQ(padtool_test::run(args).status, 0);
  const json doc = json::parse(outcome.out);
  const json& pad = doc["designs"][0]["pads"][0];
  const json& r = pad["frequency_response"];
  std::ostringstream a;
  a.precision(17);
  a << doc["source_ohms"].get<double>() << " " << doc["load_ohms"].get<double>() << " t";
  for (const json& part : pad["standard"]["resistors"])
    a << " " << part["ohms"].get<double>();
  a << " " << r["series_henry"].get<double>() << " " << r["parallel_farad"].get<double>();
  const bool equal = GetParam().equal_terminations;
  const std::string read = scikit_rf("'" + plainest + "' " + a.str());
  const std::string renormalised =
      scikit_rf("'" + one + "' " + a.str() + (equal ? "" : " '" + plainest + "'"));
  const std::string comment = padcalc::testing::file_text(one);
  std::remove(plainest.c_str());
  std::remove(one.c_str());

  EXPECT_NE(read.find(equal ? "version 1.1\n" : "version 2.0\n"), std::string::npos) << read;
  if (read.find("unreadable") == std::string::npos) {
    EXPECT_NE(read.find("points 201"), std::string::npos) << read;
    EXPECT_LT(largest_difference(read), 1e-6) << read;
  }
  EXPECT_NE(renormalised.find("version 1.1\n"), std::string::npos) << renormalised;
  EXPECT_NE(renormalised.find("points 201"), std::string::npos) << renormalised;
  EXPECT_LT(largest_difference(renormalised), 1e-6) << renormalised;
  if (!equal) {
    const std::string key = "largest difference from 2.0 ";
    const std::size_t at = renormalised.find(key);
    ASSERT_NE(at, std::string::npos) << renormalised;
    EXPECT_LT(std::stod(renormalised.substr(at + key.size())), 1e-12) << renormalised;
    EXPECT_NE(comment.find("\n! renormalised: every port referred to 50.0 ohm (its terminations: "
                           "50.0 ohm at input, 600.0 ohm at output)\n# Hz S RI R 50\n"),
              std::string::npos)
        << comment;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScikitRf,
    ::testing::Values(SkrfCase{{"design", "--source", "50", "--load", "50", "--loss", "10",
                                "--series", "E24", "--package", "0603", "--freq", "1MHz:6GHz"},
                               true},
                      SkrfCase{{"design", "--source", "50", "--load", "600", "--loss", "20",
                                "--series", "E48", "--package", "1206", "--freq", "1MHz:6GHz"},
                               false}));

}  // namespace
}  // namespace padtool
