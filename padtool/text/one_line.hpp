#pragma once
// A text made fit for one line: line breaks become blanks and trailing blanks go. Error
// messages (which must stay one line on the error stream) and netlist titles and comments
// (which SPICE reads line by line) pass through it.

#include <string>
#include <string_view>

namespace padtool {

std::string one_line(std::string_view text);

}  // namespace padtool
