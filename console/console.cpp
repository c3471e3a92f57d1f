// Window, colours, cursor placement and clearing of the console.
#include "console/console.hpp"

namespace padcalc {

Console::Console(ConsoleDevice& device) : device_(device) {}

void Console::WINDOW(int left, int top, int right, int bottom) {
  const bool on_screen =
      left >= 1 && top >= 1 && right <= ScreenBuffer::kColumns && bottom <= ScreenBuffer::kRows;
  if (!on_screen || left > right || top > bottom)
    return;  // empty or off-screen: ignored
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  screen_.set_cursor(left_, top_);
}

void Console::CLRSCR() {
  for (int row = top_; row <= bottom_; ++row)
    blank_cells(left_, right_, row);
  screen_.set_cursor(left_, top_);
}

void Console::CLREOL() {
  blank_cells(screen_.cursor_column(), right_, screen_.cursor_row());
}

void Console::GOTOXY(int column, int row) {
  const int x = left_ + column - 1;
  const int y = top_ + row - 1;
  if (column < 1 || row < 1 || x > right_ || y > bottom_)
    return;  // outside: cursor stays
  screen_.set_cursor(x, y);
}

// A text colour above 15 would blink on the original hardware; only the colour part is kept.
void Console::TEXTCOLOR(int colour) {
  text_colour_ = colour & 0x0f;
}

// Backgrounds have eight colours: only the low three bits count.
void Console::TEXTBACKGROUND(int colour) {
  background_ = colour & 0x07;
}

char Console::upcase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void Console::end_program(int status) {
  throw ProgramEnd{status};
}

void Console::blank_cells(int left, int right, int row) {
  const Cell blank{' ', static_cast<std::uint8_t>(text_colour_),
                   static_cast<std::uint8_t>(background_)};
  for (int column = left; column <= right; ++column)
    screen_.at(column, row) = blank;
}

}  // namespace padcalc
