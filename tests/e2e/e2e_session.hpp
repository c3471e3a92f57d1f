#pragma once
// A whole padcalc session in an emulated terminal, the way a user runs it: the real executable
// in a pseudo-terminal, keys typed, and the screen read back with its colours. Every wait is for
// something to appear (a text with the cursor where the program waits), never for a time.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "pty_harness.hpp"
#include "support/screen_texts.hpp"

namespace padcalc::testing {

// The console colours the screen uses (text-mode numbering, as the program has them).
enum ConsoleColour {
  kBlack = 0,
  kBlue = 1,
  kRed = 4,
  kLightGrey = 7,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// The screen's fixed texts are those of support/screen_texts.hpp (namespace texts); a terminal
// shows them as texts::as_utf8() gives them, and reads a row without its trailing blanks.
inline constexpr const char* kHalfBlock = "\u258C";
/// Where the cursor waits for a command key: behind the third help line.
inline constexpr int kCommandCursorColumn = 73;

/// Text expected at a place of the screen (columns and rows from 1) in its colours. Blank cells
/// are checked for their background only.
struct Field {
  int column;
  int row;
  std::string text;  // one character a cell; UTF-8
  int fg;
  int bg;
};

/// The text of `width` cells from `column` of `row`, blanks included.
std::string cells_text(const PtySession& session, int column, int row, int width);

/// Checks one field (text and colours of each of its cells).
void expect_field(const PtySession& session, const Field& field);
void expect_fields(const PtySession& session, std::initializer_list<Field> fields);

/// Checks that every cell of the rows from `first` to `last` has background `bg`.
void expect_background(const PtySession& session, int first, int last, int bg);

class E2eSession : public ::testing::Test {
 protected:
  /// Starts padcalc and waits for the introduction page.
  void start(const PtySession::Options& options = {});

  /// Types `keys` without waiting.
  void type(std::string_view keys);
  /// Types `keys` and waits until row 25 starts with `prompt` and the cursor stands right
  /// behind it, where typed characters echo.
  void type_until_prompt(std::string_view keys, std::string_view prompt);
  /// Types `keys` and waits for the command key wait of the pass they lead to: `shows` on the
  /// screen, the help lines in place and the cursor behind the third one.
  void type_until_command_wait(std::string_view keys, std::string_view shows);
  /// Types `keys` and waits for the introduction page's key wait.
  void type_until_introduction(std::string_view keys);

  /// The screen of the session now, row by row, equals the text that padcalc prints when the
  /// keys typed so far (or `keys`) come from piped input: the terminal shows exactly what the
  /// program holds.
  void expect_same_as_headless(std::string_view keys = {});
  /// After the end: the shell's screen, modes and cursor are back.
  void expect_restored();

  PtySession& session() { return *session_; }

  std::optional<PtySession> session_;
  std::string typed_;  // every key sent so far
};

}  // namespace padcalc::testing
