#pragma once
// The fixed texts of both screen layouts as the user sees them, painted into an ExpectedScreen:
// where each text stands and in which colours. The texts themselves are the tests' shared copy.

#include <string>
#include <string_view>

#include "console/colours.hpp"
#include "tests/screen/expected_screen.hpp"
#include "tests/support/screen_texts.hpp"

namespace padcalc::testing {

/// `drawing` with each '|' turned into the half block (code page 437 character 221), so that a
/// piece of the schematic can be written readably.
inline std::string with_half_blocks(std::string_view drawing) {
  std::string text(drawing);
  for (char& c : text) {
    if (c == '|')
      c = '\xDD';
  }
  return text;
}

/// Rows 2 to 25 of the introduction page; row 1 (the banner) is checked on its own.
inline void paint_introduction_body(ExpectedScreen& screen) {
  screen.fill(1, 2, 80, 24, BLACK).fill(1, 25, 80, 25, RED);
  for (int row = 1; row <= static_cast<int>(texts::kIntroductionRows.size()); ++row) {
    const int colour = row < texts::kIntroductionFirstCyanRow ? YELLOW : LIGHTCYAN;
    screen.put(1, row + 1, texts::kIntroductionRows[row - 1], colour);
  }
  screen.put(1, 25, texts::kIntroductionPrompt, YELLOW);
}

/// Input panel, message panel and output area (rows 1 to 22) as drawn before any value.
inline void paint_fixed_working_screen(ExpectedScreen& screen) {
  screen.fill(1, 1, 41, 5, RED).fill(42, 1, 80, 5, BLUE).fill(1, 6, 80, 22, BLUE);
  for (int row = 2; row <= 4; ++row)
    screen.put(1, row, texts::kPanelLabels[row - 2], LIGHTGREEN);
  for (int row = 1; row <= 5; ++row)
    screen.put(42, row, texts::kMessagePanel[row - 1], row == 5 ? LIGHTMAGENTA : LIGHTCYAN);
  for (int row = 1; row <= static_cast<int>(texts::kSchematic.size()); ++row)
    screen.put(1, row + 5, texts::kSchematic[row - 1], LIGHTCYAN);
}

/// The main loop's three help lines on rows 23 to 25.
inline void paint_help_lines(ExpectedScreen& screen) {
  screen.fill(1, 23, 80, 24, LIGHTGRAY).fill(1, 25, 80, 25, RED);
  screen.put(1, 23, texts::kHelpLines[0], BLACK)
      .put(1, 24, texts::kHelpLines[1], BLACK)
      .put(1, 25, texts::kHelpLines[2], YELLOW);
}

}  // namespace padcalc::testing
