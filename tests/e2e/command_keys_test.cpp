// Command keys of the working screen in whole sessions: the 0.03 dB steps with the clamp at both
// ends of the range, the minimum-loss pad with its note, and the way back to the introduction
// page for a second design.

#include <string>

#include "e2e_session.hpp"

namespace padcalc::testing {
namespace {

using texts::as_utf8;
using texts::kMinimumLossNote;

class CommandKeys : public E2eSession {
 protected:
  void SetUp() override {
    start();
    type_until_command_wait("E50 600 20\r", "20.000");
  }
};

TEST_F(CommandKeys, NineAndZeroStepTheAttenuationAndRedesign) {
  PtySession& s = session();
  struct Step {
    const char* keys;
    const char* decibels;  // columns 31 to 39 of row 4
    const char* r1;        // T series resistor on the source side
    const char* rc;        // Pi series resistor
  };
  const Step steps[] = {
      {"9", "   19.970", "       15.90", "      854.35"},
      {"0", "   20.000", "       16.02", "      857.37"},
      {"0", "   20.030", "       16.14", "      860.39"},
      // 0 at 80 dB goes to 80.03, which the next pass brings back to 80: a 9 then gives 79.97.
      {"D80\r", "   80.000", "       49.97", "   866025.40"},
      {"0", "   80.000", "       49.97", "   866025.40"},
      {"9", "   79.970", nullptr, nullptr},
      // 9 at 0.001 dB goes below zero and is brought back to 0.001: a 0 then gives 0.031.
      {"D0.001\r", "    0.001", nullptr, nullptr},
      {"9", "    0.001", nullptr, nullptr},
      {"0", "    0.031", nullptr, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("after \"") + step.keys + "\"");
    type_until_command_wait(step.keys, step.decibels);
    expect_field(s, {31, 4, step.decibels, kWhite, kRed});
    if (step.r1 != nullptr) {
      expect_fields(s, {{6, 9, step.r1, kYellow, kBlue}, {50, 9, step.rc, kYellow, kBlue}});
    }
  }
  expect_same_as_headless();
}

TEST_F(CommandKeys, MinimumLossPadShowsItsNoteUntilTheNextKey) {
  PtySession& s = session();
  type_until_command_wait("G", kMinimumLossNote);
  expect_fields(s, {
                       {1, 22, as_utf8(kMinimumLossNote), kYellow, kBlue},
                       {31, 4, "   16.626", kWhite, kRed},  // the minimum loss of 50 and 600 ohms
                       {66, 20, " 16.626", kYellow, kBlue},
                       // The T series resistor on the low side vanishes: a rounding residue
                       // below zero, shown with its sign, and so is its share.
                       {6, 9, "       -0.00", kYellow, kBlue},
                       {14, 12, "-0%  ", kLightMagenta, kBlue},
                       // The Pi shunt across the load is held at its limit, filling its field.
                       {57, 14, "9999999999.98", kYellow, kBlue},
                   });
  expect_same_as_headless();

  // Any other key redesigns for the same attenuation without the note.
  type_until_command_wait("4", "16.626");
  ASSERT_TRUE(s.wait_until([&] { return s.row_text(22).empty(); })) << s.screen_text();
  expect_background(s, 22, 22, kBlue);
  type_until_command_wait("g", kMinimumLossNote);  // lower case acts as G
  expect_same_as_headless();
}

TEST_F(CommandKeys, IntroductionAgainThenASecondDesign) {
  PtySession& s = session();
  type_until_introduction("I");
  expect_fields(s, {
                       {1, 1, " ", kWhite, kRed},
                       {1, 3, as_utf8(texts::kIntroductionRows[1]), kYellow, kBlack},
                       {1, 5, as_utf8(texts::kIntroductionRows[3]), kLightCyan, kBlack},
                       {1, 25, as_utf8(texts::kIntroductionPrompt), kYellow, kRed},
                   });
  EXPECT_NE(s.row_text(1).find("padcalc"), std::string::npos);
  EXPECT_EQ(s.row_text(24), "");
  expect_background(s, 2, 24, kBlack);
  expect_background(s, 25, 25, kRed);

  // The working screen is drawn afresh: no value of the first design is left, it is the screen
  // of a session that has just started.
  type_until_prompt("e", texts::kSourcePrompt);
  for (int row = 2; row <= 4; ++row)
    expect_field(s, {31, row, "         ", kWhite, kRed});
  expect_same_as_headless("E");

  type_until_command_wait("75 300 6\r", "6.000");
  expect_fields(s, {
                       {31, 2, "     75.0", kWhite, kRed},
                       {31, 3, "    300.0", kWhite, kRed},
                       {31, 4, "    6.000", kWhite, kRed},
                   });
  expect_same_as_headless("E75 300 6\r");
}

}  // namespace
}  // namespace padcalc::testing
