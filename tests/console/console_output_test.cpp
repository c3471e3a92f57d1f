// Output rules of the console: wrap, carriage return, backspace, scrolling of the active window.
#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "console/windows.hpp"
#include "support/scripted_device.hpp"

namespace padcalc {
namespace {

using testing::row_text;
using testing::ScriptedDevice;

// Each test gets a fresh scripted device and a console drawing into its screen buffer.
class ConsoleOutput : public ::testing::Test {
 protected:
  ScriptedDevice device;
  Console console{device};
  const ScreenBuffer& screen() { return console.screen(); }
};

// W25 opens a one-line window on screen row 25; after 79 characters the cursor sits in column 80,
// not yet wrapped.
TEST_F(ConsoleOutput, SeventyNineCharactersInAOneLineWindowStayVisible) {
  W25(console);
  console.write(std::string(79, 'x'));
  EXPECT_EQ(row_text(screen(), 25), std::string(79, 'x') + " ");
  EXPECT_EQ(console.where_x(), 80);
  console.write("y");  // the 80th character wraps, and the wrap scrolls the one-line window
  EXPECT_EQ(row_text(screen(), 25), std::string(80, ' '));
  EXPECT_EQ(console.where_x(), 1);
  // The scrolled-in line takes the window's red background.
  EXPECT_EQ(screen().at(1, 25).bg, RED);
}

// W4's output area spans screen rows 6 to 22, so its row 17 is screen row 22; scrolling it must
// not touch the panel on row 1 or the help line on row 23.
TEST_F(ConsoleOutput, LineEndInTheBottomRowScrollsOnlyTheActiveWindow) {
  W3(console);
  console.write("panel");
  W23(console);
  console.write("help");
  W4(console);
  for (int row = 1; row <= 17; ++row) {
    console.GOTOXY(1, row);
    console.write("row " + std::to_string(row));
  }
  console.write_line_end();  // cursor is in the bottom row (17) of the output area
  // Window row 1, which held "row 1", scrolled off, so screen row 6 now shows "row 2".
  EXPECT_EQ(row_text(screen(), 6).substr(0, 5), "row 2");
  EXPECT_EQ(row_text(screen(), 21).substr(0, 6), "row 17");
  EXPECT_EQ(row_text(screen(), 22), std::string(80, ' '));
  EXPECT_EQ(screen().at(1, 22).bg, BLUE);
  EXPECT_EQ(row_text(screen(), 1).substr(0, 5), "panel");
  EXPECT_EQ(row_text(screen(), 23).substr(0, 4), "help");
  EXPECT_EQ(console.where_y(), 17);
  EXPECT_EQ(console.where_x(), 1);
}

TEST_F(ConsoleOutput, WrapAtTheRightEdgeOfANarrowWindow) {
  W3(console);  // 41 columns wide
  console.GOTOXY(31, 2);
  console.write("1000000000000.0");  // 15 characters: 11 fit, 4 go to the next row
  EXPECT_EQ(row_text(screen(), 2).substr(30, 11), "10000000000");
  EXPECT_EQ(row_text(screen(), 3).substr(0, 4), "00.0");
  EXPECT_EQ(screen().at(42, 2).ch, ' ');  // nothing leaks into the message panel
  // The cursor ends after the four wrapped characters: column 5, row 3.
  EXPECT_EQ(console.where_x(), 5);
  EXPECT_EQ(console.where_y(), 3);
}

// Carriage return goes to column 1 without erasing; the bell is counted by the device and draws
// nothing.
TEST_F(ConsoleOutput, CarriageReturnBackspaceAndBell) {
  W24(console);
  console.write("abc\rX");
  EXPECT_EQ(row_text(screen(), 24).substr(0, 3), "Xbc");
  console.write("\b\b\b\bY");  // backspace stops at column 1
  EXPECT_EQ(row_text(screen(), 24).substr(0, 3), "Ybc");
  console.write("\a");
  EXPECT_EQ(device.bells(), 1);
  EXPECT_EQ(row_text(screen(), 24).substr(0, 3), "Ybc");
}

// W4 row 3 is screen row 8; clearing from column 40 keeps 39 '#' and blanks 41 columns on the
// window's blue background, whatever TEXTCOLOR set.
TEST_F(ConsoleOutput, ClearToEndOfLineKeepsTheCursor) {
  W4(console);
  console.GOTOXY(1, 3);
  console.write(std::string(80, '#'));
  console.GOTOXY(40, 3);
  console.TEXTCOLOR(WHITE);
  console.CLREOL();
  EXPECT_EQ(row_text(screen(), 8), std::string(39, '#') + std::string(41, ' '));
  EXPECT_EQ(screen().at(80, 8).bg, BLUE);
  EXPECT_EQ(console.where_x(), 40);
  EXPECT_EQ(console.where_y(), 3);
}

// Each rejected position lies outside W3's 41 columns or its rows: column 42, 0 or -3, row 0 or 6.
TEST_F(ConsoleOutput, CursorPositionsOutsideTheWindowAreIgnored) {
  W3(console);
  console.GOTOXY(5, 2);
  for (const auto& [column, row] : {std::pair{42, 1}, {0, 1}, {1, 0}, {1, 6}, {-3, 2}}) {
    console.GOTOXY(column, row);
    EXPECT_EQ(console.where_x(), 5) << column << "," << row;
    EXPECT_EQ(console.where_y(), 2) << column << "," << row;
  }
  console.WINDOW(0, 1, 80, 25);  // off-screen rectangles are ignored too
  console.WINDOW(10, 5, 9, 5);
  // Column 41 is still accepted, so W3 is still the active window after both rejected WINDOW
  // calls.
  console.GOTOXY(41, 5);
  EXPECT_EQ(console.where_x(), 41);
}

// A field of 9 with 3 decimals gives "   10.000".
TEST_F(ConsoleOutput, WriteRealUsesTheNumberEcho) {
  W3(console);
  console.GOTOXY(31, 4);
  console.write_real(10.0_ext, 9, 3);
  EXPECT_EQ(row_text(screen(), 4).substr(30, 9), "   10.000");
}

}  // namespace
}  // namespace padcalc
