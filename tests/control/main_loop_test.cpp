// The main loop through a scripted keyboard: key waits, the attenuation clamp and steps, the
// return to the introduction page, quitting and the exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "control/program.hpp"
#include "numeric/number_echo.hpp"
#include "support/program_session.hpp"
#include "support/screen_texts.hpp"
#include "support/scripted_device.hpp"
#include "tests/screen/expected_screen.hpp"
#include "tests/screen/recording_device.hpp"

namespace padcalc {
namespace {

using testing::row_text;
using testing::ScreenRowsMatch;
using testing::ScriptedDevice;
namespace texts = testing::texts;

using Session = testing::ProgramSession;

bool screen_is_reset(const ScreenBuffer& screen) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (screen.at(column, row) != Cell{' ', LIGHTGRAY, BLACK})
        return false;
    }
  }
  return screen.cursor_column() == 1 && screen.cursor_row() == 1;
}

TEST(MainLoop, QuitLeavesABlankLightGreyScreenFromBothPlaces) {
  for (const char* keys : {"Q", "q", "x \r\x1bQ", "E50 600 20\rQ", "e50 600 20\rq"}) {
    Session s(keys);
    EXPECT_EQ(s.status, 0) << keys;
    EXPECT_TRUE(screen_is_reset(s.program.console().screen())) << keys;
    EXPECT_EQ(s.device.pending(), 0u) << keys;
  }
}

// Every key wait from `first` to the last one of `device` shows the screen of key wait `first`,
// the cursor in the same place.
void expect_unchanged_from(const testing::RecordingDevice& device, std::size_t first) {
  const ScreenBuffer& shown = device.frame(first);
  for (std::size_t i = first + 1; i < device.frame_count(); ++i) {
    const ScreenBuffer& wait = device.frame(i);
    EXPECT_TRUE(ScreenRowsMatch(shown, wait)) << "key wait " << i;
    EXPECT_EQ(wait.cursor_column(), shown.cursor_column()) << "key wait " << i;
    EXPECT_EQ(wait.cursor_row(), shown.cursor_row()) << "key wait " << i;
  }
}

// The ignored keys are followed by Q, which ends the program (every key read, the screen reset)
// only if none of them has left the key wait it was read at.
TEST(MainLoop, TheIntroductionWaitsForEOrQOnly) {
  testing::RecordingDevice device(
      "x \r\x1b"
      "1AQ");
  Program program(device);
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(screen_is_reset(program.console().screen()));
  EXPECT_EQ(device.pending(), 0u);
  // Every key was read at the introduction page, which none of them changed.
  const ScreenBuffer& page = device.frame(0);
  EXPECT_EQ(row_text(page, 25), texts::padded_row(texts::kIntroductionPrompt));
  EXPECT_EQ(page.cursor_column(), 46);
  EXPECT_EQ(page.cursor_row(), 25);
  expect_unchanged_from(device, 0);
}

TEST(MainLoop, IgnoredKeysInTheMainLoopStartNoPass) {
  const std::string start = "E50 600 20\r";
  testing::RecordingDevice device(start + "xZ\r\x1b ~\x7fQ");
  Program program(device);
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(screen_is_reset(program.console().screen()));
  EXPECT_EQ(device.pending(), 0u);
  // Every key after the start values was read at the command key wait, which none of them
  // changed.
  const ScreenBuffer& command_wait = device.frame(start.size());
  EXPECT_EQ(row_text(command_wait, 25), texts::padded_row(texts::kHelpLines[2]));
  EXPECT_EQ(command_wait.cursor_column(), 73);
  EXPECT_EQ(command_wait.cursor_row(), 25);
  expect_unchanged_from(device, start.size());
}

TEST(MainLoop, HelpLinesAndAttenuationAfterEveryPass) {
  Session s("E50 600 20\r4");
  const ScreenBuffer& frame = s.device.last_frame();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(row_text(frame, 23 + i), texts::padded_row(texts::kHelpLines[i])) << "row " << 23 + i;
  EXPECT_EQ(frame.cursor_column(), 73);
  EXPECT_EQ(frame.cursor_row(), 25);
  EXPECT_EQ(s.shown_db(), "   20.000");
  EXPECT_EQ(frame.at(31, 4).fg, WHITE);
  EXPECT_EQ(frame.at(31, 4).bg, RED);
}

struct StepCase {
  const char* keys;
  const char* shown;
  Extended db1;  // DB1 after the last pass's clamp
};

class AttenuationSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(AttenuationSteps, ClampAtTheNextPass) {
  Session s(GetParam().keys);
  EXPECT_EQ(s.shown_db(), GetParam().shown) << GetParam().keys;
  EXPECT_EQ(static_cast<Extended>(s.program.state().DB1),
            static_cast<Extended>(Real(GetParam().db1)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttenuationSteps,
    ::testing::Values(StepCase{"E50 600 0.001\r9", "    0.001", 0.001_ext},
                      StepCase{"E50 600 80\r0", "   80.000", 80.0_ext},
                      StepCase{"E50 600 80\r00009", "   79.970", 79.97_ext},
                      StepCase{"E50 600 10\r999", "    9.910",
                               // each step subtracts the extended 0.03 from the stored value and
                               // rounds the difference
                               Real(Real(Real(Real(10.0_ext) - 0.03_ext) - 0.03_ext) - 0.03_ext)},
                      StepCase{"E50 600 10\r0", "   10.030", Real(Real(10.0_ext) + 0.03_ext)}));

// Just below the minimum loss the Pi pad's shares change by thousands of percent for a unit in
// the last place of DB1, so they show whether the step was rounded before it was applied.
TEST(MainLoop, AStepUpAndDownKeepsTheExtendedStep) {
  Session s("E5.81538 85218.050 0.001\r09");
  const Extended db1 = Real(Real(Real(0.001_ext) + 0.03_ext) - 0.03_ext);
  EXPECT_EQ(static_cast<Extended>(s.state().DB1), db1);
  const std::string shunt_shares = s.text(16, 1, 80);
  EXPECT_NE(shunt_shares.find(" 859976%"), std::string::npos) << shunt_shares;      // PA
  EXPECT_NE(shunt_shares.find(" -104078925%"), std::string::npos) << shunt_shares;  // PB
  EXPECT_NE(s.text(12, 1, 80).find(" 103218950%"), std::string::npos);              // PC
}

TEST(MainLoop, KeyIGoesBackToTheIntroductionAndAsksAllStartValuesAgain) {
  Session s("E50 600 20\rIx");
  EXPECT_EQ(row_text(s.device.last_frame(), 25), texts::padded_row(texts::kIntroductionPrompt));
  Session again("E50 600 20\rIE");
  EXPECT_EQ(row_text(again.device.last_frame(), 25), texts::padded_row(texts::kSourcePrompt));
  Session second("E50 600 20\rIE75 300 6\r");
  EXPECT_EQ(second.shown_db(), "    6.000");
  EXPECT_EQ(static_cast<Extended>(second.program.state().RS), 75);
  EXPECT_EQ(static_cast<Extended>(second.program.state().RL), 300);
}

TEST(MainLoop, BreakKeyEndsWith255WithoutTheReset) {
  ScriptedDevice device("E50 600 20\r");
  device.type_break();
  Program program(device);
  EXPECT_EQ(program.run(), 255);
  EXPECT_FALSE(screen_is_reset(program.console().screen()));
  EXPECT_EQ(program.console().screen().at(1, 23).bg, LIGHTGRAY) << "working screen kept";
}

TEST(MainLoop, EachProgramStartsFresh) {
  Session first("E50 600 20\r");
  Session second("E");
  EXPECT_EQ(static_cast<Extended>(second.program.state().RS), 0);
  EXPECT_EQ(static_cast<Extended>(second.program.state().DB1), 0);
}

// The passes the command keys start, with the design and the analysis in place.
TEST(CommandKeys, ATypedResistorAbove80DbIsShownUnclampedUntilTheNextPass) {
  // R1 = 1e15 in the matched 50-ohm 10 dB pad: the T network gives about 143.01 dB.
  Session typed(
      "E50 50 10\r1"
      "1e15\r");
  EXPECT_EQ(typed.shown_db(), "  143.010");
  EXPECT_GT(typed.program.state().DB1, 143.0_ext);
  EXPECT_EQ(static_cast<Extended>(typed.program.state().R1), 1e15_ext) << "the typed value stays";
  // The Pi pad is designed for that attenuation: its series arm grows with it.
  EXPECT_GT(typed.program.state().RC, 1e8_ext);
  // Key 9 steps from 143.01, and the next pass clamps to 80 and redesigns both pads.
  Session stepped(
      "E50 50 10\r1"
      "1e15\r9");
  EXPECT_EQ(stepped.shown_db(), "   80.000");
  EXPECT_LT(stepped.program.state().R1, 50.0_ext);
}

TEST(CommandKeys, KeyFourAfterATypedResistorRedesignsItAway) {
  Session typed(
      "E50 50 10\r3"
      "33\r");
  EXPECT_EQ(static_cast<Extended>(typed.program.state().R3), 33.0_ext);
  Session redesigned(
      "E50 50 10\r3"
      "33\r4");
  EXPECT_EQ(redesigned.shown_db(), "   10.287");
  EXPECT_NE(static_cast<Extended>(redesigned.program.state().R3), 33.0_ext);
  // 50 / sinh(10.2868596 dB in nepers) = 50 / 1.481236 = 33.756
  EXPECT_EQ(format_real(redesigned.program.state().R3, 0, 2), "33.76");
}

struct MinimumLossCase {
  const char* keys;
  const char* shown;
};

class KeyG : public ::testing::TestWithParam<MinimumLossCase> {};

TEST_P(KeyG, DesignsTheMinimumLossPadWithItsNote) {
  Session s(GetParam().keys);
  EXPECT_EQ(s.shown_db(), GetParam().shown) << GetParam().keys;
  EXPECT_EQ(row_text(s.device.last_frame(), 22), texts::padded_row(texts::kMinimumLossNote));
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyG,
    ::testing::Values(MinimumLossCase{"E50 600 20\rG", "   16.626"},
                      MinimumLossCase{"E50 600 20\rg", "   16.626"},
                      // Equal resistances: the minimum loss is 0, clamped to 0.001 dB.
                      MinimumLossCase{"E50 50 20\rG", "    0.001"},
                      // A minimum loss of 126 dB cannot be reached: the pass designs for 80 dB.
                      MinimumLossCase{"E1 1e12 20\rG", "   80.000"}));

TEST(CommandKeys, TheFirstPassAfterTheIntroductionDesignsBothPadsAfresh) {
  // A typed Pi resistor, back to the introduction, the same start values: nothing typed remains.
  Session fresh("E50 50 10\r");
  Session again("E50 50 10\rC68\rIE50 50 10\r");
  for (Real DESIGNSTATE::*field :
       {&DESIGNSTATE::R1, &DESIGNSTATE::R2, &DESIGNSTATE::R3, &DESIGNSTATE::RA, &DESIGNSTATE::RB,
        &DESIGNSTATE::RC, &DESIGNSTATE::P1, &DESIGNSTATE::PC}) {
    EXPECT_EQ(static_cast<Extended>(again.program.state().*field),
              static_cast<Extended>(fresh.program.state().*field));
  }
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(row_text(again.device.last_frame(), row), row_text(fresh.device.last_frame(), row));
  }
}

}  // namespace
}  // namespace padcalc
