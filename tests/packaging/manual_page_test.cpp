// The manual pages as installed (compressed) and as man shows them: neither man nor groff has
// anything to say about them, the footer carries the release, and padtool's page documents
// every option that padtool's own help lists.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "padtool_help.hpp"
#include "pty_harness.hpp"
#include "support/file_text.hpp"
#include "tool_paths.hpp"
#include "version/version.hpp"

namespace padcalc::testing {
namespace {

TEST(ManualPages, ManAndGroffHaveNoWarnings) {
  if (kMan.empty())
    GTEST_SKIP() << "man is not installed";
  for (const std::string program : {"padcalc", "padtool"}) {
    const std::string page = std::string(PACKAGING_BINARY_DIR) + "/" + program + ".1.gz";
    const PipedRun run =
        run_piped(std::string(kMan), {"--warnings", "-E", "UTF-8", "-l", page}, "", 60s);
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.err, "") << program;
    EXPECT_NE(run.out.find("NAME"), std::string::npos) << program;
    EXPECT_NE(run.out.find(program + " " + std::string(kVersion)), std::string::npos)
        << program << ": the footer names the release\n"
        << run.out;
  }
}

TEST(ManualPages, PadtoolPageDocumentsEveryOptionOfItsHelp) {
  // The page as the build makes it, its OPTIONS from padtool's table of options.
  const std::string page = file_text(std::string(PACKAGING_BINARY_DIR) + "/padtool.1");
  const std::size_t options_start = page.find(".SH OPTIONS\n");
  ASSERT_NE(options_start, std::string::npos);
  const std::string options_section =
      page.substr(options_start, page.find(".SH", options_start + 1) - options_start);
  const std::size_t commands_start = page.find(".SH COMMANDS");
  ASSERT_NE(commands_start, std::string::npos);
  const std::string commands_section =
      page.substr(commands_start, page.find(".SH", commands_start + 1) - commands_start);
  for (const std::vector<std::string>& help_args : {std::vector<std::string>{"--help"},
                                                    {"design", "--help"},
                                                    {"analyse", "--help"},
                                                    {"splitter", "--help"},
                                                    {"step", "--help"},
                                                    {"diagnose", "--help"}}) {
    const PipedRun help = run_piped(PADTOOL, help_args, "");
    ASSERT_EQ(help.status, 0) << help.err;
    for (std::string option : long_options(help.out)) {
      std::string in_roff = "\\-\\-";
      for (const char c : option.substr(2))
        in_roff += c == '-' ? std::string("\\-") : std::string(1, c);
      // The program's own options are described beside the commands; every request option is
      // in OPTIONS.
      const bool program_option = option == "--help" || option == "--version";
      EXPECT_NE((program_option ? page : options_section).find(in_roff), std::string::npos)
          << option << " is not in padtool(1)";
    }
    for (const std::string& command : commands(help.out))
      EXPECT_NE(commands_section.find(command), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace padcalc::testing
