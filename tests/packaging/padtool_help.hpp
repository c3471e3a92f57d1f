#pragma once
// What padtool's own --help says it takes, read from the help text, so that the manual page and
// the completion can be checked against the program as it is.

#include <set>
#include <sstream>
#include <string>

namespace padcalc::testing {

/// The lines of one section of a help text ("Options:", "Subcommands:"): from its heading to
/// the next empty line.
inline std::string help_section(const std::string& help, const std::string& heading) {
  std::istringstream lines(help);
  std::string line, section;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (inside && line.empty())
      break;
    if (inside)
      section += line + "\n";
    inside = inside || line == heading;
  }
  return section;
}

/// The long options ("--source") of the help's Options section.
inline std::set<std::string> long_options(const std::string& help) {
  std::set<std::string> options;
  const std::string section = help_section(help, "Options:");
  for (std::size_t at = section.find("--"); at != std::string::npos;
       at = section.find("--", at + 2)) {
    std::size_t end = at + 2;
    while (end < section.size() &&
           (std::islower(static_cast<unsigned char>(section[end])) || section[end] == '-'))
      ++end;
    options.insert(section.substr(at, end - at));
    at = end - 2;
  }
  return options;
}

/// The commands of the help's Subcommands section, aliases included ("analyse, analyze").
inline std::set<std::string> commands(const std::string& help) {
  std::set<std::string> names;
  std::istringstream lines(help_section(help, "Subcommands:"));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
      continue;
    std::istringstream words(line.substr(start, line.find("  ", start) - start));
    std::string word;
    while (std::getline(words, word, ',')) {
      word.erase(0, word.find_first_not_of(' '));
      names.insert(word);
    }
  }
  return names;
}

}  // namespace padcalc::testing
