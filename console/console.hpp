#pragma once
// The console: text windows on the 80x25 screen model, colours, cursor, output rules, key
// reading and line input with number reading. It draws into a ScreenBuffer and takes keys from a
// ConsoleDevice; it knows nothing of terminals.

#include <string>
#include <string_view>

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

  const ScreenBuffer& screen() const { return screen_; }

  // Introspection for tests and the program's owner: cursor relative to the active window.
  int where_x() const;
  int where_y() const;

 private:
  // Implementation state is defined in console.cpp and the line-input files.
  ConsoleDevice& device_;
  ScreenBuffer screen_;
  int left_ = 1, top_ = 1, right_ = ScreenBuffer::kColumns, bottom_ = ScreenBuffer::kRows;
  int column_ = 1, row_ = 1;  // cursor, screen coordinates
  int text_colour_ = 7, background_ = 0;
  int input_error_ = 0;
  std::string line_;          // pending line input
  std::size_t line_pos_ = 0;  // read position in line_
};

}  // namespace padcalc
