// padtool's three output forms for whole runs, checked against textbook values and against the
// calculator's own design state.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"
#include "numeric/number_echo.hpp"
#include "padtool_run.hpp"
#include "support/file_text.hpp"

namespace padtool {
namespace {

using nlohmann::json;
using padcalc::Real;
using padtool_test::run;
using padtool_test::run_json;

// Returns the first entry of the design's "pads" whose "topology" equals `topology`, as a
// reference into `design`, so the document must outlive it. If no entry matches, it throws, and
// the test fails instead of reading a null entry.
const json& pad_of(const json& design, const char* topology) {
  for (const json& pad : design["pads"])
    if (pad["topology"] == topology)
      return pad;
  throw std::runtime_error("no pad");
}

// The minimum-loss pad from 75 to 50 ohms: 43.30 ohms in series on the 75-ohm side, 86.60 ohms
// across the 50-ohm side, 5.719 dB; and 0.177 dB of mismatch loss between 50 and 75 ohms.
TEST(TextbookValues, MinimumLossPadFrom75To50Ohms) {
  // The table form is checked only for the rounded figures appearing somewhere in the text. Their
  // column positions are not checked; the JSON run below carries the full-precision values.
  const auto table = run({"design", "--source", "75", "--load", "50", "--loss", "min"});
  ASSERT_EQ(table.status, 0) << table.err;
  for (const char* text : {"43.30", "86.60", "5.719", "0.177"})
    EXPECT_NE(table.out.find(text), std::string::npos) << text << "\n" << table.out;

  const json doc = run_json({"design", "--source", "75", "--load", "50", "--loss", "min"});
  EXPECT_TRUE(doc["minimum_loss_pad"].get<bool>());
  EXPECT_NEAR(doc["minimum_loss_db"].get<double>(), 5.719475475, 1e-8);
  EXPECT_NEAR(doc["mismatch_loss_db"].get<double>(), 0.1773, 1e-4);
  const json& design = doc["designs"][0];
  // Exact equality: asking for "min" must yield a design whose loss is the reported minimum loss
  // itself, not a value near it.
  EXPECT_EQ(design["loss_db"].get<double>(), doc["minimum_loss_db"].get<double>());
  // Each pad's "resistors" are in name order: R1, R2, R3 for the T and RA, RB, RC for the Pi (see
  // the names checked at the end of the next test).
  const json& t = pad_of(design, "T");
  EXPECT_NEAR(t["resistors"][0]["ohms"].get<double>(), 43.30127019, 1e-7);
  EXPECT_NEAR(t["resistors"][1]["ohms"].get<double>(), 0.0, 1e-8);  // a rounding residue
  EXPECT_NEAR(t["resistors"][2]["ohms"].get<double>(), 86.60254038, 1e-7);
  EXPECT_FALSE(t["notes"].empty());  // the residue is a wire: an L network
  const json& pi = pad_of(design, "Pi");
  EXPECT_EQ(pi["resistors"][0]["ohms"].get<double>(), 9999999999.984375);  // the shunt limit
  EXPECT_NEAR(pi["resistors"][1]["ohms"].get<double>(), 86.60254038, 1e-7);
  EXPECT_NEAR(pi["resistors"][2]["ohms"].get<double>(), 43.30127019, 1e-7);
  EXPECT_FALSE(pi["notes"].empty());
}

// JSON numbers are the calculator's stored values, bit for bit.
TEST(JsonOutput, CarriesTheDesignStateExactly) {
  // This run's JSON is compared with a DESIGNSTATE driven through the calculator directly from the
  // same source, load and loss.
  const json doc = run_json({"design", "--source", "50", "--load", "600", "--loss", "20"});
  // The calculator's first pass over the same start values.
  padcalc::DESIGNSTATE s{};
  s.RS = 50;
  s.RL = 600;
  s.DB1 = 20;
  // Both resistor sets are computed before the two power-share calls.
  padcalc::COMPUTEPIRESISTORS(s);
  padcalc::COMPUTETRESISTORS(s);
  padcalc::COMPUTEPOWERT(s);
  padcalc::COMPUTEPOWERPI(s);
  const json& design = doc["designs"][0];
  // EXPECT_EQ on doubles: every JSON number must equal the stored Real after conversion to double,
  // so the output may not round or reformat any value.
  EXPECT_EQ(design["loss_db"].get<double>(), static_cast<double>(s.DB1));
  EXPECT_EQ(doc["minimum_loss_db"].get<double>(), static_cast<double>(s.DBMINLOSS));
  EXPECT_EQ(doc["mismatch_loss_db"].get<double>(), static_cast<double>(s.DBMISMATCH));
  const json& t = pad_of(design, "T");
  const json& pi = pad_of(design, "Pi");
  // T values sit at indices 0 to 2 and Pi values at 3 to 5; the loop pairs index i with 3 + i.
  const Real values[] = {s.R1, s.R2, s.R3, s.RA, s.RB, s.RC};
  const Real shares[] = {s.P1, s.P2, s.P3, s.PA, s.PB, s.PC};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t["resistors"][i]["ohms"].get<double>(), static_cast<double>(values[i]));
    EXPECT_EQ(pi["resistors"][i]["ohms"].get<double>(), static_cast<double>(values[3 + i]));
    EXPECT_EQ(t["resistors"][i]["share_percent"].get<double>(), static_cast<double>(shares[i]));
    EXPECT_EQ(pi["resistors"][i]["share_percent"].get<double>(),
              static_cast<double>(shares[3 + i]));
  }
  EXPECT_EQ(t["resistors"][0]["name"], "R1");
  EXPECT_EQ(pi["resistors"][2]["name"], "RC");
}

TEST(JsonOutput, StandardValuesPowerAndToleranceSections) {
  // 30 dBm is 1 W of input. With E24 parts, a 0.25 W rating and 5% tolerance, every pad gets
  // standard, power, rating and tolerance sections; the fixed seed makes the 2000 trials
  // repeatable.
  const json doc = run_json({"design", "--source", "50", "--load", "50", "--loss", "10", "--series",
                             "E24", "--power", "30dBm", "--rating", "0.25W", "--tolerance", "5",
                             "--trials", "2000", "--seed", "7"});
  for (const json& pad : doc["designs"][0]["pads"]) {
    const json& std_values = pad["standard"];
    EXPECT_EQ(std_values["series"], "E24");
    EXPECT_FALSE(std_values.contains("combinations_compared"));  // the search's own business
    for (const json& r : std_values["resistors"])
      EXPECT_TRUE(r["label"].is_string());
    // The error is the attenuation of the standard-value pad minus the 10 dB asked for.
    EXPECT_NEAR(std_values["attenuation_error_db"].get<double>(),
                std_values["attenuation_db"].get<double>() - 10.0, 1e-9);
    EXPECT_NEAR(pad["power"]["input_watts"].get<double>(), 1.0, 1e-12);
    EXPECT_NEAR(pad["power"]["input_dbm"].get<double>(), 30.0, 1e-9);
    // Power is conserved: the load's watts plus each resistor's watts must add up to the 1 W
    // input.
    double total = pad["power"]["load_watts"].get<double>();
    for (const json& r : pad["power"]["resistors"])
      total += r["watts"].get<double>();
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_GT(pad["rating"]["max_input_watts"].get<double>(), 0.25);
    const json& mc = pad["tolerance"]["monte_carlo"];
    EXPECT_EQ(mc["trials"].get<int>(), 2000);
    EXPECT_EQ(mc["seed"].get<int>(), 7);
    EXPECT_EQ(mc["percentiles"], json::parse("[1,5,50,95,99]"));
    const json& corners = pad["tolerance"]["corners"];
    // Each figure's percentiles (1, 5, 50, 95, 99) must be non-decreasing. Even the 1st percentile
    // may not fall below the corner analysis's low; 1e-9 absorbs rounding.
    for (const char* figure : {"attenuation_db", "return_loss_in_db", "return_loss_out_db"}) {
      const auto& p = mc[figure];
      for (std::size_t k = 1; k < p.size(); ++k)
        EXPECT_LE(p[k - 1].get<double>(), p[k].get<double>());
      EXPECT_GE(p.front().get<double>(), corners[figure]["low"].get<double>() - 1e-9) << figure;
    }
    // For attenuation, the 99th percentile is also held at or below the corner high.
    EXPECT_LE(mc["attenuation_db"].back().get<double>(),
              corners["attenuation_db"]["high"].get<double>() + 1e-9);
  }
}

TEST(JsonOutput, AnalyseGivesTheNetworkAsItStands) {
  // Worked check: the shares 53.029548 + 4.862891 + 32.746738 + 9.360824 add to 100% of the input
  // power. The load's 9.36% gives 10·log10(100/9.360824) ≈ 10.2869 dB, the attenuation expected
  // here.
  const json doc =
      run_json({"analyse", "--source", "50", "--load", "50", "--t", "25.97469266,25.97469266,33"});
  EXPECT_EQ(doc["command"], "analyse");
  EXPECT_NEAR(doc["attenuation_db"].get<double>(), 10.2868596, 1e-6);
  const json& net = doc["network"];
  EXPECT_EQ(net["topology"], "T");
  EXPECT_NEAR(net["resistors"][0]["share_percent"].get<double>(), 53.029548, 1e-5);
  EXPECT_NEAR(net["resistors"][1]["share_percent"].get<double>(), 4.862891, 1e-5);
  EXPECT_NEAR(net["resistors"][2]["share_percent"].get<double>(), 32.746738, 1e-5);
  EXPECT_NEAR(net["load_share_percent"].get<double>(), 9.360824, 1e-5);
  EXPECT_NEAR(net["input"]["ohms"].get<double>(), 48.98154679, 1e-7);
}

TEST(CsvOutput, OneHeaderAndOneLinePerStepWithTheSameColumns) {
  // A loss of 17:20:0.5 sweeps from 17 to 20 dB in 0.5 dB steps.
  const auto outcome = run({"design", "--source", "50", "--load", "600", "--loss", "17:20:0.5",
                            "--series", "E96", "--format", "csv"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream lines(outcome.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line);
  ASSERT_EQ(rows.size(), 1u + 7u);  // 17, 17.5, ... 20
  // Equal comma counts keep every field under its header. This holds only while no field itself
  // contains a comma.
  const auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
  for (const std::string& row : rows)
    EXPECT_EQ(commas(row), commas(rows[0])) << row;
  EXPECT_EQ(rows[0].rfind("source_ohm,load_ohm,loss_db,", 0), 0u);
  EXPECT_NE(rows[0].find("T_std_R1"), std::string::npos);
  EXPECT_NE(rows[0].find("Pi_std_error_db"), std::string::npos);
  // The first three columns are source, load and loss, with whole numbers printed without a
  // decimal point.
  EXPECT_EQ(rows[1].rfind("50,600,17,", 0), 0u);
  EXPECT_EQ(rows[7].rfind("50,600,20,", 0), 0u);
}

// The heat at the ambient in JSON and CSV: each resistor's figures and the largest input each
// way; a pad that cannot be built (below the minimum loss, at 10 dB from 50 to 600 ohms) keeps
// its CSV columns, empty.
TEST(HeatOutput, JsonAndCsvCarryTheFigures) {
  const json report =
      run_json({"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "pi",
                "--package", "0805", "--power", "1W", "--ambient", "85", "--reverse"});
  const json& heat = pad_of(report["designs"][0], "Pi")["thermal"];
  EXPECT_EQ(heat["ambient_c"], 85.0);
  EXPECT_EQ(heat["rth_k_per_w"], 440.0);
  EXPECT_EQ(heat["rth_typical"], true);
  EXPECT_EQ(heat["power_enters"], "load");
  EXPECT_NEAR(heat["resistors"][1]["watts"].get<double>(), 0.5194938533, 1e-9);
  // Film temperature is the ambient plus watts times the thermal resistance: 85 + 0.5195 × 440 ≈
  // 313.6 °C.
  EXPECT_NEAR(heat["resistors"][1]["film_c"].get<double>(), 85 + 0.5194938533 * 440, 1e-6);
  EXPECT_EQ(heat["resistors"][1]["over_temperature"], true);
  // The expected derated figure is 0.125 scaled by 70/85, about 0.1029 W.
  EXPECT_NEAR(heat["resistors"][0]["derated_watts"].get<double>(), 0.125 * 70 / 85, 1e-15);
  EXPECT_EQ(heat["from_source"]["limited_by"], "RA");
  EXPECT_EQ(heat["from_load"]["limited_by"], "RB");
  // With 1 W applied, RB's 0.5195 W is also its watts per watt of input. The largest input from
  // the load is therefore 0.1029 / 0.5195 ≈ 0.198 W.
  EXPECT_NEAR(heat["from_load"]["max_input_watts"].get<double>(), 0.125 * 70 / 85 / 0.5194938533,
              1e-9);

  const auto csv =
      run({"design", "--source", "50", "--load", "600", "--loss", "10:20:10", "--pad", "t",
           "--package", "0603", "--power", "0.1", "--ambient", "85", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    rows.emplace_back();
    std::istringstream fields(line);
    // getline drops a trailing empty field, so a row ending in empty columns has fewer fields than
    // the header. The check below accepts an index past the row's end as empty.
    for (std::string field; std::getline(fields, field, ',');)
      rows.back().push_back(field);
  }
  ASSERT_EQ(rows.size(), 3u);
  // A name missing from the header is recorded as a failure, but the header's size is still
  // returned. The checks after it then also fail instead of reading out of range.
  const auto column = [&](const std::string& name) {
    const auto at = std::find(rows[0].begin(), rows[0].end(), name);
    EXPECT_NE(at, rows[0].end()) << name;
    return static_cast<std::size_t>(at - rows[0].begin());
  };
  for (const char* name :
       {"T_thermal_R1_film_c", "T_thermal_R3_headroom_watts", "T_thermal_from_load_max_input_watts",
        "T_thermal_from_source_limited_by"}) {
    const std::size_t c = column(name);
    EXPECT_TRUE(c >= rows[1].size() || rows[1][c].empty()) << name << " at 10 dB";
    ASSERT_LT(c, rows[2].size()) << name;
    EXPECT_FALSE(rows[2][c].empty()) << name << " at 20 dB";
  }
}

TEST(TableOutput, SweepPrintsOneRowPerStep) {
  const auto outcome = run({"design", "--source", "50", "--load", "50", "--loss", "1:10:1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream lines(outcome.out);
  std::vector<std::string> rows;
  bool in_table = false;
  // Every line after the header line that starts with "dB " is counted as a row, so the table must
  // end the output.
  for (std::string line; std::getline(lines, line);) {
    if (in_table)
      rows.push_back(line);
    if (line.rfind("dB ", 0) == 0)
      in_table = true;
  }
  ASSERT_EQ(rows.size(), 10u) << outcome.out;
  // Row 3 is the 4 dB step (1, 2, 3, 4). Its R3 and RC must appear as format_real prints the
  // directly designed values.
  const padcalc::TPadDesign t = padcalc::design_t_pad(Real(50), Real(50), Real(4));
  const padcalc::PiPadDesign pi = padcalc::design_pi_pad(Real(50), Real(50), Real(4));
  EXPECT_EQ(rows[3].rfind("4.000 ", 0), 0u) << rows[3];
  EXPECT_NE(rows[3].find(padcalc::format_real(t.R3, 0, 2)), std::string::npos) << rows[3];
  EXPECT_NE(rows[3].find(padcalc::format_real(pi.RC, 0, 2)), std::string::npos) << rows[3];
  EXPECT_EQ(rows[9].rfind("10.000 ", 0), 0u) << rows[9];
}

TEST(TableOutput, BelowTheMinimumLossNamesTheNegativeResistorAndBuildsNothing) {
  // 10 dB from 50 to 600 ohms lies below the minimum loss. The design is shown with its negative
  // resistors, while the E24 and Monte Carlo sections, which need a buildable pad, must be absent.
  const auto outcome = run({"design", "--source", "50", "--load", "600", "--loss", "10", "--series",
                            "E24", "--tolerance", "1", "--power", "1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("-60.61"), std::string::npos);   // R1 as the calculator shows it
  EXPECT_NE(outcome.out.find("-495.01"), std::string::npos);  // RB
  EXPECT_NE(outcome.out.find("R1 is negative"), std::string::npos);
  EXPECT_NE(outcome.out.find("RB is negative"), std::string::npos);
  EXPECT_EQ(outcome.out.find("Monte Carlo"), std::string::npos);
  EXPECT_EQ(outcome.out.find("E24"), std::string::npos);
}

// Only a design's own residues are read as a wire or an open shunt: a small resistor the user
// gives is a resistor, and so is a small one beside a huge one in a design.
TEST(TableOutput, NotesOnlyWhatTheDesignLeavesUnbuildable) {
  const auto given =
      run({"analyse", "--source", "1", "--load", "1e12", "--t", "1e12,1e12,0.00001"});
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(given.out.find("note:"), std::string::npos) << given.out;

  // 1 ohm to 1e12 ohms: the minimum loss (126 dB) lies beyond 80 dB, so key G designs for 80 dB,
  // below the minimum: RB comes out negative, RA is an ordinary 1-ohm resistor.
  const auto design =
      run({"design", "--source", "1", "--load", "1e12", "--loss", "min", "--pad", "pi"});
  ASSERT_EQ(design.status, 0) << design.err;
  EXPECT_NE(design.out.find("RB is negative"), std::string::npos) << design.out;
  // Only RB gets a note; RA, an ordinary resistor here, gets none.
  EXPECT_EQ(design.out.find("RA is"), std::string::npos) << design.out;
  EXPECT_NE(design.out.find("attenuation 80.000 dB"), std::string::npos) << design.out;
}

TEST(SpiceExport, WritesTheBuiltPadsAndReportsAnUnwritableFile) {
  const std::string path =
      ::testing::TempDir() + "padtool_export_" + std::to_string(getpid()) + ".cir";
  const auto outcome = run({"design", "--source", "50", "--load", "600", "--loss", "20", "--series",
                            "E96", "--pad", "t", "--spice", path});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string deck = padcalc::testing::file_text(path);
  EXPECT_NE(deck.find(".subckt t_pad in out com"), std::string::npos) << deck;
  EXPECT_EQ(deck.find("pi_pad"), std::string::npos);
  // The operating point as a card, and for ngspice a block that prints what it gives.
  EXPECT_NE(deck.find("\n.op\n.control\n"), std::string::npos) << deck;
  EXPECT_NE(deck.find("print v(t_in) v(t_out) v(t_rin) v(t_rout) t_attenuation_db t_input_ohm "
                      "t_output_ohm\n.endc\n.end\n"),
            std::string::npos)
      << deck;
  // The temporary deck is removed only after every check on its text.
  std::remove(path.c_str());

  // A file that cannot be written gives status 1, unlike status 2, which other tests expect for
  // refused arguments. The message names the path.
  const auto failed = run({"design", "--source", "50", "--load", "600", "--loss", "20", "--spice",
                           "/nonexistent-folder/pad.cir"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("cannot write /nonexistent-folder/pad.cir"), std::string::npos);
}

}  // namespace
}  // namespace padtool
