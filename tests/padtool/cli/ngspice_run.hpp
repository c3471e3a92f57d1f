#pragma once
// Runs a netlist through ngspice in batch mode and reads the operating point it prints.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "support/command_output.hpp"

namespace padtool_test {

inline bool have_ngspice() {
  return padcalc::testing::program_available("ngspice");
}

// Node voltages from ngspice's operating point printout ("name   value" lines).
inline std::map<std::string, double> node_voltages(const std::string& deck_path) {
  const std::string command = "ngspice -b '" + deck_path + "' 2>/dev/null";
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  std::map<std::string, double> nodes;
  if (run.status == -1)
    return nodes;
  EXPECT_EQ(run.status, 0) << run.text;
  std::istringstream lines(run.text);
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

}  // namespace padtool_test
