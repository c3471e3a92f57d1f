// padtool step on the command line: every state in the JSON, a Touchstone file per state, and
// a bad list or switch refused in one line with status 2.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "padtool_run.hpp"

namespace padtool {
namespace {

using nlohmann::json;

// Prefixes `more` with the step command and a 50-ohm source and load. `more` is taken by value
// because the prefix is built in a fresh vector anyway.
std::vector<std::string> step_args(std::vector<std::string> more) {
  std::vector<std::string> args{"step", "--source", "50", "--load", "50"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(StepCommand, JsonHasEveryStateWithItsFigures) {
  // Four sections of 0.5, 1, 2 and 4 dB give 16 codes, and code k is nominally 0.5·k dB. For
  // example, code 5 (binary 0101) switches in 0.5 + 2 = 2.5 dB.
  const auto outcome = padtool_test::run(
      step_args({"--bits", "0.5,1,2,4", "--pad", "pi", "--switch-ron", "2", "--format", "json"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const json doc = json::parse(outcome.out);
  EXPECT_EQ(doc["command"], "step");
  ASSERT_EQ(doc["states"].size(), 16U);
  for (unsigned code = 0; code < 16; ++code) {
    const json& state = doc["states"][code];
    EXPECT_EQ(state["code"], code);
    EXPECT_DOUBLE_EQ(state["nominal_db"].get<double>(), 0.5 * code);
    EXPECT_NEAR(state["attenuation_db"].get<double>(), 0.5 * code, 0.01);
    // The error must be exactly attenuation minus nominal, to within floating rounding.
    EXPECT_NEAR(state["error_db"].get<double>(),
                state["attenuation_db"].get<double>() - state["nominal_db"].get<double>(), 1e-12);
  }
  EXPECT_GT(doc["reference_loss_db"].get<double>(), 1.0);  // eight on-resistances of 2 ohms
  EXPECT_TRUE(doc["monotonic"].get<bool>());
  EXPECT_EQ(doc["sections"].size(), 4U);
}

TEST(StepCommand, TouchstoneWritesAFilePerStateNamedByItsCodeAndStep) {
  // The folder is created before the run and removed after the checks. Each file is named by its
  // code and nominal step: code 3 switches in 1 + 2.5 = 3.5 dB.
  const std::string dir = ::testing::TempDir() + "padtool_step_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  const auto outcome = padtool_test::run(
      step_args({"--bits", "1,2.5", "--freq", "1MHz:1GHz", "--points", "11", "--touchstone", dir}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  for (const char* name :
       {"state-0-0dB.s2p", "state-1-1dB.s2p", "state-2-2.5dB.s2p", "state-3-3.5dB.s2p"})
    EXPECT_TRUE(std::filesystem::exists(dir + name)) << name;
  std::filesystem::remove_all(dir);
}

// One refused step run: the arguments after step_args' prefix, and the exact message expected
// after "padtool: ".
struct Refused {
  std::vector<std::string> args;
  std::string reason;
};

class StepRefusal : public testing::TestWithParam<Refused> {};

// A refusal gives status 2, nothing on standard output, and exactly one line on standard error.
TEST_P(StepRefusal, OneLineAndStatusTwo) {
  const auto outcome = padtool_test::run(step_args(GetParam().args));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "padtool: " + GetParam().reason + "\n");
}

// A blank --bits counts as missing. Thirteen sections exceed the limit of 12. A Touchstone folder
// needs a --freq sweep.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRefusal,
    testing::Values(
        Refused{{"--bits", "0,1"}, "--bits: section 1 needs a step above 0 dB and at most 200 dB"},
        Refused{{"--bits", "1,-2"}, "--bits: section 2 needs a step above 0 dB and at most 200 dB"},
        Refused{{"--bits", "1,x"}, "--bits: 'x' is not a number"},
        Refused{{"--bits", "1,,2"}, "--bits: section 2 is empty"},
        Refused{{"--bits", " "}, "--bits is required: the sections' steps in dB, such as 1,2,4,8"},
        Refused{{"--bits", "1,1,1,1,1,1,1,1,1,1,1,1,1"}, "--bits: at most 12 sections, not 13"},
        Refused{{"--bits", "1", "--switch-ron", "-1"}, "--switch-ron: needs 0 to 1000 ohms"},
        Refused{{"--bits", "1", "--switch-coff", "x"},
                "--switch-coff: 'x' is not a number (F, nF, pF, fF)"},
        Refused{{"--bits", "1,2", "--pad", "t,pi,t"},
                "--pad: one pad for every section or one each (2), not 3"},
        Refused{{"--bits", "1", "--touchstone", "states/"},
                "--touchstone needs a sweep: --freq START:STOP"}));

}  // namespace
}  // namespace padtool
