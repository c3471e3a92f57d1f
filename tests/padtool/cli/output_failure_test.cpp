// Output that cannot be written ends padtool with status 1 and one line on standard error: a
// full disk behind standard output, a netlist in a folder that does not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <streambuf>

#include <sys/wait.h>
#include <unistd.h>

#include "padtool_run.hpp"
#include "support/file_text.hpp"

namespace padtool {
namespace {

// A stream whose every write fails, as a write to a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct Outcome {
  int status;
  std::string err;
};

Outcome run_into_full_output(const std::vector<std::string>& args) {
  FullBuffer full;
  std::ostream out(&full);
  std::istringstream in;
  std::ostringstream err;
  return {run_padtool(args, in, out, err), err.str()};
}

void expect_one_line(const std::string& err, const std::string& mentions) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("padtool: ", 0), 0u) << err;
  EXPECT_NE(err.find(mentions), std::string::npos) << err;
}

TEST(OutputFailure, EveryFormatAndTheHelpReportAnUnwritableOutput) {
  const std::vector<std::string> design{"design", "--source", "50", "--load",
                                        "600",    "--loss",   "20"};
  for (const char* format : {"table", "json", "csv"}) {
    std::vector<std::string> args = design;
    args.insert(args.end(), {"--format", format});
    const Outcome outcome = run_into_full_output(args);
    EXPECT_EQ(outcome.status, 1) << format;
    expect_one_line(outcome.err, "cannot write standard output");
  }
  const Outcome help = run_into_full_output({"--help"});
  EXPECT_EQ(help.status, 1);
  expect_one_line(help.err, "cannot write standard output");
  // A mistake in the arguments stays a mistake in the arguments.
  EXPECT_EQ(run_into_full_output({"design"}).status, 2);
}

TEST(OutputFailure, ANetlistInAMissingFolder) {
  const auto outcome = padtool_test::run({"design", "--source", "50", "--load", "600", "--loss",
                                          "20", "--spice", "/nonexistent-folder/pad.cir"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  expect_one_line(outcome.err,
                  "cannot write /nonexistent-folder/pad.cir: No such file or directory");
}

// The program itself, with standard output on a full device.
TEST(OutputFailure, TheExecutableOnAFullDevice) {
  if (access("/dev/full", W_OK) != 0)
    GTEST_SKIP() << "no /dev/full";
  const std::string err_path =
      ::testing::TempDir() + "padtool_full_" + std::to_string(getpid()) + ".err";
  const std::string command = std::string("'") + PADTOOL_EXECUTABLE +
                              "' design --source 50 --load 600 --loss 20 >/dev/full 2>'" +
                              err_path + "'";
  const int status = std::system(command.c_str());
  const std::string err = padcalc::testing::file_text(err_path);
  std::remove(err_path.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  expect_one_line(err, "cannot write standard output: No space left on device");
}

}  // namespace
}  // namespace padtool
