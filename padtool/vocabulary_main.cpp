// padtool_vocabulary [FILE]: writes padtool's request vocabulary as JSON
// (request/vocabulary_json.hpp) to FILE or standard output; the build generates the manual
// page's OPTIONS, the bash completion and the Python stub from it.
#include <fstream>
#include <iostream>

#include "padtool/request/vocabulary_json.hpp"

int main(int argc, char** argv) {
  const std::string text = padtool::vocabulary_json().dump(2) + "\n";
  if (argc < 2) {
    std::cout << text;
    return std::cout.flush() ? 0 : 1;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::cerr << "padtool_vocabulary: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
