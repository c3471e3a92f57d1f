#pragma once
// Columns of text lined up for a terminal: the first column left-aligned, the others
// right-aligned, two blanks between columns, trailing blanks removed.

#include <string>
#include <vector>

namespace padtool {

class TextTable {
 public:
  void add_row(std::vector<std::string> cells);
  /// Every row on its own line, each preceded by `indent`.
  std::string render(const std::string& indent) const;

 private:
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace padtool
