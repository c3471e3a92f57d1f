#pragma once
// The console: text windows on the 80x25 screen model, colours, cursor, output rules, key
// reading and line input with number reading. It draws into a ScreenBuffer and takes keys from a
// ConsoleDevice; it knows nothing of terminals.

#include <string>
#include <string_view>

#include "console/colours.hpp"
#include "console/console_device.hpp"
#include "console/screen_buffer.hpp"
#include "numeric/real.hpp"

namespace padcalc {

/// Thrown by Console::end_program; the program's owner catches it and exits with `status`.
struct ProgramEnd {
  int status;
};

class Console {
 public:
  explicit Console(ConsoleDevice& device);

  // Window and colours. Coordinates of WINDOW are screen columns and rows, inclusive; all
  // others are relative to the active window and start at 1.
  void WINDOW(int left, int top, int right, int bottom);
  void CLRSCR();
  void CLREOL();
  void GOTOXY(int column, int row);
  void TEXTCOLOR(int colour);
  void TEXTBACKGROUND(int colour);

  // Output by the output rules (wrap, CR, BS, LF that scrolls the active window only, bell).
  void write(std::string_view text);
  void write_line_end();
  void write_real(Real value, int width, int decimals);

  /// Reads one number from the pending line input (reading new lines with the line editor as
  /// needed). On failure returns 0 and sets the input result to 106.
  Extended read_real();
  /// Returns the error indication of the last read (0 for none) and clears it.
  int input_result();

  /// Waits for one key (showing the screen first) and returns its code without echo. The break
  /// key ends the program with status 255 after writing "^C" and a line end.
  unsigned char READKEY();

  /// Maps a to z onto A to Z; every other code is returned unchanged.
  static char upcase(char c);

  /// Ends the program with `status`; the screen keeps its contents.
  [[noreturn]] void end_program(int status);

  /// The screen model; its cursor is the console's cursor, in screen coordinates.
  const ScreenBuffer& screen() const { return screen_; }

  // State, for tests: cursor relative to the active window, the current colours, and the
  // line input not read yet.
  int where_x() const { return screen_.cursor_column() - left_ + 1; }
  int where_y() const { return screen_.cursor_row() - top_ + 1; }
  int text_colour() const { return text_colour_; }
  int background() const { return background_; }
  std::string_view pending_input() const { return std::string_view(line_).substr(line_pos_); }

 private:
  void put(unsigned char code);  // one character by the output rules
  void line_feed();
  void scroll_window_up();
  void blank_cells(int left, int right, int row);
  void read_line();  // the line editor: replaces the pending line input
  [[noreturn]] void break_program();

  ConsoleDevice& device_;
  ScreenBuffer screen_;
  // Active window, inclusive screen coordinates.
  int left_ = 1;
  int top_ = 1;
  int right_ = ScreenBuffer::kColumns;
  int bottom_ = ScreenBuffer::kRows;
  int text_colour_ = LIGHTGRAY;
  int background_ = BLACK;
  int input_error_ = 0;
  std::string line_;          // pending line input, with its CR LF
  std::size_t line_pos_ = 0;  // read position in line_
};

}  // namespace padcalc
