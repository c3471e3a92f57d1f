// The introduction page and the fixed texts of the working screen, checked as whole screens
// with their colours, and the places of the schematic's elements.
#include <gtest/gtest.h>

#include <string>

#include "console/colours.hpp"
#include "console/console.hpp"
#include "console/windows.hpp"
#include "screen/fixed_texts.hpp"
#include "screen/results_display.hpp"
#include "state/design_state.hpp"
#include "tests/screen/expected_screen.hpp"
#include "tests/screen/expected_texts.hpp"
#include "tests/support/screen_texts.hpp"
#include "tests/support/scripted_device.hpp"

namespace padcalc {
namespace {

using testing::ExpectedScreen;
using testing::row_text;
using testing::row_trimmed;
using testing::ScreenRowsMatch;

class FixedTexts : public ::testing::Test {
 protected:
  // A working screen with results in it, so that every drawing must cover what was there.
  void draw_working_screen_with_results() {
    INPUTWINDOW(console);
    MESSAGEWINDOW(console);
    OUTPUTSCREENTEXT(console);
    DESIGNSTATE state;
    state.R1 = 25.97469266_ext;
    state.RB = 9999999999.99_ext;
    state.P3 = 32.855676_ext;
    state.CHOICE = 'G';
    DISPLAYRESISTORVALUES(console, state);
    W25(console);
    console.write(testing::texts::kHelpLines[2]);
  }

  testing::ScriptedDevice device;
  Console console{device};
};

TEST_F(FixedTexts, IntroductionCoversTheWholeScreen) {
  draw_working_screen_with_results();
  INTRODUCTION(console);
  const ScreenBuffer& screen = console.screen();

  // The banner: one line naming the program, white on red, clear of the last column.
  const std::string banner = row_trimmed(screen, 1);
  EXPECT_NE(banner.find("padcalc"), std::string::npos) << banner;
  EXPECT_LE(banner.size(), 79u);
  for (int column = 1; column <= 80; ++column) {
    const Cell& cell = screen.at(column, 1);
    EXPECT_EQ(cell.bg, RED) << "column " << column;
    if (cell.ch != ' ') {
      EXPECT_EQ(cell.fg, WHITE) << "column " << column;
    }
  }

  ExpectedScreen expected;
  expected.copy_row(screen, 1);
  testing::paint_introduction_body(expected);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), screen));
  // The key wait follows with the cursor right behind the prompt.
  EXPECT_EQ(screen.cursor_column(), 46);
  EXPECT_EQ(screen.cursor_row(), 25);
}

TEST_F(FixedTexts, WorkingScreenDrawsPanelsAndSchematicOverTheIntroduction) {
  INTRODUCTION(console);
  INPUTWINDOW(console);
  MESSAGEWINDOW(console);
  OUTPUTSCREENTEXT(console);

  ExpectedScreen expected;
  testing::paint_introduction_body(expected);  // rows 24 and 25 are not redrawn yet
  testing::paint_fixed_working_screen(expected);
  expected.fill(1, 23, 80, 23, LIGHTGRAY);  // OUTPUTSCREENTEXT ends by selecting W23
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen()));
}

TEST_F(FixedTexts, OutputScreenTextRemovesThePreviousValuesAndLeavesW23Active) {
  draw_working_screen_with_results();
  OUTPUTSCREENTEXT(console);
  console.write("x");  // lands where the active window's cursor stands

  ExpectedScreen expected;
  testing::paint_fixed_working_screen(expected);
  expected.fill(1, 23, 80, 23, LIGHTGRAY).put(1, 23, "x", BLACK);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen(), 1, 23));
}

TEST_F(FixedTexts, PanelsRedrawnOverTypedValuesShowOnlyTheirLabels) {
  INPUTWINDOW(console);
  MESSAGEWINDOW(console);
  OUTPUTSCREENTEXT(console);
  W3(console);
  console.GOTOXY(31, 2);
  console.write("1000000000000.0");  // a wide echo runs into row 3 of the panel
  W7(console);
  console.write("stale");
  INPUTWINDOW(console);
  MESSAGEWINDOW(console);

  ExpectedScreen expected;
  testing::paint_fixed_working_screen(expected);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen(), 1, 5));
  // INPUTWINDOW leaves the cursor on the empty row 5 of the panel, MESSAGEWINDOW behind its
  // footnote on row 5.
  EXPECT_EQ(console.screen().cursor_column(), 80);
  EXPECT_EQ(console.screen().cursor_row(), 5);
}

// Where each element of the schematic stands (output area rows 1 to 16 are screen rows 6 to 21).
struct Element {
  const char* text;
  int column;
  int area_row;
};

class SchematicElement : public ::testing::TestWithParam<Element> {};

TEST_P(SchematicElement, StandsInItsPlace) {
  testing::ScriptedDevice device;
  Console console(device);
  OUTPUTSCREENTEXT(console);
  const Element& e = GetParam();
  const std::string text = testing::with_half_blocks(e.text);
  EXPECT_EQ(
      testing::text_at(console.screen(), e.column, e.area_row + 5, static_cast<int>(text.size())),
      text)
      << "row " << e.area_row << " column " << e.column;
}

INSTANTIATE_TEST_SUITE_P(
    OutputArea, SchematicElement,
    ::testing::Values(
        Element{"T-MATCHING PAD", 16, 2}, Element{"Pi-MATCHING PAD", 51, 2}, Element{"o", 8, 5},
        Element{"o", 36, 5}, Element{"o", 8, 12}, Element{"o", 36, 12}, Element{"$$$$$$", 12, 5},
        Element{"*", 22, 5}, Element{"*", 22, 12}, Element{"$$$$$$", 27, 5}, Element{"o", 45, 5},
        Element{"o", 72, 5}, Element{"o", 45, 12}, Element{"o", 72, 12}, Element{"*", 50, 5},
        Element{"*", 67, 5}, Element{"*", 50, 12}, Element{"*", 67, 12}, Element{"$$$$$$", 56, 5},
        Element{"|", 22, 6}, Element{"|", 50, 6}, Element{"|", 67, 6}, Element{"|", 22, 11},
        Element{"|", 50, 11}, Element{"|", 67, 11}, Element{"$", 22, 7}, Element{"$", 22, 10},
        Element{"$", 50, 7}, Element{"$", 50, 10}, Element{"$", 67, 7}, Element{"$", 67, 10},
        Element{"R1", 14, 6}, Element{"R2", 29, 6}, Element{"Rc", 58, 6}, Element{"R3", 24, 10},
        Element{"Ra", 52, 10}, Element{"Rb", 69, 10}, Element{"From", 2, 7},
        Element{"Source", 2, 8}, Element{"----->", 2, 9}, Element{"To", 75, 7},
        Element{"Load", 75, 8}, Element{"---->", 75, 9}, Element{"=        dB'", 65, 14},
        Element{"=        dB'", 65, 15}, Element{"dB' values", 4, 16}));

}  // namespace
}  // namespace padcalc
