#pragma once
// Lists of words as a sentence gives them.

#include <string>
#include <vector>

namespace padtool {

/// "a, b or c": the items as a sentence lists them, `last` before the last ("a, b, c" with
/// `last` ", ").
std::string spoken_list(const std::vector<std::string>& items, const std::string& last);

}  // namespace padtool
