/*
 * Greedy wrapping: words are taken one at a time between runs of blanks and joined onto the
 * current line while they fit, otherwise they start a new line.
 */
#include "terminal/word_wrap.hpp"

#include <algorithm>
#include <utility>

namespace padcalc {

std::vector<std::string> wrap_words(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width < 1)
    return lines;
  const auto room = static_cast<std::size_t>(width);
  std::string line;
  std::size_t next = 0;
  for (;;) {
    const std::size_t start = text.find_first_not_of(' ', next);
    if (start == std::string_view::npos)
      break;
    // find gives npos for the last word, and min turns that into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view word = text.substr(start, end - start);
    next = end;
    // Width 10, "ab cd efghij": "ab cd" is 5 characters, then 5 + 1 + 6 = 12 exceeds 10, so
    // "efghij" starts the next line.
    if (!line.empty() && line.size() + 1 + word.size() <= room) {
      line.append(" ").append(word);
      continue;
    }
    if (!line.empty())
      lines.push_back(std::move(line));
    line.clear();
    while (word.size() > room) {  // a word wider than the terminal: in pieces of a whole line
      lines.emplace_back(word.substr(0, room));
      word.remove_prefix(room);
    }
    line = word;
  }
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace padcalc
