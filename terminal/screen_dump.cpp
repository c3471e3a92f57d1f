#include "terminal/screen_dump.hpp"

#include "terminal/cp437.hpp"

namespace padcalc {

std::string screen_dump(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    // Byte 0 also shows as a blank, so it counts as trailing blank space too.
    int last = ScreenBuffer::kColumns;
    while (last >= 1 && cp437_to_unicode(screen.at(last, row).ch) == U' ')
      --last;
    for (int column = 1; column <= last; ++column)
      append_utf8(text, cp437_to_unicode(screen.at(column, row).ch));
    text.push_back('\n');
  }
  return text;
}

}  // namespace padcalc
