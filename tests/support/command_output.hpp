#pragma once
// Runs a shell command line from a test and collects what it writes to standard output, with
// its wait status (0 for a clean exit). The command line is the test's own, never user input.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace padcalc::testing {

struct CommandOutput {
  int status = -1;  // pclose's wait status; -1 when the command could not be started
  std::string text;
};

inline CommandOutput command_output(const std::string& command) {
  CommandOutput result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.text.append(buffer, n);
  result.status = pclose(pipe);
  return result;
}

/// Whether `program` is on the PATH.
inline bool program_available(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace padcalc::testing
