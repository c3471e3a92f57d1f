/*
 * Each CR or LF becomes a blank before trailing blanks are stripped, so "a\r\n" gives "a".
 */
#include "padtool/text/one_line.hpp"

namespace padtool {

std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n' || c == '\r')
      c = ' ';
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

}  // namespace padtool
