#pragma once
// The screen as plain text: what the headless mode prints when the program ends.

#include <string>

#include "console/screen_buffer.hpp"

namespace padcalc {

/// The 25 rows of `screen` as UTF-8 text, each ended by a line feed, with the blanks at the end
/// of every row removed. Colours and the cursor are not part of it.
std::string screen_dump(const ScreenBuffer& screen);

}  // namespace padcalc
