#pragma once
// Runs a netlist through ngspice in batch mode and reads the operating point it prints.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace padtool_test {

inline bool have_ngspice() {
  return std::system("command -v ngspice >/dev/null 2>&1") == 0;
}

// Node voltages from ngspice's operating point printout ("name   value" lines).
inline std::map<std::string, double> node_voltages(const std::string& deck_path) {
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

}  // namespace padtool_test
