#pragma once
// The node prefix of each pad of a netlist padtool wrote, in deck order: "t_" of
// ".subckt t_pad in out com". Every node of a pad's test circuits carries it.
#include <fstream>
#include <string>
#include <vector>

namespace padtool_test {

inline std::vector<std::string> deck_prefixes(const std::string& deck_path) {
  std::ifstream deck(deck_path);
  std::vector<std::string> prefixes;
  for (std::string line; std::getline(deck, line);)
    if (line.rfind(".subckt ", 0) == 0) {
      const std::string name = line.substr(8, line.find(' ', 8) - 8);
      prefixes.push_back(name.substr(0, name.size() - 3));  // less "pad"
    }
  return prefixes;
}

}  // namespace padtool_test
