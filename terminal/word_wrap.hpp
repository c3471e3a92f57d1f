#pragma once
// Breaks a one-line message into lines that fit a narrow terminal, so that it can be read whole
// instead of being cut at the right edge.

#include <string>
#include <string_view>
#include <vector>

namespace padcalc {

/// `text` (single-byte characters, words separated by blanks) as lines of at most `width`
/// characters. Lines break at blanks, which are dropped there; a word longer than a whole line
/// is split across lines. No lines for a width below 1 or a text of blanks only.
std::vector<std::string> wrap_words(std::string_view text, int width);

}  // namespace padcalc
