// padtool's bash completion, as the build makes it from padtool's table of options, run by bash
// as the shell runs it on Tab: the words it offers at each point of a command line, and that
// those are exactly what padtool's own help lists.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "padtool_help.hpp"
#include "pty_harness.hpp"
#include "tool_paths.hpp"

namespace padcalc::testing {
namespace {

using Words = std::set<std::string>;

/// What Tab offers for `line`, as bash splits it into words; the last word is the one being
/// completed (empty after a blank).
Words complete(const std::vector<std::string>& line) {
  std::string words;
  for (const std::string& word : line)
    words += " '" + word + "'";
  const std::string script = "source '" + std::string(PACKAGING_BINARY_DIR) +
                             "/padtool.bash-completion' || exit 9\n"
                             "COMP_WORDS=(" +
                             words + ")\nCOMP_CWORD=" + std::to_string(line.size() - 1) +
                             "\n_padtool\n"
                             "for w in \"${COMPREPLY[@]}\"; do echo \"$w\"; done\n";
  const PipedRun run =
      run_piped(std::string(kBash), {"--norc", "--noprofile", "-c", script}, "", 30s);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  Words offered;
  std::istringstream lines(run.out);
  std::string word;
  while (std::getline(lines, word))
    offered.insert(word);
  return offered;
}

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kBash.empty())
      GTEST_SKIP() << "bash is not installed";
  }
};

TEST_F(Completion, OffersWhatFitsWhereTheCursorIs) {
  struct Case {
    std::vector<std::string> line;
    Words offered;
  };
  const Case cases[] = {
      {{"padtool", ""}, {"design", "analyse", "analyze", "splitter", "step", "diagnose", "batch"}},
      {{"padtool", "d"}, {"design", "diagnose"}},
      {{"padtool", "an"}, {"analyse", "analyze"}},
      {{"padtool", "-"}, {"--help", "--version"}},
      {{"padtool", "design", "--f"}, {"--format", "--freq", "--flatness"}},
      {{"padtool", "design", "--format", ""}, {"table", "json", "csv"}},
      {{"padtool", "design", "--format", "=", "j"}, {"json"}},  // --format=j
      {{"padtool", "design", "--format", "="}, {"table", "json", "csv"}},
      {{"padtool", "design", "--pad", ""}, {"t", "pi", "bridged-t", "h", "o", "l", "all"}},
      {{"padtool", "design", "--pad", "t,"}, {"t,pi", "t,bridged-t", "t,h", "t,o", "t,l"}},
      {{"padtool", "design", "--match", ""}, {"source", "load"}},
      {{"padtool", "design", "--legs", ""}, {"1", "2"}},
      {{"padtool", "s"}, {"splitter", "step"}},
      {{"padtool", "step", "--sw"}, {"--switch-ron", "--switch-coff"}},
      {{"padtool", "splitter", "--i"}, {"--impedance"}},
      {{"padtool", "splitter", "--ways", ""}, {}},
      {{"padtool", "design", "--series", "E1"}, {"E12", "E192"}},
      {{"padtool", "design", "--loss", ""}, {"min"}},
      {{"padtool", "design", "--source", ""}, {}},  // a number of the user's own
      {{"padtool", "design", "--source", "50", "--s"}, {"--series", "--seed", "--spice"}},
      {{"padtool", "analyse", "--p"},
       {"--pi", "--power", "--points", "--package", "--parasitics", "--plot"}},
      {{"padtool", "analyze", "--t"},
       {"--t", "--tolerance", "--touchstone", "--touchstone-version", "--trials"}},
      {{"padtool", "analyse", "--t", "1,2,3", "--t"},
       {"--tolerance", "--touchstone", "--touchstone-version", "--trials"}},
      {{"padtool", "design", "--package", "0"}, {"0201", "0402", "0603", "0805"}},
      {{"padtool", "design", "--freq", ""}, {}},                   // a range of the user's own
      {{"padtool", "design", "--loss", "3", "--lo"}, {"--load"}},  // --loss given already
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& word : c.line)
      shown += word + " ";
    EXPECT_EQ(complete(c.line), c.offered) << shown;
  }
}

// The completion knows exactly the commands and options that padtool's help lists (and
// --version, which the help may not list yet).
TEST_F(Completion, KnowsEveryCommandAndOptionOfPadtool) {
  const PipedRun top = run_piped(PADTOOL, {"--help"}, "");
  ASSERT_EQ(top.status, 0) << top.err;
  EXPECT_EQ(complete({"padtool", ""}), commands(top.out));
  Words top_options = long_options(top.out);
  top_options.insert("--version");
  EXPECT_EQ(complete({"padtool", "--"}), top_options);
  for (const char* command : {"design", "analyse", "splitter", "step", "diagnose", "batch"}) {
    const PipedRun help = run_piped(PADTOOL, {command, "--help"}, "");
    ASSERT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(complete({"padtool", command, "--"}), long_options(help.out)) << command;
  }
}

TEST_F(Completion, SpiceTouchstoneAndPlotTakeAFileName) {
  const Words files = {PACKAGING_SOURCE_DIR "/padtool.1.in",
                       PACKAGING_SOURCE_DIR "/padtool.bash-completion.in"};
  for (const char* option : {"--spice", "--touchstone", "--plot"})
    EXPECT_EQ(complete({"padtool", "design", option, PACKAGING_SOURCE_DIR "/padt"}), files)
        << option;
}

}  // namespace
}  // namespace padcalc::testing
