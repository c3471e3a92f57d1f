/*
 * A test device that checks the screen and the design state at every key wait of a program run
 * before it hands over the next key of a script, and keeps the first problem it finds. wait_key
 * hashes the screen and classifies the wait. check then asks check_step whether the previous key
 * led to the right kind of wait, and goes on to the stored values, the numbers shown and each
 * region of the screen. check needs the previous wait's kind, screen and key, so these are updated
 * only after it passes. Once a failure is stored, every later wait gets end of input, and
 * check_end judges how the run ended.
 */
#include "session/checking_device.hpp"

#include <cstring>
#include <string_view>

#include "console/console.hpp"

namespace padcalc::session {
namespace {

// Command keys that must lead straight back to a command wait, with no value entry or page change
// in between.
constexpr std::string_view kKeysThatOnlyPass = "0456789G";

// Printable characters other than space are quoted; anything else, such as a carriage return, is
// shown by its code.
std::string describe(int key) {
  if (key > 32 && key < 127)
    return std::string("'") + static_cast<char>(key) + "'";
  return "code " + std::to_string(key);
}

bool same_rows(const ScreenBuffer& a, const ScreenBuffer& b, int first_row, int last_row);

// True when the key wait of `kind` takes no action on `key`.
bool ignored_at(WaitKind kind, int key) {
  // Lower-case keys count as their upper-case form. Entry waits accept nothing listed, so no key
  // is ever ignored there; at command and introduction waits a key that upcases to '\0' or is not
  // listed is ignored.
  const char upper = Console::upcase(static_cast<char>(key));
  const std::string_view accepted = kind == WaitKind::kCommand        ? kMainLoopKeys
                                    : kind == WaitKind::kIntroduction ? std::string_view("EQ")
                                                                      : std::string_view();
  return !accepted.empty() && (upper == '\0' || accepted.find(upper) == std::string_view::npos);
}

// Empty when both the cells and the cursor match; otherwise names the first differing cell in row
// order, and failing that the cursor. The memcmp comparison settles the common case of no change.
std::string first_difference(const ScreenBuffer& a, const ScreenBuffer& b) {
  const bool same_cursor =
      a.cursor_column() == b.cursor_column() && a.cursor_row() == b.cursor_row();
  if (same_cursor && same_rows(a, b, 1, ScreenBuffer::kRows))
    return {};
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      if (a.at(column, row) != b.at(column, row))
        return "the screen changed at column " + std::to_string(column) + ", row " +
               std::to_string(row);
    }
  }
  if (a.cursor_column() != b.cursor_column() || a.cursor_row() != b.cursor_row())
    return "the cursor moved";
  return {};
}

// The cells of a screen lie in one array, row after row (Cell is three bytes, no padding).
bool same_rows(const ScreenBuffer& a, const ScreenBuffer& b, int first_row, int last_row) {
  // Rows first_row to last_row inclusive: rows 1 to 24 compare 24 times kColumns cells, starting
  // at the first cell of row 1.
  const std::size_t cells =
      static_cast<std::size_t>(last_row - first_row + 1) * ScreenBuffer::kColumns;
  return std::memcmp(&a.at(1, first_row), &b.at(1, first_row), cells * sizeof(Cell)) == 0;
}

}  // namespace

int CheckingDevice::wait_key(const ScreenBuffer& screen) {
  ++waits_;
  if (watchdog_ != nullptr)
    watchdog_->pet();
  // After a failure the run is only allowed to wind down: each wait gets end of input and nothing
  // more is checked.
  if (!failure_.empty())
    return kEndOfInput;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      // Each byte of the character, foreground and background is folded into digest_ by xor and
      // then multiply, in the manner of FNV-1a, so one number stands for the sequence of screens
      // seen.
      for (const std::uint8_t byte : {cell.ch, cell.fg, cell.bg})
        digest_ = (digest_ ^ byte) * 1099511628211ull;
    }
  }
  const WaitKind kind = classify(screen);
  ++waits_by_kind_[static_cast<int>(kind)];
  // check reads last_kind_, last_screen_ and last_key_ as the previous wait left them, so they are
  // overwritten only once it passes.
  if (std::string problem = check(screen, kind); !problem.empty()) {
    fail(std::move(problem), screen);
    return kEndOfInput;
  }
  last_kind_ = kind;
  last_screen_ = screen;
  return deliver();
}

// Script keys come in order. Then, if break_at_end is set, one break key follows, and after that
// every wait gets end of input. The unsigned char cast keeps bytes above 127 positive.
int CheckingDevice::deliver() {
  if (position_ < script_.keys.size()) {
    delivered_ = Delivered::kKey;
    last_key_ = static_cast<unsigned char>(script_.keys[position_++]);
    return last_key_;
  }
  if (script_.break_at_end && delivered_ != Delivered::kBreak) {
    delivered_ = Delivered::kBreak;
    return kBreakKey;
  }
  delivered_ = Delivered::kEnd;
  return kEndOfInput;
}

std::string CheckingDevice::check(const ScreenBuffer& screen, WaitKind kind) {
  if (std::string problem = check_step(screen, kind); !problem.empty())
    return problem;
  // A key that the key wait ignores leaves the screen as it was (check_step made sure) and
  // stores nothing but CHOICE: there is nothing new to check.
  if (delivered_ == Delivered::kKey && ignored_at(last_kind_, last_key_))
    return {};
  // Typing a value changes row 25 only, until the value is taken (nothing is stored before):
  // the state and rows 1 to 24 were checked at the previous key wait already.
  const bool typing_on = kind == WaitKind::kEntry && delivered_ == Delivered::kKey &&
                         last_kind_ == WaitKind::kEntry &&
                         same_rows(screen, last_screen_, 1, ScreenBuffer::kRows - 1);
  if (typing_on)
    return check_prompt_line(screen);
  // From here the wait shows something new: the stored values are checked first, then every number
  // on rows 1 to 25, or rows 1 to 24 while a value is typed.
  const DESIGNSTATE& state = program_->state();
  if (std::string problem = check_stored_values(state); !problem.empty())
    return problem;
  // While a value is typed, row 25 shows what the user typed, which may well be "inf".
  const int last_computed_row = kind == WaitKind::kEntry ? 24 : 25;
  if (std::string problem = find_non_number(screen, 1, last_computed_row); !problem.empty())
    return problem;

  if (kind == WaitKind::kIntroduction) {
    wraps_ = {};  // the input panel is drawn afresh after E
    if (std::string problem = first_difference(screen, introduction_); !problem.empty())
      return "introduction page: " + problem;
    return {};
  }
  std::string problem =
      kind == WaitKind::kCommand ? check_help_lines(screen) : check_entry_lines(screen);
  if (!problem.empty())
    return problem;
  // wraps_ takes in what the current state needs and keeps what earlier waits had since the last
  // introduction page; the input panel is checked against this.
  wraps_ = widest(wraps_, panel_wraps(state));
  if (problem = check_input_panel(screen, wraps_); !problem.empty())
    return problem;
  if (problem = check_message_panel(screen); !problem.empty())
    return problem;
  return check_output_area(screen, state);
}

// Where the key delivered at the previous wait must have led.
std::string CheckingDevice::check_step(const ScreenBuffer& screen, WaitKind kind) const {
  // No key yet means this is the first wait, which must be the introduction page. After the break
  // key or the end of the script, no wait may follow.
  switch (delivered_) {
    case Delivered::kNothing:
      return kind == WaitKind::kIntroduction ? std::string()
                                             : "the first key wait is not the introduction page";
    case Delivered::kBreak:
      return "a key wait after the break key";
    case Delivered::kEnd:
      return "a key wait after the end of the script";
    case Delivered::kKey:
      break;
  }
  const char key = Console::upcase(static_cast<char>(last_key_));
  const auto after = [&] {
    return "after key " + describe(last_key_) + " at " + name_of(last_kind_) +
           " wait, the next wait is " + name_of(kind) + ": ";
  };
  switch (last_kind_) {
    case WaitKind::kCommand:
      if (key == 'Q')
        return after() + "Q did not end the program";
      if (ignored_at(WaitKind::kCommand, last_key_)) {
        if (kind != WaitKind::kCommand)
          return after() + "an ignored key was acted on";
        if (std::string change = first_difference(screen, last_screen_); !change.empty())
          return after() + "an ignored key changed the screen: " + change;
      } else if (kKeysThatOnlyPass.find(key) != std::string_view::npos) {
        if (kind != WaitKind::kCommand)
          return after() + "expected a pass and the next command wait";
      } else if (key == 'I') {
        if (kind != WaitKind::kIntroduction)
          return after() + "expected the introduction page";
      } else if (kind == WaitKind::kIntroduction) {
        return after() + "a value entry went back to the introduction page";
      }
      return {};
    case WaitKind::kIntroduction:
      if (key == 'Q')
        return after() + "Q did not end the program";
      // At the introduction page E must leave it, Q must end the program, and any other key must
      // leave the page exactly as it was.
      if (key == 'E')
        return kind == WaitKind::kIntroduction ? after() + "E did not leave the page" : "";
      if (kind != WaitKind::kIntroduction)
        return after() + "an ignored key was acted on";
      if (std::string change = first_difference(screen, last_screen_); !change.empty())
        return after() + "an ignored key changed the screen: " + change;
      return {};
    // A value entry may end at a command wait or at another entry wait, but never at the
    // introduction page.
    case WaitKind::kEntry:
      return kind == WaitKind::kIntroduction
                 ? after() + "a value entry ended on the introduction page"
                 : "";
  }
  return {};
}

void CheckingDevice::check_end(int status) {
  if (!failure_.empty())
    return;
  const ScreenBuffer& screen = program_->console().screen();
  const std::string ended = "the run ended with status " + std::to_string(status) + " ";
  // Without a last key the status is judged on its own: it must be 255 after the break key and 0
  // at the end of the script.
  switch (delivered_) {
    case Delivered::kNothing:
      fail(ended + "before its first key wait", screen);
      return;
    case Delivered::kBreak:
      if (status != 255)
        fail(ended + "after the break key", screen);
      return;
    case Delivered::kEnd:
      if (status != 0)
        fail(ended + "at the end of the script", screen);
      return;
    case Delivered::kKey:
      break;
  }
  // Otherwise the run may only have ended through Q at a command or introduction wait, with status
  // 0 and the screen that check_reset_screen expects.
  const bool quit =
      last_kind_ != WaitKind::kEntry && Console::upcase(static_cast<char>(last_key_)) == 'Q';
  if (!quit) {
    fail(ended + "after key " + describe(last_key_) + " at " + name_of(last_kind_) + " wait",
         screen);
    return;
  }
  if (status != 0) {
    fail(ended + "after Q", screen);
    return;
  }
  if (std::string problem = check_reset_screen(screen); !problem.empty())
    fail("after Q: " + problem, screen);
}

// Overwrites any earlier problem, so callers check failure_.empty() first.
void CheckingDevice::fail(std::string problem, const ScreenBuffer& screen) {
  failure_ = std::move(problem);
  failure_screen_ = screen;
}

}  // namespace padcalc::session
