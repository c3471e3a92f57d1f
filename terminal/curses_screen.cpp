// The wide-character curses library draws code page 437 through Unicode, so every byte of a
// cell keeps its own glyph.
#define NCURSES_WIDECHAR 1
#include "terminal/curses_screen.hpp"

#include <curses.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "terminal/cp437.hpp"
#include "terminal/word_wrap.hpp"

namespace padcalc {

namespace {

// The console numbers its colours as a text-mode display does (1 blue, 4 red, 6 brown); curses
// numbers them the other way round. Brown is the terminal's dark yellow, light grey its white;
// colours 8 to 15 are the bright versions of 0 to 7.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};
constexpr int kBright = 8;

short curses_colour(int colour) {
  return static_cast<short>(kCursesColour[colour & 7] + (colour & kBright));
}

// True when the terminal description has the capability as a usable string.
bool has_string(const char* capability) {
  const char* value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// The capability's string as it goes to the terminal, without the delays ("$<5>") that a
// description may ask for: a terminal that needs them gets by without after a crash.
std::string without_delays(const char* capability) {
  std::string text;
  if (!has_string(capability))
    return text;
  for (const char* c = tigetstr(capability); *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      const char* end = std::strchr(c, '>');
      if (end != nullptr) {
        c = end;
        continue;
      }
    }
    text.push_back(*c);
  }
  return text;
}

}  // namespace

std::unique_ptr<CursesScreen> CursesScreen::open(std::FILE* out, std::FILE* in, const char* type,
                                                 std::string& error) {
  const char* name = type != nullptr ? type : std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    error = "the terminal type is not set (TERM is empty)";
    return nullptr;
  }
  // The modes to give back after a crash; curses keeps its own copy for restore().
  termios shell_modes{};
  const bool has_shell_modes = tcgetattr(fileno(out), &shell_modes) == 0;
  // The size comes from the terminal itself, never from stale LINES or COLUMNS settings.
  use_tioctl(TRUE);
  ::screen* session = newterm(name, out, in);
  if (session == nullptr) {
    error = std::string("no usable description of terminal type \"") + name + "\"";
    return nullptr;
  }
  std::unique_ptr<CursesScreen> opened(new CursesScreen(session, out));
  opened->has_shell_modes_ = has_shell_modes;
  opened->shell_modes_ = shell_modes;
  if (!has_string("cup")) {
    error = std::string("terminal type \"") + name + "\" cannot place the cursor";
    return nullptr;  // the destructor gives the terminal back
  }
  opened->set_up();
  return opened;
}

void CursesScreen::set_up() {
  raw();     // every key as it is typed; Ctrl-C arrives as a byte, not as a signal
  noecho();  // the program echoes what it wants itself
  nonl();
  typeahead(-1);  // always finish a frame, even with keys waiting
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded from the raw bytes, see KeyDecoder
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  set_up_colours();
  werase(stdscr);
  // What endwin() would send, in its order: normal attributes, the cursor shown, the screen the
  // shell had.
  crash_reset_ = without_delays("sgr0") + without_delays("cnorm") + without_delays("rmcup");
}

CrashRestorePlan CursesScreen::crash_plan() const {
  CrashRestorePlan plan;
  plan.terminal = fileno(out_);
  plan.has_modes = has_shell_modes_;
  plan.modes = shell_modes_;
  plan.reset = crash_reset_;
  return plan;
}

void CursesScreen::set_up_colours() {
  colours_ = ColourMode::kMonochrome;
  if (!has_colors() || start_color() == ERR || COLORS < 8)
    return;
  use_default_colors();  // the part of a larger terminal outside 80x25 stays in its own colours
  colours_ = COLORS >= 16 ? ColourMode::kSixteen : ColourMode::kEightWithBold;
}

// Colour pairs are defined as combinations first appear: a terminal with 8 colours may offer
// only 64 pairs, one short of all 8 x 8 combinations, and a screen uses far fewer. Should the
// pairs ever run out, the rest show in the terminal's default colours.
short CursesScreen::pair_for(int text, int background) {
  short& pair = pairs_[static_cast<std::size_t>(background * 16 + text)];
  if (pair == 0 && pairs_used_ + 1 < COLOR_PAIRS) {
    pair = static_cast<short>(++pairs_used_);
    init_pair(pair, curses_colour(text), curses_colour(background));
  }
  return pair;
}

bool CursesScreen::fits() const {
  return LINES >= ScreenBuffer::kRows && COLS >= ScreenBuffer::kColumns;
}

void CursesScreen::present(const ScreenBuffer& frame) {
  if (session_ == nullptr)
    return;
  set_term(session_);
  if (fits())
    draw(frame);
  else
    show_size_request();
  if (&frame != &last_)
    last_ = frame;
  have_last_ = true;
  wrefresh(stdscr);
}

void CursesScreen::draw(const ScreenBuffer& frame) {
  std::array<cchar_t, ScreenBuffer::kColumns> line{};
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    bool same = terminal_has_last_;
    for (int column = 1; same && column <= ScreenBuffer::kColumns; ++column)
      same = frame.at(column, row) == last_.at(column, row);
    if (same)
      continue;
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const Cell& cell = frame.at(column, row);
      const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
      attr_t attributes = A_NORMAL;
      short pair = 0;
      switch (colours_) {
        case ColourMode::kSixteen:
          pair = pair_for(cell.fg & 15, cell.bg & 7);
          break;
        case ColourMode::kEightWithBold:
          pair = pair_for(cell.fg & 7, cell.bg & 7);
          if (cell.fg & kBright)
            attributes |= A_BOLD;
          break;
        case ColourMode::kMonochrome:
          if (cell.bg & 7)
            attributes |= A_REVERSE;
          if (cell.fg & kBright)
            attributes |= A_BOLD;
          break;
      }
      setcchar(&line[column - 1], glyph, attributes, pair, nullptr);
    }
    // Placing a whole row does not move the cursor, so the bottom right cell of a terminal of
    // exactly 80x25 causes no scroll.
    mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), ScreenBuffer::kColumns);
  }
  terminal_has_last_ = true;
  const int row = std::clamp(frame.cursor_row(), 1, ScreenBuffer::kRows);
  const int column = std::clamp(frame.cursor_column(), 1, ScreenBuffer::kColumns);
  wmove(stdscr, row - 1, column - 1);
  curs_set(1);
}

// From the top left, in as many rows as the width needs and the height allows.
void CursesScreen::show_size_request() {
  werase(stdscr);
  const std::vector<std::string> lines = wrap_words(kSizeRequest, COLS);
  const int shown = std::min(LINES, static_cast<int>(lines.size()));
  for (int row = 0; row < shown; ++row)
    mvwaddnstr(stdscr, row, 0, lines[static_cast<std::size_t>(row)].c_str(), COLS);
  curs_set(0);
  terminal_has_last_ = false;
}

void CursesScreen::resize(int rows, int columns) {
  if (session_ == nullptr || rows < 1 || columns < 1)
    return;
  set_term(session_);
  resizeterm(rows, columns);
  repaint();
}

// Every cell is sent again: what the terminal shows can no longer be trusted.
void CursesScreen::repaint() {
  werase(stdscr);
  clearok(curscr, TRUE);
  terminal_has_last_ = false;
  if (have_last_)
    present(last_);
  else
    wrefresh(stdscr);
}

void CursesScreen::resize_to_terminal() {
  winsize size{};
  if (ioctl(fileno(out_), TIOCGWINSZ, &size) == 0)
    resize(size.ws_row, size.ws_col);
}

void CursesScreen::bell() {
  if (session_ == nullptr)
    return;
  set_term(session_);
  beep();
}

void CursesScreen::suspend() {
  if (session_ == nullptr)
    return;
  set_term(session_);
  endwin();  // the terminal as restore() leaves it; the next refresh takes it back
  std::fflush(out_);
}

// The first refresh after endwin() puts the program's modes and screen back; the size may have
// changed while the program was stopped.
void CursesScreen::resume() {
  if (session_ == nullptr)
    return;
  set_term(session_);
  winsize size{};
  if (ioctl(fileno(out_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  repaint();
}

void CursesScreen::restore() {
  if (session_ == nullptr)
    return;
  set_term(session_);
  curs_set(1);
  endwin();  // shell modes, normal attributes, and the screen the shell had
  delscreen(session_);
  session_ = nullptr;
  std::fflush(out_);
}

}  // namespace padcalc
