/*
 * Splits a --pad text at commas and matches each piece, in any case, against the offered names. It
 * returns views of the offered names themselves, so callers can look them up exactly. The first
 * piece that matches nothing ends the read with a reason listing every choice.
 */
#include "padtool/request/pad_list.hpp"

#include <algorithm>
#include <cctype>

namespace padtool {

namespace {

constexpr std::string_view kAll = "all";

bool same_name(std::string_view typed, std::string_view name) {
  // Only the typed letter is lowered, so the offered names must be lowercase; the lengths must
  // agree too, so "p" does not match "pi".
  return std::equal(typed.begin(), typed.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::string choices(std::span<const std::string_view> offered) {
  std::string text;
  for (const std::string_view name : offered)
    text += std::string(name) + ", ";
  return text + std::string(kAll);
}

}  // namespace

PadList read_pad_list(std::string_view text, std::span<const std::string_view> offered) {
  if (same_name(text, kAll))
    return std::vector<std::string_view>(offered.begin(), offered.end());
  std::vector<std::string_view> chosen;
  for (std::size_t start = 0;;) {
    // A missing comma becomes the text's end, so the last piece runs to the end; "" or "t,,pi"
    // yields an empty piece that matches no name.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view word = text.substr(start, comma - start);
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](std::string_view name) { return same_name(word, name); });
    if (found == offered.end())
      return Reason{std::string("'")
                        .append(word)
                        .append("' is none of ")
                        .append(choices(offered))
                        .append(same_name(word, kAll) ? " ('all' stands alone)" : "")};
    // A repeat keeps its first place: "pi,t,pi" gives pi, t.
    if (std::find(chosen.begin(), chosen.end(), *found) == chosen.end())
      chosen.push_back(*found);
    if (comma == text.size())
      return chosen;
    start = comma + 1;
  }
}

}  // namespace padtool
