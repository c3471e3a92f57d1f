#pragma once
// Runs ngspice in batch mode on a deck with an AC analysis and reads the vectors of its raw
// file (written as text): each node voltage at each frequency, by lower-case name ("v(t_in)").
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/command_output.hpp"

namespace padtool_test {

using AcVectors = std::map<std::string, std::vector<std::complex<double>>>;

inline bool have_ngspice() {
  return padcalc::testing::program_available("ngspice");
}

// Reads "re,im" (or a lone real) into a complex.
inline std::complex<double> raw_value(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos)
    return {std::stod(text), 0.0};
  return {std::stod(text.substr(0, comma)), std::stod(text.substr(comma + 1))};
}

// The raw file holds one plot per analysis (the operating point, then the AC sweep); only the
// AC plot's vectors are kept.
inline AcVectors parse_ascii_raw(std::istream& raw) {
  AcVectors vectors;
  std::string line, plot;
  std::size_t variables = 0, points = 0;
  std::vector<std::string> names;
  const auto after = [&line](const char* key) { return line.substr(std::string(key).size()); };
  while (std::getline(raw, line)) {
    if (line.rfind("Plotname:", 0) == 0)
      plot = after("Plotname: ");
    else if (line.rfind("No. Variables:", 0) == 0)
      variables = std::stoul(after("No. Variables:"));
    else if (line.rfind("No. Points:", 0) == 0)
      points = std::stoul(after("No. Points:"));
    else if (line.rfind("Variables:", 0) == 0) {
      names.clear();
      for (std::size_t v = 0; v < variables && std::getline(raw, line); ++v) {
        std::istringstream fields(line);
        std::string index, name;
        fields >> index >> name;
        names.push_back(name);
      }
    } else if (line.rfind("Values:", 0) == 0) {
      for (std::size_t p = 0; p < points; ++p) {
        std::string index, value;
        raw >> index;
        for (std::size_t v = 0; v < variables && raw >> value; ++v)
          if (plot == "AC Analysis")
            vectors[names[v]].push_back(raw_value(value));
      }
    }
  }
  return vectors;
}

/// The AC vectors of the deck, or none when ngspice fails.
inline AcVectors run_ngspice_ac(const std::string& deck_path) {
  const std::string raw_path = deck_path + ".raw";
  const std::string command =
      "SPICE_ASCIIRAWFILE=1 ngspice -b -r '" + raw_path + "' '" + deck_path + "' >/dev/null 2>&1";
  AcVectors vectors;
  if (std::system(command.c_str()) == 0) {
    std::ifstream raw(raw_path);
    vectors = parse_ascii_raw(raw);
  }
  std::remove(raw_path.c_str());
  return vectors;
}

}  // namespace padtool_test
