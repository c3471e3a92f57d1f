#pragma once
// What the screen and the design state must show at every key wait of a session, whatever was
// typed before. Each check returns a description of the first problem it finds, or an empty
// string.
//
// Computed values are written into gaps of the fixed texts, and a value wider than its field
// widens it to the right, covering what lies there and wrapping at the window's right edge (a
// source resistance of 1E12 runs on into the first columns of the load label). The checks
// therefore compare the fixed texts only where no value can have reached: the places a value
// covers are worked out from its length as the number echo writes it.

#include <string>

#include "console/screen_buffer.hpp"
#include "state/design_state.hpp"

namespace padcalc::session {

/// The three kinds of key wait, told apart by the prompt line (row 25) and the cursor.
enum class WaitKind {
  kIntroduction,  // the introduction page's E or Q prompt
  kCommand,       // the main loop's help lines
  kEntry,         // anything else: a value is being typed
};

WaitKind classify(const ScreenBuffer& screen);
const char* name_of(WaitKind kind);

/// "nan" or "inf" in any case on rows `first_row` to `last_row`.
std::string find_non_number(const ScreenBuffer& screen, int first_row, int last_row);

/// Every real of the state finite, within the stored range and already rounded to a stored real.
std::string check_stored_values(const DESIGNSTATE& state);

/// Rows 23 to 25 at a command key wait: the three help lines, their colours, the cursor.
std::string check_help_lines(const ScreenBuffer& screen);
/// Rows 23 to 25 while a value is typed: row 23 blank, row 24 blank or a start value's hint,
/// row 25 yellow on red.
std::string check_entry_lines(const ScreenBuffer& screen);

/// Row 25 alone while a value is typed: yellow on red, the cursor on it.
std::string check_prompt_line(const ScreenBuffer& screen);

/// How far the values echoed in the input panel have run on into the next panel row.
struct PanelWraps {
  int into_row3 = 0;  // from the source resistance on row 2
  int into_row4 = 0;  // from the load resistance on row 3
  int into_row5 = 0;  // from the attenuation on row 4
};
/// The wraps that the present values of RS, RL and DB1 make when they are echoed.
PanelWraps panel_wraps(const DESIGNSTATE& state);
/// The larger wrap of each row.
PanelWraps widest(const PanelWraps& a, const PanelWraps& b);

/// Input panel (rows 1-5, columns 1-41): red, with its three labels, except where an echoed
/// value has wrapped into them.
std::string check_input_panel(const ScreenBuffer& screen, const PanelWraps& wraps);
/// Message panel (rows 1-5, columns 42-80): its fixed text on blue.
std::string check_message_panel(const ScreenBuffer& screen);
/// Output area (rows 6-22): blue, and every cell that no value of `state` reaches shows the
/// schematic and the loss footer.
std::string check_output_area(const ScreenBuffer& screen, const DESIGNSTATE& state);

/// The whole screen blank, light grey on black, cursor at the top left (after Q).
std::string check_reset_screen(const ScreenBuffer& screen);

/// The screen as text, one line per row, for failure reports.
std::string dump(const ScreenBuffer& screen);

}  // namespace padcalc::session
