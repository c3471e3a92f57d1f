#pragma once
// The screen model shown on a real terminal through the curses library. This is the only part
// of the program that talks to curses: start-up, colours, the drawing of a frame, size changes
// and the restore of the terminal.
//
// A frame is shown only when present() is called (the key wait does that), so a screen half way
// through being redrawn never appears; curses compares the new frame with what the terminal
// shows and sends only the cells that differ.

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "console/screen_buffer.hpp"
#include "terminal/crash_restore.hpp"

struct screen;  // the curses library's own session type

namespace padcalc {

class CursesScreen {
 public:
  /// Shown instead of the screen while the terminal is too small for it, wrapped to the
  /// terminal's width.
  static constexpr const char* kSizeRequest =
      "Please make the terminal at least 80 columns wide and 25 rows high.";

  /// Takes over the terminal written through `out` and read through `in` (raw keyboard, no
  /// echo, alternate screen), described by terminal type `type` (nullptr: the user's own).
  /// When the type has no usable description, returns nullptr with a one-line reason in `error`.
  static std::unique_ptr<CursesScreen> open(std::FILE* out, std::FILE* in, const char* type,
                                            std::string& error);
  ~CursesScreen() { restore(); }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  /// Shows `frame` at the top left of the terminal with the cursor at the frame's cursor, or the
  /// size request while the terminal is smaller than 80x25.
  void present(const ScreenBuffer& frame);

  /// The terminal now has `rows` x `columns` cells: shows the last frame again at once.
  void resize(int rows, int columns);
  /// As resize(), with the size the terminal reports.
  void resize_to_terminal();

  void bell();

  /// True while the terminal is large enough to show the frame (80x25 or more); false while the
  /// size request stands in its place.
  bool fits() const;

  /// Lends the terminal to the shell while the program is stopped: the shell's modes, the
  /// cursor shown, the shell's screen, as restore() leaves them, with the session kept for
  /// resume().
  void suspend();
  /// Takes the terminal again after suspend(), or after the process was stopped and continued
  /// without one, and repaints the whole last frame at the terminal's present size.
  void resume();

  /// Gives the terminal back as it was before open(): modes, cursor, colours and the screen
  /// that was there. Later calls do nothing.
  void restore();

  /// What a crash handler writes and sets to give this terminal back when there is no time for
  /// restore(): its modes from before open(), and the bytes that switch attributes off, show
  /// the cursor and leave the alternate screen.
  CrashRestorePlan crash_plan() const;

 private:
  enum class ColourMode { kSixteen, kEightWithBold, kMonochrome };
  static constexpr int kCombinations = 16 * 8;  // text colour x background

  CursesScreen(::screen* session, std::FILE* out) : session_(session), out_(out) {}
  void set_up();
  void set_up_colours();
  short pair_for(int text, int background);
  void draw(const ScreenBuffer& frame);
  void show_size_request();
  void repaint();

  ::screen* session_;
  std::FILE* out_;
  bool has_shell_modes_ = false;
  termios shell_modes_{};  // the terminal's modes before open()
  std::string crash_reset_;
  ColourMode colours_ = ColourMode::kMonochrome;
  std::array<short, kCombinations> pairs_{};  // colour pair of each combination, 0: none yet
  int pairs_used_ = 0;
  ScreenBuffer last_;  // the frame presented last
  bool have_last_ = false;
  bool terminal_has_last_ = false;  // the curses screen holds exactly last_
};

}  // namespace padcalc
