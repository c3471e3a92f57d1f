// The CSV of a sweep as a spreadsheet or a plotting script takes it: pandas reads it as it is,
// one row per frequency with every column a number, plots it, and finds the numbers of
// padtool's JSON of the same run (sweep_csv_check.py does the reading).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "padtool_run.hpp"
#include "support/command_output.hpp"

namespace padtool {
namespace {

using padtool_test::temp_path;

std::string written(std::vector<std::string> args, const char* format) {
  args.insert(args.end(), {"--format", format});
  const auto outcome = padtool_test::run(args);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return outcome.out;
}

struct CsvCase {
  std::vector<std::string> args;
  const char* rows;
  const char* columns;
};

class PandasReadsTheSweep : public ::testing::TestWithParam<CsvCase> {};

TEST_P(PandasReadsTheSweep, AsItIsAndPlotsIt) {
  ASSERT_EQ(std::system("/usr/bin/python3 -c 'import pandas, matplotlib' >/dev/null 2>&1"), 0)
      << "python3-pandas or python3-matplotlib is missing: scripts/setup.sh installs them";
  const CsvCase& c = GetParam();
  const std::string csv = temp_path("sweep.csv"), json = temp_path("sweep.json");
  std::ofstream(csv) << written(c.args, "csv");
  std::ofstream(json) << written(c.args, "json");
  const auto read = padcalc::testing::command_output(
      "/usr/bin/python3 '" PADTOOL_SWEEP_CSV_CHECK "' '" + csv + "' '" + json + "' 2>&1");
  std::remove(csv.c_str());
  std::remove(json.c_str());
  EXPECT_EQ(read.status, 0) << read.text;
  for (const std::string& line :
       {std::string("rows ") + c.rows, std::string("columns ") + c.columns,
        std::string("numeric yes"), std::string("same as json yes"), std::string("plotted yes")})
    EXPECT_NE(read.text.find(line + "\n"), std::string::npos) << line << "\n" << read.text;
  const std::string key = "largest s21 difference ";
  const std::size_t at = read.text.find(key);
  ASSERT_NE(at, std::string::npos) << read.text;
  EXPECT_LT(std::stod(read.text.substr(at + key.size())), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, PandasReadsTheSweep,
    ::testing::Values(
        // Both pads: the frequency, then 14 columns each (attenuation, two return losses, two
        // VSWRs, phase, four complex entries of S).
        CsvCase{{"design", "--source", "50", "--load", "75", "--loss", "10", "--series", "E24",
                 "--package", "0603", "--freq", "1MHz:6GHz", "--points", "101"},
                "101",
                "29"},
        // A perfect match has no VSWR only at |S| = 1; ideal parts give flat columns.
        CsvCase{{"analyse", "--source", "50", "--load", "50", "--pi", "100,100,68", "--freq",
                 "1kHz:1MHz", "--points", "7", "--linear"},
                "7",
                "15"},
        // A splitter of three ways: four ports, so four return losses and VSWRs and 16 entries.
        CsvCase{{"splitter", "--impedance", "50", "--ways", "3", "--package", "0402", "--freq",
                 "1MHz:3GHz", "--points", "21"},
                "21",
                "43"}));

}  // namespace
}  // namespace padtool
