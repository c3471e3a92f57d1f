#pragma once
// Runs padtool in-process, as the executable would, and keeps what it wrote.

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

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

/// The JSON report of a run of padtool with `args` that must succeed; a standard parser must
/// accept the whole output.
inline nlohmann::json run_json(std::vector<std::string> args) {
  args.insert(args.end(), {"--format", "json"});
  const auto outcome = run(args);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return nlohmann::json::parse(outcome.out);
}

/// A path for a file named `name` in the test's temporary folder, of this process alone.
inline std::string temp_path(const std::string& name) {
  return ::testing::TempDir() + "padtool_" + std::to_string(getpid()) + "_" + name;
}

}  // namespace padtool_test
