// The first design of a session: the three start values typed one per line, with each prompt,
// hint and echo on the way, or all three on one line; both end on the same working screen.

#include "e2e_session.hpp"

namespace padcalc::testing {
namespace {

using texts::as_utf8;

class StartValues : public E2eSession {
 protected:
  // The working screen of the 50 to 600 ohm 20 dB design, in its colours, with the cursor
  // waiting behind the help lines.
  void expect_first_design() {
    const PtySession& s = session();
    expect_fields(s, {
                         // Input panel: labels in light green, values in white, on red.
                         {1, 2, as_utf8(texts::shown(texts::kPanelLabels[0])), kLightGreen, kRed},
                         {31, 2, "     50.0", kWhite, kRed},
                         {1, 3, as_utf8(texts::shown(texts::kPanelLabels[1])), kLightGreen, kRed},
                         {31, 3, "    600.0", kWhite, kRed},
                         {1, 4, as_utf8(texts::shown(texts::kPanelLabels[2])), kLightGreen, kRed},
                         {31, 4, "   20.000", kWhite, kRed},
                         // Message panel, its footnote in the colour of the percentages.
                         {42, 1, as_utf8(texts::kMessagePanel[0]), kLightCyan, kBlue},
                         {42, 5, as_utf8(texts::kMessagePanel[4]), kLightMagenta, kBlue},
                         // Schematic in light cyan, with the half-block wires.
                         {1, 7, as_utf8(texts::kSchematic[1]), kLightCyan, kBlue},
                         {1, 10, as_utf8(texts::kSchematic[4]), kLightCyan, kBlue},
                         {1, 11, as_utf8(texts::kSchematic[5]), kLightCyan, kBlue},
                         {50, 16, kHalfBlock, kLightCyan, kBlue},
                         // Resistor values in yellow, each in its gap of the drawing.
                         {6, 9, "       16.02", kYellow, kBlue},
                         {21, 9, "      577.13", kYellow, kBlue},
                         {13, 14, "       34.99", kYellow, kBlue},
                         {50, 9, "      857.37", kYellow, kBlue},
                         {40, 14, "        51.98", kYellow, kBlue},
                         {57, 14, "      1872.76", kYellow, kBlue},
                         // Mismatch loss and minimum loss of 50 and 600 ohms.
                         {66, 19, "  5.466", kYellow, kBlue},
                         {66, 20, " 16.626", kYellow, kBlue},
                         // Power shares in light magenta under the resistor labels.
                         {14, 12, "32%  ", kLightMagenta, kBlue},
                         {28, 12, " 1%  ", kLightMagenta, kBlue},
                         {24, 16, "66%  ", kLightMagenta, kBlue},
                         {58, 12, " 2%  ", kLightMagenta, kBlue},
                         {52, 16, "96%  ", kLightMagenta, kBlue},
                         {69, 16, " 0%  ", kLightMagenta, kBlue},
                         // Help lines.
                         {1, 23, as_utf8(texts::kHelpLines[0]), kBlack, kLightGrey},
                         {1, 24, as_utf8(texts::kHelpLines[1]), kBlack, kLightGrey},
                         {1, 25, as_utf8(texts::kHelpLines[2]), kYellow, kRed},
                     });
    expect_background(s, 6, 22, kBlue);
    expect_background(s, 23, 24, kLightGrey);
    expect_background(s, 25, 25, kRed);
    EXPECT_EQ(s.row_text(22), "");  // no minimum-loss note
    EXPECT_EQ(s.cursor_column(), kCommandCursorColumn);
    EXPECT_EQ(s.cursor_row(), 25);
    EXPECT_TRUE(s.cursor_visible());
    expect_same_as_headless();
  }
};

TEST_F(StartValues, OnePerLineWithEachPromptHintAndEcho) {
  start();
  PtySession& s = session();
  type_until_prompt("E", texts::kSourcePrompt);
  expect_fields(s, {
                       {1, 24, as_utf8(texts::kSourceHint), kBlack, kLightGrey},
                       {1, 25, as_utf8(texts::kSourcePrompt), kYellow, kRed},
                       {31, 2, "         ", kWhite, kRed},  // nothing entered yet
                       {1, 10, as_utf8(texts::kSchematic[4]), kLightCyan, kBlue},
                   });
  EXPECT_EQ(s.row_text(23), "");
  expect_background(s, 23, 24, kLightGrey);
  // Typed characters echo behind the prompt.
  type("50");
  ASSERT_TRUE(s.wait_until([&] { return s.cursor_column() == 66; }));
  expect_field(s, {64, 25, "50", kYellow, kRed});

  type_until_prompt("\r", texts::kLoadPrompt);
  expect_fields(s, {
                       {31, 2, "     50.0", kWhite, kRed},
                       {1, 24, as_utf8(texts::kLoadHint), kBlack, kLightGrey},
                   });
  type_until_prompt("600\r", texts::kAttenuationPrompt);
  expect_fields(s, {
                       {31, 3, "    600.0", kWhite, kRed},
                       {1, 24, as_utf8(texts::kAttenuationHint), kBlack, kLightGrey},
                   });
  type_until_command_wait("20\r", "20.000");
  expect_first_design();
}

TEST_F(StartValues, AllThreeOnOneLine) {
  start();
  type_until_command_wait("E50 600 20\r", "20.000");
  expect_first_design();
}

}  // namespace
}  // namespace padcalc::testing
