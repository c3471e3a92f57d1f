// The results in the gaps of the schematic: a whole output area, then single values as a table
// (field widths, signs of values that show as zero, widened fields, percentages).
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
using testing::ScreenRowsMatch;
using testing::text_at;

// Output area row r is screen row r + 5.
constexpr int kAreaTop = 5;

class ResultsDisplay : public ::testing::Test {
 protected:
  ResultsDisplay() {
    // The matched 50 ohm, 10 dB pads, as the design and the analysis leave them.
    state.R1 = 25.97469266_ext;
    state.R2 = 25.97469266_ext;
    state.R3 = 35.13641845_ext;
    state.RA = 96.24752956_ext;
    state.RB = 96.24752956_ext;
    state.RC = 71.15124735_ext;
    state.P1 = 51.949385_ext;
    state.P2 = 5.194939_ext;
    state.P3 = 32.855676_ext;
    state.PA = 51.949385_ext;
    state.PB = 5.194939_ext;
    state.PC = 32.855676_ext;
    state.DBMINLOSS = 0.0_ext;
    state.DBMISMATCH = 0.0_ext;
    state.CHOICE = 'E';
  }

  const ScreenBuffer& show() {
    OUTPUTSCREENTEXT(console);
    DISPLAYRESISTORVALUES(console, state);
    return console.screen();
  }

  DESIGNSTATE state;
  testing::ScriptedDevice device;
  Console console{device};
};

TEST_F(ResultsDisplay, FillsTheGapsOfTheSchematic) {
  const ScreenBuffer& screen = show();

  ExpectedScreen expected;
  testing::paint_fixed_working_screen(expected);
  expected.put(6, 9, "       25.97", YELLOW)
      .put(21, 9, "       25.97", YELLOW)
      .put(13, 14, "       35.14", YELLOW)  // decimal point on the shunt's column 22
      .put(50, 9, "       71.15", YELLOW)
      .put(40, 14, "        96.25", YELLOW)  // column 50
      .put(57, 14, "        96.25", YELLOW)  // column 67
      .put(66, 19, "  0.000", YELLOW)
      .put(66, 20, "  0.000", YELLOW)
      .put(14, 12, "52%  ", LIGHTMAGENTA)
      .put(28, 12, " 5%  ", LIGHTMAGENTA)
      .put(24, 16, "33%  ", LIGHTMAGENTA)
      .put(52, 16, "52%  ", LIGHTMAGENTA)
      .put(69, 16, " 5%  ", LIGHTMAGENTA)
      .put(58, 12, "33%  ", LIGHTMAGENTA);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), screen, 6, 22));
  // Nothing ends with a line end: the cursor stands behind the last percentage.
  EXPECT_EQ(screen.cursor_column(), 63);
  EXPECT_EQ(screen.cursor_row(), 12);
}

TEST_F(ResultsDisplay, MinimumLossNoteOnlyAfterG) {
  state.CHOICE = 'G';
  ExpectedScreen with_note;
  with_note.fill(1, 22, 80, 22, BLUE).put(1, 22, testing::texts::kMinimumLossNote, YELLOW);
  EXPECT_TRUE(ScreenRowsMatch(with_note.screen(), show(), 22, 22));

  // Any other key: the row is cleared even where something stood on it.
  for (char key : {'S', '4', 'E', '1', 'A'}) {
    state.CHOICE = key;
    W4(console);
    console.GOTOXY(1, 17);
    console.write("left over from before");
    DISPLAYRESISTORVALUES(console, state);
    ExpectedScreen blank;
    blank.fill(1, 22, 80, 22, BLUE);
    EXPECT_TRUE(ScreenRowsMatch(blank.screen(), console.screen(), 22, 22)) << "key " << key;
  }
}

TEST_F(ResultsDisplay, LaterFieldCoversAValueThatRunsOn) {
  state.RA = 1e15_ext;  // "1000000000000000.00" from column 40 runs into the field of RB at 57
  const ScreenBuffer& screen = show();
  EXPECT_EQ(text_at(screen, 40, 14, 30), "1000000000000000.        96.25");
}

struct ShownValue {
  Real DESIGNSTATE::*field;
  Extended value;
  int column;  // in the output area
  int area_row;
  const char* text;
  int colour;
};

class ShownValues : public ResultsDisplay, public ::testing::WithParamInterface<ShownValue> {};

TEST_P(ShownValues, StandInTheirField) {
  const ShownValue& c = GetParam();
  state.*c.field = c.value;
  const ScreenBuffer& screen = show();
  const std::string text = c.text;
  const int row = c.area_row + kAreaTop;
  EXPECT_EQ(text_at(screen, c.column, row, static_cast<int>(text.size())), text);
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const Cell& cell = screen.at(c.column + i, row);
    EXPECT_EQ(cell.bg, BLUE);
    if (cell.ch != ' ') {
      EXPECT_EQ(cell.fg, c.colour) << "column " << c.column + i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Resistors, ShownValues,
    ::testing::Values(
        // The limited shunt (the real nearest 9999999999.99) fills its 13 characters exactly.
        ShownValue{&DESIGNSTATE::RA, 9999999999.99_ext, 40, 9, "9999999999.98", YELLOW},
        ShownValue{&DESIGNSTATE::RB, 9999999999.99_ext, 57, 9, "9999999999.98", YELLOW},
        // Below the minimum loss a series resistor is negative; a residue keeps its sign.
        ShownValue{&DESIGNSTATE::R1, -60.61_ext, 6, 4, "      -60.61", YELLOW},
        ShownValue{&DESIGNSTATE::R2, -6.99e-11_ext, 21, 4, "       -0.00", YELLOW},
        ShownValue{&DESIGNSTATE::RB, -495.01_ext, 57, 9, "      -495.01", YELLOW},
        ShownValue{&DESIGNSTATE::R1, 0.00001_ext, 6, 4, "        0.00", YELLOW},
        ShownValue{&DESIGNSTATE::R3, 434294.48_ext, 13, 9, "   434294.48", YELLOW},
        ShownValue{&DESIGNSTATE::RC, 250000.0_ext, 50, 4, "   250000.00", YELLOW},
        // 13 characters in the 12 of R3 run on one column to the right.
        ShownValue{&DESIGNSTATE::R3, 8685889618.88_ext, 13, 9, "8685889618.88", YELLOW}));

INSTANTIATE_TEST_SUITE_P(Losses, ShownValues,
                         ::testing::Values(ShownValue{&DESIGNSTATE::DBMISMATCH, 5.46625_ext, 66, 14,
                                                      "  5.466", YELLOW},
                                           ShownValue{&DESIGNSTATE::DBMINLOSS, 16.6255244_ext, 66,
                                                      15, " 16.626", YELLOW},
                                           ShownValue{&DESIGNSTATE::DBMINLOSS, 126.0206_ext, 66, 15,
                                                      "126.021", YELLOW}));

INSTANTIATE_TEST_SUITE_P(
    Percentages, ShownValues,
    ::testing::Values(ShownValue{&DESIGNSTATE::P2, 5.194939_ext, 28, 7, " 5%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::PB, 2.0e-7_ext, 69, 11, " 0%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::P1, -5.9e-11_ext, 14, 7, "-0%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::P3, 99.614871_ext, 24, 11, "100%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::PC, 12.5_ext, 58, 7, "13%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::PA, -12.5_ext, 52, 11, "-13%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::PB, -1.832345_ext, 69, 11, "-2%  ", LIGHTMAGENTA},
                      ShownValue{&DESIGNSTATE::P1, -121.21_ext, 14, 7, "-121%  ", LIGHTMAGENTA}));

}  // namespace
}  // namespace padcalc
