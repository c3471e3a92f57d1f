// padcalc's command line, run for real: the answers to --help and --version, and the refusal of
// anything else, come before the terminal is touched; without arguments the calculator starts.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "pty_harness.hpp"
#include "version/version.hpp"

namespace padcalc::testing {
namespace {

struct Invocation {
  std::vector<std::string> arguments;
  int status;
  bool answers;  // true: the answer is on standard output; false: one line on standard error
};

const Invocation kInvocations[] = {
    {{"--help"}, 0, true},   {{"-h"}, 0, true},     {{"--version"}, 0, true},
    {{"--bogus"}, 2, false}, {{"extra"}, 2, false},
};

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty())
      text += ' ';
    text += word;
  }
  return text;
}

// On a terminal: the answer is plain text and the terminal keeps its modes and its screen.
TEST(PadcalcOptions, AnsweredWithoutTakingTheTerminal) {
  for (const Invocation& call : kInvocations) {
    SCOPED_TRACE(joined(call.arguments));
    PtySession::Options options;
    options.rows = 50;  // the help in full, the shell's line above it still in view
    options.arguments = call.arguments;
    PtySession s(PADCALC, options);
    EXPECT_EQ(s.wait_exit(), call.status);
    EXPECT_EQ(s.output().find('\x1b'), std::string::npos);  // no control sequence at all
    EXPECT_FALSE(s.alternate_screen());
    EXPECT_EQ(s.row_text(1), "shell$ padcalc");
    EXPECT_EQ(s.modes_now().c_lflag, s.modes_at_start().c_lflag);
    EXPECT_EQ(s.modes_now().c_iflag, s.modes_at_start().c_iflag);
  }
}

TEST(PadcalcOptions, WhereEachAnswerGoes) {
  for (const Invocation& call : kInvocations) {
    SCOPED_TRACE(joined(call.arguments));
    const PipedRun run = run_piped(PADCALC, call.arguments, "E50 600 20\n");
    EXPECT_EQ(run.status, call.status);
    if (call.answers) {
      EXPECT_NE(run.out, "");
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.out, "");  // and the calculator did not run on the piped keys
      EXPECT_TRUE(run.err.starts_with("padcalc: ")) << run.err;
      EXPECT_EQ(lines_of(run.err).size(), 1u) << run.err;
      EXPECT_TRUE(run.err.ends_with("\n"));
    }
  }
}

TEST(PadcalcOptions, VersionIsTheReleaseNumber) {
  const PipedRun run = run_piped(PADCALC, {"--version"}, "");
  EXPECT_EQ(run.out, "padcalc " + std::string(kVersion) + "\n");
  EXPECT_TRUE(std::regex_match(std::string(kVersion), std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST(PadcalcOptions, HelpTellsTheKeysScriptedUseAndTheManual) {
  const PipedRun run = run_piped(PADCALC, {"--help"}, "");
  EXPECT_TRUE(run.out.starts_with("Usage: padcalc")) << run.out;
  for (const char* part : {"1, 2, 3", "A, B, C", "9, 0", "Ctrl-C", "Ctrl-Z", "| padcalc",
                           "--version", "man padcalc", "/padcalc/web/padtool.html"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  for (const std::string& line : lines_of(run.out))
    EXPECT_LT(line.size(), 80u) << line;
}

// No arguments: the calculator itself, as ever.
TEST(PadcalcOptions, WithoutArgumentsTheCalculatorRuns) {
  const PipedRun run = run_piped(PADCALC, {}, "E50 600 20\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(lines_of(run.out).size(), 25u);
  EXPECT_NE(run.out.find("T-MATCHING PAD"), std::string::npos);
}

}  // namespace
}  // namespace padcalc::testing
