/*
 * Puts ", " between items but `last` before the final one; an empty list gives empty text.
 */
#include "padtool/text/spoken_list.hpp"

namespace padtool {

std::string spoken_list(const std::vector<std::string>& items, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? last : ", ") + items[i];
  return text;
}

}  // namespace padtool
