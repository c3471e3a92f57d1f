#pragma once
// Runs padtool in-process, as the executable would, and keeps what it wrote.

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "padtool/cli/run.hpp"

namespace padtool_test {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

/// A run of padtool with `args`, reading `input` as its standard input.
inline Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome outcome;
  outcome.status = padtool::run_padtool(args, in, out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

}  // namespace padtool_test
