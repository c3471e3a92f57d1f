// The eight screen regions: rectangle, colours, and whether selecting clears them.
#include "console/windows.hpp"

#include <gtest/gtest.h>

#include "support/scripted_device.hpp"

namespace padcalc {
namespace {

struct RegionCase {
  const char* name;
  void (*select)(Console&);
  int left, top, right, bottom;
  int text, background;
  bool cleared;
};

class Regions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(Regions, SelectSetsRectangleColoursAndClearing) {
  const RegionCase& r = GetParam();
  testing::ScriptedDevice device;
  Console console(device);
  // Paint the whole screen with marks in a colour no region uses.
  console.TEXTCOLOR(GREEN);
  console.TEXTBACKGROUND(MAGENTA);
  console.CLRSCR();
  for (int i = 0; i < 80 * 25 - 1; ++i)
    console.write("#");
  console.TEXTCOLOR(LIGHTRED);  // a caller's colour change never outlasts a selection

  r.select(console);
  EXPECT_EQ(console.text_colour(), r.text) << r.name;
  EXPECT_EQ(console.background(), r.background) << r.name;
  EXPECT_EQ(console.screen().cursor_column(), r.left) << r.name;
  EXPECT_EQ(console.screen().cursor_row(), r.top) << r.name;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool inside = column >= r.left && column <= r.right && row >= r.top && row <= r.bottom;
      const Cell cell = console.screen().at(column, row);
      if (inside && r.cleared) {
        ASSERT_EQ(cell,
                  (Cell{' ', static_cast<uint8_t>(r.text), static_cast<uint8_t>(r.background)}))
            << r.name << " at " << column << "," << row;
      } else if (column < 80 || row < 25) {
        ASSERT_EQ(cell.ch, '#') << r.name << " at " << column << "," << row;
      }
    }
  }
  // The window is now the active one: GOTOXY to its far corner works, one beyond does not.
  console.GOTOXY(r.right - r.left + 1, r.bottom - r.top + 1);
  EXPECT_EQ(console.screen().cursor_column(), r.right);
  console.GOTOXY(r.right - r.left + 2, 1);
  EXPECT_EQ(console.screen().cursor_column(), r.right);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Regions,
    ::testing::Values(RegionCase{"W3", W3, 1, 1, 41, 5, WHITE, RED, false},
                      RegionCase{"W4", W4, 1, 6, 80, 22, YELLOW, BLUE, false},
                      RegionCase{"W5", W5, 1, 2, 80, 24, YELLOW, BLACK, true},
                      RegionCase{"W6", W6, 1, 1, 80, 1, WHITE, RED, true},
                      RegionCase{"W7", W7, 42, 1, 80, 5, WHITE, BLUE, false},
                      RegionCase{"W23", W23, 1, 23, 80, 23, BLACK, LIGHTGRAY, true},
                      RegionCase{"W24", W24, 1, 24, 80, 24, BLACK, LIGHTGRAY, true},
                      RegionCase{"W25", W25, 1, 25, 80, 25, YELLOW, RED, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Colours, TextColourKeepsFourBitsAndBackgroundThree) {
  testing::ScriptedDevice device;
  Console console(device);
  console.TEXTCOLOR(15 + 16);  // the blink bit is not a colour
  console.TEXTBACKGROUND(12);  // light red as a background is red
  EXPECT_EQ(console.text_colour(), WHITE);
  EXPECT_EQ(console.background(), RED);
}

}  // namespace
}  // namespace padcalc
