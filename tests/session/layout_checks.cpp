/*
 * Compares a screen buffer and the design state against the layout expected at each key wait, each
 * check returning the text of the first problem it meets or an empty string. classify decides the
 * kind of wait from row 25 and the cursor, and the caller then picks the row checks to apply.
 * Whole-row checks go through row_reads and check_row. The input panel and output area checks
 * first work out, from echo_length and format_real, which cells an echoed value covers, and skip
 * the fixed text there. Two tables of pointers to members drive the per-field loops, and dump
 * renders a screen as text for failure reports.
 */
#include "session/layout_checks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "console/colours.hpp"
#include "numeric/number_echo.hpp"
#include "support/screen_texts.hpp"
#include "support/scripted_device.hpp"

namespace padcalc::session {
namespace {

using testing::row_text;

// The cells of row `row`, columns 1 to 80 at indexes 0 to 79: a screen keeps its cells in one
// array, row after row. (Reading them through a pointer keeps the checks fast in unoptimised
// sanitizer builds, where every call to at() costs.)
const Cell* cells_of(const ScreenBuffer& screen, int row) {
  return &screen.at(1, row);
}

using testing::texts::kHelpLines;
using testing::texts::kIntroductionPrompt;
using testing::texts::kMessagePanel;
using testing::texts::kPanelLabels;
using testing::texts::kSchematic;

// Row 24 while a value is typed: blank for a resistor, or the hint of a start value.
constexpr std::array<std::string_view, 4> kEntryHints = {
    "",
    testing::texts::kSourceHint,
    testing::texts::kLoadHint,
    testing::texts::kAttenuationHint,
};
constexpr int kLabelColumns = 30;  // the label's own text; the values are echoed from column 31
constexpr int kPanelColumns = 41;
constexpr int kPanelValueColumn = 31;

// The message panel starts in the column right after the input panel, so it spans 80 - 42 + 1 = 39
// columns.
constexpr int kMessageLeft = 42;

// The output area: the schematic on rows 6 to 21; row 22 holds the minimum-loss note or nothing.
constexpr int kOutputTop = 6;
// Seventeen rows: screen rows 6 to 22.
constexpr int kOutputRows = 17;

// Where the results display writes each value in the output area (column and row of the area),
// and how: width, decimals, and the text written right after it.
struct ResultField {
  // A pointer to member, so one table reads the same field from any DESIGNSTATE. Column and row
  // count within the output area, so row 4 is screen row 9.
  Real DESIGNSTATE::*value;
  int column;
  int row;
  int width;
  int decimals;
  std::string_view after;
};
// The length a field covers is its echo plus its trailing text: P1 covers 2 + 3 = 5 cells, columns
// 14 to 18 of area row 7, which is screen row 12.
constexpr std::array<ResultField, 14> kResultFields = {{
    {&DESIGNSTATE::R1, 6, 4, 12, 2, ""},
    {&DESIGNSTATE::R2, 21, 4, 12, 2, ""},
    {&DESIGNSTATE::R3, 13, 9, 12, 2, ""},
    {&DESIGNSTATE::RC, 50, 4, 12, 2, ""},
    {&DESIGNSTATE::RA, 40, 9, 13, 2, ""},
    {&DESIGNSTATE::RB, 57, 9, 13, 2, ""},
    {&DESIGNSTATE::DBMISMATCH, 66, 14, 7, 3, ""},
    {&DESIGNSTATE::DBMINLOSS, 66, 15, 7, 3, ""},
    {&DESIGNSTATE::P1, 14, 7, 2, 0, "%  "},
    {&DESIGNSTATE::P2, 28, 7, 2, 0, "%  "},
    {&DESIGNSTATE::P3, 24, 11, 2, 0, "%  "},
    {&DESIGNSTATE::PA, 52, 11, 2, 0, "%  "},
    {&DESIGNSTATE::PB, 69, 11, 2, 0, "%  "},
    {&DESIGNSTATE::PC, 58, 7, 2, 0, "%  "},
}};

struct NamedReal {
  const char* name;
  Real DESIGNSTATE::*value;
};
// Each real is checked by check_stored_values, and its name appears in the failure message.
constexpr std::array<NamedReal, 20> kReals = {{
    {"RS", &DESIGNSTATE::RS},
    {"RL", &DESIGNSTATE::RL},
    {"DB1", &DESIGNSTATE::DB1},
    {"DB2", &DESIGNSTATE::DB2},
    {"DB3", &DESIGNSTATE::DB3},
    {"THETA", &DESIGNSTATE::THETA},
    {"R1", &DESIGNSTATE::R1},
    {"R2", &DESIGNSTATE::R2},
    {"R3", &DESIGNSTATE::R3},
    {"RA", &DESIGNSTATE::RA},
    {"RB", &DESIGNSTATE::RB},
    {"RC", &DESIGNSTATE::RC},
    {"P1", &DESIGNSTATE::P1},
    {"P2", &DESIGNSTATE::P2},
    {"P3", &DESIGNSTATE::P3},
    {"PA", &DESIGNSTATE::PA},
    {"PB", &DESIGNSTATE::PB},
    {"PC", &DESIGNSTATE::PC},
    {"DBMINLOSS", &DESIGNSTATE::DBMINLOSS},
    {"DBMISMATCH", &DESIGNSTATE::DBMISMATCH},
}};

// True when row `row` reads `text` followed by blanks up to column 80.
bool row_reads(const ScreenBuffer& screen, int row, std::string_view text) {
  const Cell* const line = cells_of(screen, row);
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    // Only the first 80 characters of `text` are compared; any further characters are ignored.
    const char want = column <= static_cast<int>(text.size()) ? text[column - 1] : ' ';
    if (line[column - 1].ch != static_cast<unsigned char>(want))
      return false;
  }
  return true;
}

std::string at(int column, int row) {
  return " at column " + std::to_string(column) + ", row " + std::to_string(row);
}

std::string in_quotes(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text).append("\"");
  return quoted;
}

// Row `row` must read `text` (padded with blanks) in `fg` on `bg`, every cell.
std::string check_row(const ScreenBuffer& screen, int row, std::string_view text, int fg, int bg) {
  // The characters are compared before the colours, so a wrong text is reported even when the
  // colours are wrong as well.
  if (!row_reads(screen, row, text))
    return "row " + std::to_string(row) + " shows " + in_quotes(row_text(screen, row)) +
           " instead of " + in_quotes(text);
  const Cell* const line = cells_of(screen, row);
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    const Cell& cell = line[column - 1];
    if (cell.fg != fg || cell.bg != bg)
      return "wrong colours" + at(column, row);
  }
  return {};
}

std::string exact(Extended x) {
  std::ostringstream text;
  // 21 significant digits, so the report shows an extended value that differs from its rounded
  // stored real.
  text << std::setprecision(21) << x;
  return text.str();
}

// The number of characters the echo of `value` takes: the field's width while a minus sign, the
// integer digits and the decimals fit into it (a value smaller than 10^digits - 1 cannot round up
// to one more digit), otherwise as long as the number echo writes it.
int echo_length(Extended value, int width, int decimals) {
  // One place is kept for a minus sign, and the decimals take their digits plus the point. Width
  // 12 with 2 decimals leaves 8 integer digits, so anything below 99999999 fills exactly 12 cells.
  // Width 7 with 3 decimals leaves 2, so the bound is 99.
  const int integer_digits = width - 1 - (decimals > 0 ? decimals + 1 : 0);
  if (integer_digits >= 1 && fabs(value) < pow(10.0_ext, integer_digits) - 1)
    return width;
  return static_cast<int>(format_real(value, width, decimals).size());
}

int wrap_into_next_row(Extended value, int width, int decimals) {
  // The echo starts in column 31. A 9-cell echo of RS ends at column 39, inside the 41-column
  // panel, giving 0. A 15-character echo ends at column 45, giving 4 cells in the next row.
  const int last_column = kPanelValueColumn - 1 + echo_length(value, width, decimals);
  return std::max(0, last_column - kPanelColumns);
}

}  // namespace

WaitKind classify(const ScreenBuffer& screen) {
  // The introduction is recognised by the cursor at column 46 of row 25 together with its exact
  // prompt text.
  if (screen.cursor_row() == 25 && screen.cursor_column() == 46 &&
      row_reads(screen, 25, kIntroductionPrompt))
    return WaitKind::kIntroduction;
  // Only a prefix of row 25 is compared here. Any screen matching neither shape counts as an entry
  // wait, including a damaged one, which the entry checks then reject.
  if (screen.cursor_row() == 25 && screen.cursor_column() == 73) {
    const Cell* const line = cells_of(screen, 25);
    const std::string_view help = kHelpLines[2];
    std::size_t same = 0;
    while (same < help.size() && line[same].ch == static_cast<unsigned char>(help[same]))
      ++same;
    if (same == help.size())
      return WaitKind::kCommand;
  }
  return WaitKind::kEntry;
}

const char* name_of(WaitKind kind) {
  switch (kind) {
    case WaitKind::kIntroduction:
      return "introduction";
    case WaitKind::kCommand:
      return "command";
    case WaitKind::kEntry:
      return "entry";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}

std::string find_non_number(const ScreenBuffer& screen, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) {
    const Cell* const line = cells_of(screen, row);
    // The bound keeps the three-letter window on one row, so a word split across two rows is not
    // found.
    for (int i = 0; i + 2 < ScreenBuffer::kColumns; ++i) {
      // Setting bit 0x20 folds upper-case letters to lower case, so "NaN", "INF" and "Inf" all
      // match.
      const unsigned char c = line[i].ch | 0x20;  // lower case for letters
      if (c != 'n' && c != 'i')
        continue;
      const std::string_view word = c == 'n' ? "nan" : "inf";
      if ((line[i + 1].ch | 0x20) == word[1] && (line[i + 2].ch | 0x20) == word[2])
        return in_quotes(word) + " shown" + at(i + 1, row) + ": " +
               in_quotes(row_text(screen, row));
    }
  }
  return {};
}

std::string check_stored_values(const DESIGNSTATE& state) {
  for (const NamedReal& field : kReals) {
    const Extended x = state.*field.value;
    // Converting to Real rounds x; equality with the original shows x was already a stored real.
    // Infinities fail the magnitude test and NaN fails isnan. The sign test rejects a zero whose
    // sign the conversion changed, which == alone cannot tell.
    const Extended stored = Real(x);
    const bool sound =
        !isnan(x) && fabs(x) <= Real::max() && stored == x && signbit(stored) == signbit(x);
    if (!sound)
      return std::string(field.name) + " holds " + exact(x) + ", not a finite stored real";
  }
  return {};
}

std::string check_help_lines(const ScreenBuffer& screen) {
  // Foreground and background per row: rows 23 and 24 black on light grey, row 25 yellow on red.
  const std::array<std::array<int, 2>, 3> colours = {
      {{BLACK, LIGHTGRAY}, {BLACK, LIGHTGRAY}, {YELLOW, RED}}};
  for (int i = 0; i < 3; ++i) {
    if (std::string problem =
            check_row(screen, 23 + i, kHelpLines[i], colours[i][0], colours[i][1]);
        !problem.empty())
      return problem;
  }
  // Column 73 is where the cursor rests after the third help line, the same position classify
  // tests.
  if (screen.cursor_column() != 73 || screen.cursor_row() != 25)
    return "cursor not behind the third help line";
  return {};
}

std::string check_entry_lines(const ScreenBuffer& screen) {
  if (std::string problem = check_row(screen, 23, "", BLACK, LIGHTGRAY); !problem.empty())
    return "while a value is typed: " + problem;
  // Row 24 must equal one of the hints exactly; the empty first hint covers a resistor entry.
  const bool known = std::any_of(kEntryHints.begin(), kEntryHints.end(),
                                 [&](std::string_view h) { return row_reads(screen, 24, h); });
  if (!known)
    return "while a value is typed, row 24 shows " + in_quotes(row_text(screen, 24));
  const Cell* const hint_line = cells_of(screen, 24);
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    if (hint_line[column - 1].fg != BLACK || hint_line[column - 1].bg != LIGHTGRAY)
      return "while a value is typed: wrong colours" + at(column, 24);
  }
  // Row 25's text depends on the prompt, so only its colours and the cursor row are checked.
  return check_prompt_line(screen);
}

std::string check_prompt_line(const ScreenBuffer& screen) {
  const Cell* const prompt_line = cells_of(screen, 25);
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    if (prompt_line[column - 1].fg != YELLOW || prompt_line[column - 1].bg != RED)
      return "while a value is typed: wrong colours" + at(column, 25);
  }
  if (screen.cursor_row() != 25)
    return "while a value is typed the cursor is not on row 25";
  return {};
}

PanelWraps panel_wraps(const DESIGNSTATE& state) {
  return {wrap_into_next_row(state.RS, 9, 1), wrap_into_next_row(state.RL, 9, 1),
          wrap_into_next_row(state.DB1, 9, 3)};
}

PanelWraps widest(const PanelWraps& a, const PanelWraps& b) {
  return {std::max(a.into_row3, b.into_row3), std::max(a.into_row4, b.into_row4),
          std::max(a.into_row5, b.into_row5)};
}

std::string check_input_panel(const ScreenBuffer& screen, const PanelWraps& wraps) {
  // Rows 1 and 2 have no row above them in the panel that wraps into them, so they get 0. With
  // into_row3 = 4, columns 1 to 4 of row 3 are skipped.
  const std::array<int, 5> wrapped = {0, 0, wraps.into_row3, wraps.into_row4, wraps.into_row5};
  for (int row = 1; row <= 5; ++row) {
    const Cell* const line = cells_of(screen, row);
    for (int column = 1; column <= kPanelColumns; ++column) {
      const Cell& cell = line[column - 1];
      // The background is tested before the wrap skip, so even a cell a value has wrapped into
      // must be red.
      if (cell.bg != RED)
        return "input panel not red" + at(column, row);
      if (column <= wrapped[row - 1])
        continue;
      // Rows 2 to 4 carry the labels in columns 1 to 30; rows 1 and 5 must be blank outside the
      // wrapped cells.
      if (row >= 2 && row <= 4) {
        if (column > kLabelColumns)
          continue;  // the echoed value
        const char expected = kPanelLabels[row - 2][column - 1];
        if (cell.ch != static_cast<unsigned char>(expected) || cell.fg != LIGHTGREEN)
          return "input panel label damaged" + at(column, row) + ": " +
                 in_quotes(row_text(screen, row).substr(0, kPanelColumns));
      } else if (cell.ch != ' ') {
        return "stray character in the input panel" + at(column, row);
      }
    }
  }
  return {};
}

std::string check_message_panel(const ScreenBuffer& screen) {
  for (int row = 1; row <= 5; ++row) {
    std::string text(kMessagePanel[row - 1]);
    // Padding to the panel's 39 columns makes the trailing blanks part of the comparison.
    // Foreground is tested only on non-blank characters.
    text.resize(ScreenBuffer::kColumns - kMessageLeft + 1, ' ');
    const int fg = row == 5 ? LIGHTMAGENTA : LIGHTCYAN;
    const Cell* const line = cells_of(screen, row) + kMessageLeft - 1;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      const Cell& cell = line[i];
      if (cell.ch != static_cast<unsigned char>(text[i]) || cell.bg != BLUE ||
          (text[i] != ' ' && cell.fg != fg))
        return "message panel damaged" + at(kMessageLeft + i, row) + ": " +
               in_quotes(row_text(screen, row).substr(kMessageLeft - 1));
    }
  }
  return {};
}

std::string check_output_area(const ScreenBuffer& screen, const DESIGNSTATE& state) {
  // Cells of the area (row-major, 80 a row) that a value, wrapping at the right edge, covers.
  constexpr int kCells = kOutputRows * ScreenBuffer::kColumns;
  // Cells a value covers are marked here. The index runs on row-major, so a value past column 80
  // continues into the next area row as on screen, and the area's end clips it.
  bool covered[kCells] = {};
  for (const ResultField& field : kResultFields) {
    const int length = echo_length(state.*field.value, field.width, field.decimals) +
                       static_cast<int>(field.after.size());
    const int first = (field.row - 1) * ScreenBuffer::kColumns + field.column - 1;
    for (int i = first; i < first + length && i < kCells; ++i)
      covered[i] = true;
  }
  for (int row = 1; row <= kOutputRows; ++row) {
    // Rows beyond the schematic's lines are checked only for the blue background.
    const bool drawn = row <= static_cast<int>(kSchematic.size());
    const std::string_view expected = drawn ? kSchematic[row - 1] : std::string_view();
    const Cell* const line = cells_of(screen, row + kOutputTop - 1);
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const Cell& cell = line[column - 1];
      if (cell.bg != BLUE)
        return "output area not blue" + at(column, row + kOutputTop - 1);
      if (!drawn || covered[(row - 1) * ScreenBuffer::kColumns + column - 1])
        continue;
      const char want = column <= static_cast<int>(expected.size()) ? expected[column - 1] : ' ';
      if (cell.ch != static_cast<unsigned char>(want) || (want != ' ' && cell.fg != LIGHTCYAN))
        return "schematic damaged" + at(column, row + kOutputTop - 1) + ": " +
               in_quotes(row_text(screen, row + kOutputTop - 1));
    }
  }
  return {};
}

std::string check_reset_screen(const ScreenBuffer& screen) {
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      // After Q, every cell must be a blank in light grey on black.
      if (screen.at(column, row) != Cell{' ', LIGHTGRAY, BLACK})
        return "screen not reset to blank light grey on black" + at(column, row);
    }
  }
  if (screen.cursor_column() != 1 || screen.cursor_row() != 1)
    return "cursor not at the top left after quitting";
  return {};
}

std::string dump(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    std::string line = row_text(screen, row);
    for (char& c : line) {
      const auto code = static_cast<unsigned char>(c);
      // Byte 221 is shown as '|' and any other byte outside printable ASCII as '?', so the report
      // stays plain text.
      if (code == 221)
        c = '|';
      else if (code < 32 || code > 126)
        c = '?';
    }
    // Rows below 10 get a leading blank so the row numbers line up.
    if (row < 10)
      text += ' ';
    text.append(std::to_string(row)).append(" |").append(line).append("|\n");
  }
  return text;
}

}  // namespace padcalc::session
