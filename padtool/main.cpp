// padtool: the calculator's pad design and analysis from the command line, for building pads
// from real parts. See padtool --help.
#include <iostream>
#include <string>
#include <vector>

#include "padtool/cli/run.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return padtool::run_padtool(args, std::cin, std::cout, std::cerr);
}
