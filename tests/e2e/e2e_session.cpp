/*
 * Check a padcalc session running in a pseudo-terminal, cell by cell, against expected texts and
 * colours, and against the screen the same keys produce with piped input. E2eSession::start must
 * come first: it creates the session every other member dereferences and clears typed_. Each
 * type_until_* call then sends keys through type, which appends them to typed_, and waits until
 * row 25 and the cursor show the program is waiting again. expect_same_as_headless replays typed_
 * (or the given keys) through run_piped and compares all 25 rows.
 */
#include "e2e_session.hpp"

#include <string>
#include <vector>

#include "terminal_colours.hpp"

namespace padcalc::testing {

std::string cells_text(const PtySession& session, int column, int row, int width) {
  std::string text;
  for (int c = column; c < column + width; ++c)
    text += session.cell(c, row).text;
  return text;
}

namespace {

// Cells of a UTF-8 text, one character each.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte sets the character's length: a byte below 0x80 is one cell of its own, and the
    // half block U+258C, encoded E2 96 8C, has lead 0xE2 and so takes three bytes as one cell.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    cells.push_back(text.substr(i, length));
    i += length;
  }
  return cells;
}

}  // namespace

void expect_field(const PtySession& session, const Field& field) {
  const std::vector<std::string> expected = characters(field.text);
  // The width counts characters, not bytes, because each character fills one terminal cell.
  const int width = static_cast<int>(expected.size());
  EXPECT_EQ(cells_text(session, field.column, field.row, width), field.text)
      << "at column " << field.column << ", row " << field.row;
  for (int i = 0; i < width; ++i) {
    const TerminalCell cell = session.cell(field.column + i, field.row);
    EXPECT_EQ(cell.bg, ansi_colour(field.bg))
        << "background at column " << field.column + i << ", row " << field.row;
    // A blank cell shows no text, so only its background is checked.
    if (expected[static_cast<std::size_t>(i)] != " ") {
      EXPECT_EQ(cell.fg, ansi_colour(field.fg))
          << "text colour at column " << field.column + i << ", row " << field.row;
    }
  }
}

void expect_fields(const PtySession& session, std::initializer_list<Field> fields) {
  for (const Field& field : fields)
    expect_field(session, field);
}

void expect_background(const PtySession& session, int first, int last, int bg) {
  for (int row = first; row <= last; ++row) {
    // Every row is checked across its 80 columns.
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(session.cell(column, row).bg, ansi_colour(bg))
          << "background at column " << column << ", row " << row;
    }
  }
}

void E2eSession::start(const PtySession::Options& options) {
  // emplace replaces any earlier session, and clearing typed_ makes a later headless replay start
  // from the introduction page too.
  session_.emplace(PADCALC, options);
  typed_.clear();
  ASSERT_TRUE(session_->wait_until([&] {
    return session_->row_text(25) == texts::shown(texts::kIntroductionPrompt) &&
           session_->cursor_row() == 25 && session_->cursor_column() == 46;
  })) << session_->screen_text();
}

void E2eSession::type(std::string_view keys) {
  session_->send(keys);
  typed_ += keys;
}

void E2eSession::type_until_prompt(std::string_view keys, std::string_view prompt) {
  type(keys);
  // The cursor stands behind the whole prompt, trailing blanks included, while row_text drops
  // trailing blanks. For example, a 10-character prompt ending in a blank puts the cursor at
  // column 11 while the row reads 9 characters.
  const int column = static_cast<int>(prompt.size()) + 1;
  const std::string_view shown = prompt.substr(0, prompt.find_last_not_of(' ') + 1);
  ASSERT_TRUE(session_->wait_until([&] {
    return session_->row_text(25) == shown && session_->cursor_row() == 25 &&
           session_->cursor_column() == column;
  })) << "waiting for \""
      << prompt << "\" after \"" << keys << "\"\n"
      << session_->screen_text();
}

void E2eSession::type_until_command_wait(std::string_view keys, std::string_view shows) {
  type(keys);
  // The cursor moves behind the help line at the very end of a frame, so once it is there with
  // the new text on the screen, the whole frame has arrived.
  ASSERT_TRUE(session_->wait_until([&] {
    // The awaited text may stand anywhere on the screen. The help line and cursor conditions
    // ensure the frame is complete.
    return session_->screen_text().find(shows) != std::string::npos &&
           session_->row_text(25) == texts::shown(texts::kHelpLines[2]) &&
           session_->cursor_row() == 25 && session_->cursor_column() == kCommandCursorColumn;
  })) << "waiting for \""
      << shows << "\" after \"" << keys << "\"\n"
      << session_->screen_text();
}

void E2eSession::type_until_introduction(std::string_view keys) {
  type(keys);
  ASSERT_TRUE(session_->wait_until([&] {
    return session_->row_text(25) == texts::shown(texts::kIntroductionPrompt) &&
           session_->cursor_row() == 25 && session_->cursor_column() == 46;
  })) << session_->screen_text();
}

void E2eSession::expect_same_as_headless(std::string_view keys) {
  // Without keys the whole session typed so far is replayed. Passing keys instead suits a session
  // that went back to the introduction, where only the later keys define the screen.
  const PipedRun run = run_piped(PADCALC, keys.empty() ? typed_ : keys);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  // A complete headless screen is exactly 25 lines, one per terminal row.
  ASSERT_EQ(lines.size(), 25u) << run.out;
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(session_->row_text(row), lines[static_cast<std::size_t>(row - 1)]) << "row " << row;
}

void E2eSession::expect_restored() {
  EXPECT_FALSE(session_->alternate_screen());
  EXPECT_TRUE(session_->cursor_visible());
  // After the end, row 1 shows the shell's command line again.
  EXPECT_EQ(session_->row_text(1), "shell$ padcalc");
  const termios before = session_->modes_at_start();
  const termios after = session_->modes_now();
  // Input, output, local and control modes are compared separately so that a failure names the
  // flag set that was not restored.
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
}

}  // namespace padcalc::testing
