// padtool: the calculator's pad design and analysis from the command line, for building pads
// from real parts. See padtool --help.
#include <iostream>
#include <string>
#include <vector>

#include "padtool/cli/run.hpp"

int main(int argc, char** argv) {
  // padtool writes through the C++ streams alone: unhooked from C's stdio, they buffer on their
  // own, and a large report costs a copy into the buffer rather than a call per character.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return padtool::run_padtool(args, std::cout, std::cerr);
}
