// The README's padtool examples, run as they are written there: each "$ padtool ..." line (with
// its continuation lines) and the indented output below it must match padtool's output to the
// byte, so the documentation cannot drift from the program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "padtool_run.hpp"

namespace padtool {
namespace {

struct Example {
  std::vector<std::string> args;
  std::string output;
};

std::vector<std::string> words(const std::string& command) {
  std::istringstream in(command);
  std::vector<std::string> out;
  for (std::string word; in >> word;)
    out.push_back(word);
  return out;
}

// The examples of the README's code blocks: a command, then its output indented by four blanks
// up to the first line that is neither blank nor indented.
std::vector<Example> readme_examples() {
  std::ifstream file(PADCALC_README);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line);
  std::vector<Example> examples;
  const std::string prompt = "    $ padtool ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prompt, 0) != 0)
      continue;
    std::string command = lines[i].substr(prompt.size());
    while (!command.empty() && command.back() == '\\' && i + 1 < lines.size())
      command = command.substr(0, command.size() - 1) + " " + lines[++i];
    std::string output, blanks;
    for (++i; i < lines.size() && (lines[i].empty() || lines[i].rfind("    ", 0) == 0); ++i) {
      if (lines[i].empty()) {
        blanks += "\n";  // kept only when more output follows
        continue;
      }
      output += blanks + lines[i].substr(4) + "\n";
      blanks.clear();
    }
    --i;
    examples.push_back({words(command), output});
  }
  return examples;
}

TEST(Readme, ExamplesShowPadtoolsOutputExactly) {
  const std::vector<Example> examples = readme_examples();
  ASSERT_EQ(examples.size(), 13u)
      << "the README has thirteen padtool examples: one to start, twelve in its section";
  for (const Example& example : examples) {
    const auto outcome = padtool_test::run(example.args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, example.output);
  }
}

}  // namespace
}  // namespace padtool
