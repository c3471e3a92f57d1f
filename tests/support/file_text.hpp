#pragma once
// The whole of a file a test wrote or reads, byte for byte; empty when it cannot be opened.
#include <fstream>
#include <sstream>
#include <string>

namespace padcalc::testing {

inline std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace padcalc::testing
