#pragma once
// The 80 by 25 character screen: cells of one code page 437 byte with a text colour (0-15) and a
// background colour (0-7), and the position of the visible cursor. It knows nothing of terminals.

#include <array>
#include <cstdint>

namespace padcalc {

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t fg = 7;    // text colour 0-15
  std::uint8_t bg = 0;    // background colour 0-7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenBuffer {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  /// Cell at screen column 1..80, row 1..25 (top left is 1, 1).
  Cell& at(int column, int row) { return cells_[index(column, row)]; }
  const Cell& at(int column, int row) const { return cells_[index(column, row)]; }

  /// Screen position of the visible cursor (1-based).
  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  void set_cursor(int column, int row) {
    cursor_column_ = column;
    cursor_row_ = row;
  }

 private:
  static constexpr int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }

  std::array<Cell, kColumns * kRows> cells_{};
  int cursor_column_ = 1;
  int cursor_row_ = 1;
};

}  // namespace padcalc
