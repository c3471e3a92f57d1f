// The keys a request has and the command line does not: frequencies listed one by one, and
// every Monte Carlo trial's figures. Requests go in as JSON, as a script or the Python module
// hands them to the engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "numeric/extended_text.hpp"
#include "padtool/door/door.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/request/request_json.hpp"

namespace padtool {
namespace {

Checked<Report> run_json(const std::string& text) {
  const Checked<Request> request = request_from_json(text, &FaceSet::batch);
  if (!request)
    return Reason{request.reason()};
  return run_request(*request);
}

const PadReport& only_pad(const Report& report) {
  EXPECT_EQ(report.steps.size(), 1u);
  EXPECT_EQ(report.steps.front().pads.size(), 1u);
  return report.steps.front().pads.front();
}

constexpr const char* kPad =
    R"("command": "design", "source": 50, "load": 75, "loss": 10, "pad": "pi", "series": "E24",
       "package": "0603", )";

// The points of a --freq grid listed one by one give that grid's response to the last bit,
// and a list of any frequencies gives exactly those.
TEST(ListedFrequencies, AreTheSweepsFrequenciesExactly) {
  const Checked<Report> grid =
      run_json(std::string("{") + kPad + R"("freq": "1MHz:6GHz", "points": 7})");
  ASSERT_TRUE(grid) << grid.reason();
  const PadResponse& spaced = *only_pad(*grid).response;
  // Each of the grid's frequencies in as many digits as tell its extended value, as a text: a
  // JSON number is a double.
  std::string list;
  for (const Extended hz : spaced.sweep.hz) {
    list += (list.empty() ? "\"" : ", \"") + padcalc::general_text(hz, 21) + "\"";
  }
  const Checked<Report> listed =
      run_json(std::string("{") + kPad + R"("frequencies": [)" + list + "]}");
  ASSERT_TRUE(listed) << listed.reason();
  const PadResponse& given = *only_pad(*listed).response;
  ASSERT_EQ(given.sweep.hz.size(), spaced.sweep.hz.size());
  for (std::size_t p = 0; p < given.sweep.hz.size(); ++p) {
    EXPECT_EQ(given.sweep.hz[p], spaced.sweep.hz[p]);
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 2; ++j)
        EXPECT_EQ(given.sweep.at(p, k, j), spaced.sweep.at(p, k, j)) << p;
  }
  EXPECT_EQ(listed->options.rf->grid.spacing, GridSpacing::kListed);

  const Checked<Report> uneven =
      run_json(std::string("{") + kPad + R"("frequencies": [1e6, "2.5MHz", 3.1e9, "1GHz"]})");
  ASSERT_FALSE(uneven);  // not rising
  const Checked<Report> some =
      run_json(std::string("{") + kPad + R"("frequencies": "1e6,2.5MHz,1GHz,3.1e9"})");
  ASSERT_TRUE(some) << some.reason();
  const std::vector<Extended> expected{1e6_ext, 2.5e6_ext, 1e9_ext, 3.1e9_ext};
  EXPECT_EQ(only_pad(*some).response->sweep.hz, expected);
  const Checked<Report> one = run_json(std::string("{") + kPad + R"("frequencies": [2e9]})");
  ASSERT_TRUE(one) << one.reason();
  EXPECT_EQ(only_pad(*one).response->sweep.hz.size(), 1u);
}

TEST(ListedFrequencies, RefusedWithTheirReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("frequencies": [2e6, 1e6])",
       "--frequencies: 1e+06 Hz does not lie above the one before it, 2e+06 Hz"},
      {R"("frequencies": [1e6, 1e6])",
       "--frequencies: 1e+06 Hz does not lie above the one before it, 1e+06 Hz"},
      {R"("frequencies": [0, 1e6])", "--frequencies: a frequency must be above 0 Hz, not 0 Hz"},
      {R"("frequencies": [1e6, 2e12])",
       "--frequencies: 2e+12 Hz lies above the highest frequency, 1e+12 Hz"},
      {R"("frequencies": [1e6, "fast"])",
       "--frequencies: 'fast' is not a frequency (Hz, kHz, MHz, GHz)"},
      {R"("frequencies": [])", "--frequencies: an empty list"},
      {R"("frequencies": [1e6], "freq": "1MHz:2MHz")",
       "--frequencies: give the sweep as --freq or as frequencies, not both"},
      {R"("frequencies": [1e6, 2e6], "points": 3)",
       "--points spaces a --freq sweep; listed frequencies are taken as they are"},
      {R"("frequencies": [1e6, 2e6], "linear": true)",
       "--linear spaces a --freq sweep; listed frequencies are taken as they are"},
      {R"("every-trial": true)", "--every-trial needs a Monte Carlo: --tolerance PCT"},
  };
  for (const auto& [keys, reason] : cases) {
    const Checked<Report> report = run_json(std::string("{") + kPad + keys + "}");
    ASSERT_FALSE(report) << keys;
    EXPECT_EQ(report.reason(), reason) << keys;
  }
}

// Each trial as drawn: as many as asked, the percentiles those of the trials, and each port's
// resistance the one its return loss is of.
TEST(EveryTrial, KeepsTheTrialsThePercentilesAreOf) {
  for (const char* pad : {"t", "l", "o"}) {
    const Checked<Report> report =
        run_json(std::string(R"({"command": "design", "source": 50, "load": 75, "loss": 10,
                                 "tolerance": 5, "trials": 501, "seed": 9, "every_trial": true,
                                 "pad": ")") +
                 pad + "\"}");
    ASSERT_TRUE(report) << report.reason();
    const PadReport& built = only_pad(*report);
    const MonteCarloSpread& mc = *built.monte_carlo;
    ASSERT_TRUE(mc.every_trial);
    const TrialFigures& t = *mc.every_trial;
    ASSERT_EQ(t.attenuation_db.size(), 501u);
    std::vector<Extended> attenuation = t.attenuation_db;
    EXPECT_EQ(reported_percentiles(attenuation), mc.attenuation_db) << pad;
    const Extended terminations[] = {50, 75};
    for (std::size_t p = 0; p < 2; ++p) {
      ASSERT_EQ(t.port_ohms[p].size(), 501u);
      std::vector<Extended> loss = t.return_loss_db[p];
      EXPECT_EQ(reported_percentiles(loss), mc.return_loss_db[p]) << pad;
      for (std::size_t k = 0; k < 501; ++k)
        EXPECT_EQ(return_loss_db(t.port_ohms[p][k], terminations[p]), t.return_loss_db[p][k]);
    }
  }
  const Checked<Report> plain = run_json(
      R"({"command": "design", "source": 50, "load": 75, "loss": 10, "tolerance": 5, "pad": "t"})");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(only_pad(*plain).monte_carlo->every_trial);
}

}  // namespace
}  // namespace padtool
