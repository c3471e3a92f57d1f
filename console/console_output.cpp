// Output rules: how each written character lands in the active window.
//
//   * a printable code goes into the cell under the cursor in the current colours and the cursor
//     moves right; past the window's right edge it goes to column 1 of the next row,
//   * 13 (carriage return) goes to column 1, 8 (backspace) one column left unless in column 1,
//     7 rings the bell,
//   * 10 (line feed) goes one row down; from the bottom row the window scrolls up by one row
//     instead, and nothing outside the window moves.
//
// So in a one-line window the 80th character of a row scrolls the line away, and a line end in
// the bottom row of the output area scrolls only that area.
#include <string_view>

#include "console/console.hpp"
#include "console/control_codes.hpp"
#include "numeric/number_echo.hpp"

namespace padcalc {

void Console::write(std::string_view text) {
  for (const char c : text)
    put(static_cast<unsigned char>(c));
}

void Console::write_line_end() {
  put(kCarriageReturn);
  put(kLineFeed);
}

void Console::write_real(Real value, int width, int decimals) {
  write(format_real(value, width, decimals));
}

void Console::put(unsigned char code) {
  const int column = screen_.cursor_column();
  const int row = screen_.cursor_row();
  switch (code) {
    case kBell:
      device_.bell();
      return;
    case kBackspace:
      if (column > left_)
        screen_.set_cursor(column - 1, row);
      return;
    case kCarriageReturn:
      screen_.set_cursor(left_, row);
      return;
    case kLineFeed:
      line_feed();
      return;
    default:
      break;
  }
  screen_.at(column, row) =
      Cell{code, static_cast<std::uint8_t>(text_colour_), static_cast<std::uint8_t>(background_)};
  if (column < right_) {
    screen_.set_cursor(column + 1, row);
  } else {
    screen_.set_cursor(left_, row);
    line_feed();
  }
}

void Console::line_feed() {
  const int column = screen_.cursor_column();
  const int row = screen_.cursor_row();
  if (row < bottom_) {
    screen_.set_cursor(column, row + 1);
  } else {
    scroll_window_up();
  }
}

void Console::scroll_window_up() {
  for (int row = top_; row < bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      screen_.at(column, row) = screen_.at(column, row + 1);
    }
  }
  blank_cells(left_, right_, bottom_);
}

}  // namespace padcalc
