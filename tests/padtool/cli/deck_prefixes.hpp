#pragma once
// What a netlist padtool wrote holds for each pad, in deck order: the node prefix ("t_" of
// ".subckt t_pad in out com", which every node of a pad's test circuits carries) and what its
// control block prints.
#include <fstream>
#include <iterator>
#include <sstream>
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

/// What each print command of the deck's control block asks ngspice to print, in deck order:
/// "print v(t_in) t_attenuation_db" gives {"v(t_in)", "t_attenuation_db"}.
inline std::vector<std::vector<std::string>> deck_prints(const std::string& deck_path) {
  std::ifstream deck(deck_path);
  std::vector<std::vector<std::string>> prints;
  for (std::string line; std::getline(deck, line);)
    if (line.rfind("print ", 0) == 0) {
      std::istringstream words(line.substr(6));
      prints.emplace_back(std::istream_iterator<std::string>(words),
                          std::istream_iterator<std::string>());
    }
  return prints;
}

}  // namespace padtool_test
