// The working screen as the program shows it after typed start values and command keys: the
// whole screen for one design, and the results of the worked examples in their fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "console/colours.hpp"
#include "control/program.hpp"
#include "tests/screen/expected_screen.hpp"
#include "tests/screen/expected_texts.hpp"
#include "tests/screen/recording_device.hpp"
#include "tests/support/screen_texts.hpp"

namespace padcalc {
namespace {

using testing::ExpectedScreen;
using testing::ScreenRowsMatch;
using testing::text_at;

// Runs the program over `keys` until the script is used up.
struct Session {
  explicit Session(std::string_view keys) : device(keys), program(device) {
    status = program.run();
  }
  testing::RecordingDevice device;
  Program program;
  int status = -1;
};

TEST(WorkingScreen, AfterStartValues50And600And20) {
  Session s("E50\r600\r20\r");
  ASSERT_EQ(s.status, 0);

  ExpectedScreen expected;
  testing::paint_fixed_working_screen(expected);
  testing::paint_help_lines(expected);
  expected.put(31, 2, "     50.0", WHITE)
      .put(31, 3, "    600.0", WHITE)
      .put(31, 4, "   20.000", WHITE);
  expected.put(6, 9, "       16.02", YELLOW)
      .put(21, 9, "      577.13", YELLOW)
      .put(13, 14, "       34.99", YELLOW)
      .put(50, 9, "      857.37", YELLOW)
      .put(40, 14, "        51.98", YELLOW)
      .put(57, 14, "      1872.76", YELLOW)
      .put(66, 19, "  5.466", YELLOW)
      .put(66, 20, " 16.626", YELLOW);
  expected.put(14, 12, "32%  ", LIGHTMAGENTA)
      .put(28, 12, " 1%  ", LIGHTMAGENTA)
      .put(24, 16, "66%  ", LIGHTMAGENTA)
      .put(52, 16, "96%  ", LIGHTMAGENTA)
      .put(69, 16, " 0%  ", LIGHTMAGENTA)
      .put(58, 12, " 2%  ", LIGHTMAGENTA);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), s.device.last_frame()));
  EXPECT_EQ(s.device.last_frame().cursor_column(), 73);
  EXPECT_EQ(s.device.last_frame().cursor_row(), 25);
}

// After G the minimum-loss pad of 50 and 75 ohms: the T series resistor on the source side is a
// negative rounding residue, shown with its sign, and so is its power share.
TEST(WorkingScreen, MinimumLossNoteAfterGAndGoneAfterTheNextKey) {
  const std::string keys = "E50\r75\r10\rG4";
  Session s(keys);
  ASSERT_EQ(s.status, 0);
  // The command key waits that read G and 4, and the one after 4, where the script ends.
  const ScreenBuffer& before_g = s.device.frame(keys.find('G'));
  const ScreenBuffer& after_g = s.device.frame(keys.find('4'));
  const ScreenBuffer& after_4 = s.device.last_frame();
  ExpectedScreen help_lines;
  testing::paint_help_lines(help_lines);
  for (const ScreenBuffer* wait : {&before_g, &after_g, &after_4}) {
    EXPECT_TRUE(ScreenRowsMatch(help_lines.screen(), *wait, 23, 25));
    EXPECT_EQ(wait->cursor_column(), 73);
    EXPECT_EQ(wait->cursor_row(), 25);
  }

  const std::string note(testing::texts::kMinimumLossNote);
  EXPECT_EQ(testing::row_trimmed(before_g, 22), "");
  EXPECT_EQ(testing::row_text(after_g, 22), note + "   ");
  EXPECT_EQ(after_g.at(2, 22).fg, YELLOW);
  EXPECT_EQ(after_g.at(2, 22).bg, BLUE);
  EXPECT_EQ(testing::row_trimmed(after_4, 22), "");
  EXPECT_EQ(after_4.at(1, 22).bg, BLUE);

  for (const ScreenBuffer* frame : {&after_g, &after_4}) {
    EXPECT_EQ(text_at(*frame, 6, 9, 12), "       -0.00");
    EXPECT_EQ(text_at(*frame, 14, 12, 5), "-0%  ");
    EXPECT_EQ(text_at(*frame, 21, 9, 12), "       43.30");
    EXPECT_EQ(text_at(*frame, 57, 14, 13), "9999999999.98");
    EXPECT_EQ(text_at(*frame, 69, 16, 5), " 0%  ");
    EXPECT_EQ(text_at(*frame, 31, 4, 9), "    5.719");
  }
}

// The worked examples of the T and Pi designs as the results display shows them.
struct Example {
  const char* keys;
  ::testing::Matcher<std::string> r1, r2, r3, ra, rb, rc;
  const char* mismatch;
  const char* minimum_loss;
};

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, ShowsItsResistorsAndLosses) {
  const Example& e = GetParam();
  Session s(e.keys);
  ASSERT_EQ(s.status, 0);
  const ScreenBuffer& frame = s.device.last_frame();
  EXPECT_THAT(text_at(frame, 6, 9, 12), e.r1);
  EXPECT_THAT(text_at(frame, 21, 9, 12), e.r2);
  EXPECT_THAT(text_at(frame, 13, 14, 12), e.r3);
  EXPECT_THAT(text_at(frame, 40, 14, 13), e.ra);
  EXPECT_THAT(text_at(frame, 57, 14, 13), e.rb);
  EXPECT_THAT(text_at(frame, 50, 9, 12), e.rc);
  EXPECT_EQ(text_at(frame, 66, 19, 7), e.mismatch);
  EXPECT_EQ(text_at(frame, 66, 20, 7), e.minimum_loss);
}

// At the minimum loss the vanishing series resistor is a residue of either sign.
const ::testing::Matcher<std::string> kResidue = ::testing::AnyOf("        0.00", "       -0.00");
const ::testing::Matcher<std::string> kAnything = ::testing::_;

INSTANTIATE_TEST_SUITE_P(
    DesignTables, WorkedExample,
    ::testing::Values(
        Example{"E50\r50\r10\r", "       25.97", "       25.97", "       35.14", "        96.25",
                "        96.25", "       71.15", "  0.000", "  0.000"},
        Example{"E50\r600\r20\r", "       16.02", "      577.13", "       34.99", "        51.98",
                "      1872.76", "      857.37", "  5.466", " 16.626"},
        Example{"E50\r600\r10\r", "      -60.61", "      611.62", "      121.72", "        49.05",
                "      -495.01", "      246.48", "  5.466", " 16.626"},
        Example{"E600\r50\r10\r", "      611.62", "      -60.61", "      121.72", "      -495.01",
                "        49.05", "      246.48", "  5.466", " 16.626"},
        Example{"E50\r600\r20\rG", kResidue, "      574.46", "       52.22", "        52.22",
                "9999999999.98", "      574.46", "  5.466", " 16.626"},
        Example{"E600\r50\r20\rG", "      574.46", kResidue, "       52.22", "9999999999.98",
                "        52.22", "      574.46", "  5.466", " 16.626"},
        Example{"E50\r50\r80\r", "       49.99", "       49.99", "        0.01", "        50.01",
                "        50.01", "   250000.00", "  0.000", "  0.000"},
        Example{"E50\r50\r0.001\r", "        0.00", "        0.00", "   434294.48", "    868588.96",
                "    868588.96", "        0.01", "  0.000", "  0.000"},
        Example{"E1000000\r1000000\r0.001\r", kAnything, kAnything, kAnything, "9999999999.98",
                "9999999999.98", "      115.13", "  0.000", "  0.000"}));

}  // namespace
}  // namespace padcalc
