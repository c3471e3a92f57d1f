#pragma once
// Whole-screen expectations: a test paints the screen it expects the way a reader describes it
// (regions in their background colours, texts in their text colours) and compares it with the
// console's screen cell by cell.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "console/screen_buffer.hpp"
#include "tests/support/scripted_device.hpp"

namespace padcalc::testing {

class ExpectedScreen {
 public:
  /// Blanks the rectangle (screen columns and rows, inclusive) in background `bg`.
  ExpectedScreen& fill(int left, int top, int right, int bottom, int bg) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        screen_.at(column, row) = Cell{' ', 0, static_cast<std::uint8_t>(bg)};
      }
    }
    return *this;
  }

  /// Writes `text` from the screen cell (column, row) in text colour `fg`, over the background
  /// painted there. The text must fit on the row.
  ExpectedScreen& put(int column, int row, std::string_view text, int fg) {
    for (char c : text) {
      Cell& cell = screen_.at(column++, row);
      cell.ch = static_cast<std::uint8_t>(c);
      cell.fg = static_cast<std::uint8_t>(fg);
    }
    return *this;
  }

  /// Copies row `row` of `other` (text and colours) into this expectation.
  ExpectedScreen& copy_row(const ScreenBuffer& other, int row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      screen_.at(column, row) = other.at(column, row);
    }
    return *this;
  }

  const ScreenBuffer& screen() const { return screen_; }

 private:
  ScreenBuffer screen_;
};

namespace expected_detail {

inline char hex(int colour) {
  return "0123456789ABCDEF"[colour & 15];
}

// The text colours of a row as hex digits; "." where a blank shows no text colour.
inline std::string text_colours(const ScreenBuffer& screen, int row) {
  std::string map;
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    const Cell& cell = screen.at(column, row);
    map.push_back(cell.ch == ' ' ? '.' : hex(cell.fg));
  }
  return map;
}

inline std::string backgrounds(const ScreenBuffer& screen, int row) {
  std::string map;
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    map.push_back(hex(screen.at(column, row).bg));
  }
  return map;
}

// A row as printable text: the half block (221) shows as '|' in failure messages.
inline std::string printable(const ScreenBuffer& screen, int row) {
  std::string text = row_text(screen, row);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) == 221)
      c = '|';
  }
  return text;
}

}  // namespace expected_detail

/// Compares what the eye sees on rows `first` to `last`: every character, every background, and
/// the text colour of every cell that is not blank. On a mismatch, lists each differing row with
/// its text and its colour maps (text colours, '.' for blanks, and backgrounds, as hex digits).
inline ::testing::AssertionResult ScreenRowsMatch(const ScreenBuffer& expected,
                                                  const ScreenBuffer& actual, int first = 1,
                                                  int last = ScreenBuffer::kRows) {
  using namespace expected_detail;
  std::ostringstream report;
  for (int row = first; row <= last; ++row) {
    const bool same = row_text(expected, row) == row_text(actual, row) &&
                      text_colours(expected, row) == text_colours(actual, row) &&
                      backgrounds(expected, row) == backgrounds(actual, row);
    if (same)
      continue;
    report << "\nrow " << row << "\n  expected |" << printable(expected, row) << "|\n  actual   |"
           << printable(actual, row) << "|\n  expected fg " << text_colours(expected, row)
           << "\n  actual   fg " << text_colours(actual, row) << "\n  expected bg "
           << backgrounds(expected, row) << "\n  actual   bg " << backgrounds(actual, row);
  }
  if (report.str().empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen rows differ:" << report.str();
}

/// The text of `length` cells from screen cell (column, row).
inline std::string text_at(const ScreenBuffer& screen, int column, int row, int length) {
  return row_text(screen, row).substr(column - 1, length);
}

}  // namespace padcalc::testing
