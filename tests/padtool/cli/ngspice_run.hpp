#pragma once
// Runs a netlist through ngspice in batch mode, as a user would (ngspice -b deck.cir), and reads
// what the deck's .control block prints: "name = value" lines (the operating point) and tables
// with a header "Index  name  name ..." and a row per point (the sweep).

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.hpp"

namespace padtool_test {

inline bool have_ngspice() {
  return padcalc::testing::program_available("ngspice");
}

struct NgspicePrint {
  std::map<std::string, double> values;                // "t_attenuation_db", "v(t_in)"
  std::map<std::string, std::vector<double>> columns;  // "frequency_hz", "t_s21_db"
};

inline NgspicePrint ngspice_print(const std::string& deck_path) {
  const std::string command = "ngspice -b '" + deck_path + "' 2>/dev/null";
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  NgspicePrint print;
  if (run.status == -1)
    return print;
  EXPECT_EQ(run.status, 0) << run.text;
  std::istringstream lines(run.text);
  std::vector<std::string> header;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;)
      words.push_back(word);
    if (words.size() == 3 && words[1] == "=") {
      print.values[words[0]] = std::stod(words[2]);
    } else if (!words.empty() && words[0] == "Index") {
      // A column another table printed already (frequency_hz) starts again: the same values.
      header.assign(words.begin() + 1, words.end());
      for (const std::string& name : header)
        print.columns[name].clear();
    } else if (!header.empty() && words.size() == header.size() + 1 &&
               words[0].find_first_not_of("0123456789") == std::string::npos) {
      for (std::size_t c = 0; c < header.size(); ++c)
        print.columns[header[c]].push_back(std::stod(words[c + 1]));
    }
  }
  return print;
}

}  // namespace padtool_test
