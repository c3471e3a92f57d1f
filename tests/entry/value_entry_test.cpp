// Entry of the nine typed values through the console: the screen while a value is typed, the
// limits, the retry on unreadable input, and several numbers typed on one line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/colours.hpp"
#include "console/console.hpp"
#include "entry/value_entry.hpp"
#include "screen/fixed_texts.hpp"
#include "state/design_state.hpp"
#include "tests/screen/expected_screen.hpp"
#include "tests/screen/expected_texts.hpp"
#include "tests/screen/recording_device.hpp"
#include "tests/support/screen_texts.hpp"

namespace padcalc {
namespace {

using testing::ExpectedScreen;
using testing::ScreenRowsMatch;
using testing::text_at;

namespace texts = testing::texts;
using texts::kAttenuationHint;
using texts::kAttenuationPrompt;
using texts::kLoadHint;
using texts::kLoadPrompt;
using texts::kSourceHint;
using texts::kSourcePrompt;

using Entry = void (*)(Console&, DESIGNSTATE&);

constexpr std::array<Real DESIGNSTATE::*, 20> kReals = {
    &DESIGNSTATE::RS,  &DESIGNSTATE::RL,    &DESIGNSTATE::DB1,       &DESIGNSTATE::DB2,
    &DESIGNSTATE::DB3, &DESIGNSTATE::THETA, &DESIGNSTATE::R1,        &DESIGNSTATE::R2,
    &DESIGNSTATE::R3,  &DESIGNSTATE::RA,    &DESIGNSTATE::RB,        &DESIGNSTATE::RC,
    &DESIGNSTATE::P1,  &DESIGNSTATE::P2,    &DESIGNSTATE::P3,        &DESIGNSTATE::PA,
    &DESIGNSTATE::PB,  &DESIGNSTATE::PC,    &DESIGNSTATE::DBMINLOSS, &DESIGNSTATE::DBMISMATCH};

class ValueEntry : public ::testing::Test {
 protected:
  ValueEntry() {
    // Every working value distinct, so that a write to the wrong one shows.
    for (std::size_t i = 0; i < kReals.size(); ++i)
      state.*kReals[i] = 1000.0_ext + i;
    state.CHOICE = 'S';
    INPUTWINDOW(console);
    MESSAGEWINDOW(console);
    OUTPUTSCREENTEXT(console);
  }

  // The screen as the working screen leaves it, with lines 23 to 25 as an entry sets them up.
  static ExpectedScreen while_typing(std::string_view hint, std::string_view prompt) {
    ExpectedScreen screen;
    testing::paint_fixed_working_screen(screen);
    screen.fill(1, 23, 80, 24, LIGHTGRAY).fill(1, 25, 80, 25, RED);
    screen.put(1, 24, hint, BLACK).put(1, 25, prompt, YELLOW);
    return screen;
  }

  // Row 25 at key wait `index` (the wait that reads script key `index`): `prompt` with `typed`
  // behind it and nothing else, the cursor right after them.
  ::testing::AssertionResult ShowsTyping(std::size_t index, std::string_view prompt,
                                         std::string_view typed) const {
    if (index >= device.frame_count())
      return ::testing::AssertionFailure() << "no key wait " << index;
    const ScreenBuffer& wait = device.frame(index);
    const std::string line = std::string(prompt) + std::string(typed);
    const int column = static_cast<int>(line.size()) + 1;
    if (testing::row_text(wait, 25) == texts::padded_row(line) && wait.cursor_row() == 25 &&
        wait.cursor_column() == column)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at key wait " << index << " row 25 reads \"" << testing::row_trimmed(wait, 25)
           << "\" with the cursor in column " << wait.cursor_column() << " of row "
           << wait.cursor_row() << ", not \"" << line << "\" with the cursor in column " << column;
  }

  testing::RecordingDevice device;
  Console console{device};
  DESIGNSTATE state;
};

struct Field {
  const char* name;
  Entry enter;
  Real DESIGNSTATE::*value;
  std::string_view hint;
  std::string_view prompt;
  int column;  // screen column and row of the echo of 47
  int row;
  const char* echo;
  int colour;
};

class EachField : public ValueEntry, public ::testing::WithParamInterface<Field> {};

TEST_P(EachField, PromptsReadsStoresAndEchoes) {
  const Field& f = GetParam();
  device.type("47\r");
  // The script ends with the Enter: a key wait after it would end the program.
  ASSERT_NO_THROW(f.enter(console, state));

  // Before the first key: lines 23 and 24 blanked, the hint, the prompt with the cursor behind.
  ExpectedScreen before = while_typing(f.hint, f.prompt);
  EXPECT_TRUE(ScreenRowsMatch(before.screen(), device.frame(0)));
  // Typed characters echo right behind the prompt, the cursor after them.
  EXPECT_TRUE(ShowsTyping(0, f.prompt, ""));
  EXPECT_TRUE(ShowsTyping(1, f.prompt, "4"));
  EXPECT_TRUE(ShowsTyping(2, f.prompt, "47"));

  // Afterwards: the Enter has blanked line 25 and the value stands in its field.
  ExpectedScreen after = while_typing(f.hint, "");
  after.put(f.column, f.row, f.echo, f.colour);
  EXPECT_TRUE(ScreenRowsMatch(after.screen(), console.screen()));
  EXPECT_EQ(console.screen().cursor_column(),
            f.column + static_cast<int>(std::string(f.echo).size()));
  EXPECT_EQ(console.screen().cursor_row(), f.row);

  // Exactly one working value is written.
  for (std::size_t i = 0; i < kReals.size(); ++i) {
    const Extended expected = kReals[i] == f.value ? 47.0_ext : 1000.0_ext + i;
    EXPECT_EQ(static_cast<Extended>(state.*kReals[i]), expected) << "field " << i;
  }
  EXPECT_EQ(state.CHOICE, 'S');
}

INSTANTIATE_TEST_SUITE_P(
    NineFields, EachField,
    ::testing::Values(
        Field{"RS", ENTERRG, &DESIGNSTATE::RS, kSourceHint, kSourcePrompt, 31, 2, "     47.0",
              WHITE},
        Field{"RL", ENTERRL, &DESIGNSTATE::RL, kLoadHint, kLoadPrompt, 31, 3, "     47.0", WHITE},
        Field{"DB1", ENTERDB1, &DESIGNSTATE::DB1, kAttenuationHint, kAttenuationPrompt, 31, 4,
              "   47.000", WHITE},
        Field{"R1", ENTERR1, &DESIGNSTATE::R1, "", texts::kR1Prompt, 4, 9, "       47.00", YELLOW},
        Field{"R2", ENTERR2, &DESIGNSTATE::R2, "", texts::kR2Prompt, 19, 9, "       47.00", YELLOW},
        Field{"R3", ENTERR3, &DESIGNSTATE::R3, "", texts::kR3Prompt, 11, 14, "       47.00",
              YELLOW},
        Field{"RA", ENTERRA, &DESIGNSTATE::RA, "", texts::kRaPrompt, 42, 14, "        47.00",
              YELLOW},
        Field{"RB", ENTERRB, &DESIGNSTATE::RB, "", texts::kRbPrompt, 59, 14, "        47.00",
              YELLOW},
        Field{"RC", ENTERRC, &DESIGNSTATE::RC, "", texts::kRcPrompt, 52, 9, "       47.00",
              YELLOW}),
    [](const ::testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

struct Limited {
  Entry enter;
  Real DESIGNSTATE::*value;
  const char* typed;
  Extended stored;  // as a stored real
  int column;       // screen column and row of the echo
  int row;
  const char* echo;
};

class Limits : public ValueEntry, public ::testing::WithParamInterface<Limited> {};

TEST_P(Limits, ReplaceAValueBeyondALimitByTheLimit) {
  const Limited& c = GetParam();
  device.type(std::string(c.typed) + "\r");
  c.enter(console, state);
  EXPECT_EQ(static_cast<Extended>(state.*c.value), static_cast<Extended>(Real(c.stored)))
      << "typed " << c.typed;
  const std::string echo = c.echo;
  EXPECT_EQ(text_at(console.screen(), c.column, c.row, static_cast<int>(echo.size())), echo)
      << "typed " << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Terminations, Limits,
    ::testing::Values(Limited{ENTERRG, &DESIGNSTATE::RS, "1", 1.0_ext, 31, 2, "      1.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "0.5", 1.0_ext, 31, 2, "      1.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "0", 1.0_ext, 31, 2, "      1.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "-50", 1.0_ext, 31, 2, "      1.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "1E-40", 1.0_ext, 31, 2, "      1.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "+47", 47.0_ext, 31, 2, "     47.0"},
                      Limited{ENTERRG, &DESIGNSTATE::RS, "2.2E+3", 2200.0_ext, 31, 2, "   2200.0"},
                      Limited{ENTERRL, &DESIGNSTATE::RL, "0.99999", 1.0_ext, 31, 3, "      1.0"},
                      Limited{ENTERRL, &DESIGNSTATE::RL, "600", 600.0_ext, 31, 3, "    600.0"}));

INSTANTIATE_TEST_SUITE_P(
    Attenuation, Limits,
    ::testing::Values(Limited{ENTERDB1, &DESIGNSTATE::DB1, "0", 0.001_ext, 31, 4, "    0.001"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "-3", 0.001_ext, 31, 4, "    0.001"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "0.0009", 0.001_ext, 31, 4, "    0.001"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "1E-40", 0.001_ext, 31, 4, "    0.001"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "0.001", 0.001_ext, 31, 4, "    0.001"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "10", 10.0_ext, 31, 4, "   10.000"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "80", 80.0_ext, 31, 4, "   80.000"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "80.5", 80.0_ext, 31, 4, "   80.000"},
                      Limited{ENTERDB1, &DESIGNSTATE::DB1, "100", 80.0_ext, 31, 4, "   80.000"}));

INSTANTIATE_TEST_SUITE_P(
    Resistors, Limits,
    ::testing::Values(
        Limited{ENTERR1, &DESIGNSTATE::R1, "0", 0.00001_ext, 4, 9, "        0.00"},
        Limited{ENTERR1, &DESIGNSTATE::R1, "-5", 0.00001_ext, 4, 9, "        0.00"},
        Limited{ENTERR1, &DESIGNSTATE::R1, "-1E-40", 0.00001_ext, 4, 9, "        0.00"},
        Limited{ENTERR1, &DESIGNSTATE::R1, ".", 0.00001_ext, 4, 9, "        0.00"},
        Limited{ENTERR1, &DESIGNSTATE::R1, ".5", 0.5_ext, 4, 9, "        0.50"},
        Limited{ENTERR2, &DESIGNSTATE::R2, "1E-5", 0.00001_ext, 19, 9, "        0.00"},
        Limited{ENTERR3, &DESIGNSTATE::R3, "5.", 5.0_ext, 11, 14, "        5.00"},
        Limited{ENTERRA, &DESIGNSTATE::RA, "0", 0.00001_ext, 42, 14, "         0.00"},
        Limited{ENTERRB, &DESIGNSTATE::RB, "-1", 0.00001_ext, 59, 14, "         0.00"},
        Limited{ENTERRC, &DESIGNSTATE::RC, "1e-2", 0.01_ext, 52, 9, "        0.01"},
        // No upper limit: 1E12 stands and its echo widens the field to the right.
        Limited{ENTERRB, &DESIGNSTATE::RB, "1E12", 1e12_ext, 59, 14, "1000000000000.00"}));

class Unreadable : public ValueEntry, public ::testing::WithParamInterface<const char*> {};

TEST_P(Unreadable, AsksAgainFromColumnOneOfTheBlankedLine) {
  const std::string typed = GetParam();
  device.type(typed + "\r50\r");
  // The script ends with the second Enter: a key wait after it would end the program.
  ASSERT_NO_THROW(ENTERRG(console, state));
  EXPECT_EQ(static_cast<Extended>(state.RS), 50.0_ext);

  for (std::size_t i = 0; i <= typed.size(); ++i)
    EXPECT_TRUE(ShowsTyping(i, kSourcePrompt, typed.substr(0, i)));
  // The wait after the unreadable line: the prompt written again, nothing else, and the next
  // number typed behind it.
  const std::size_t retry = typed.size() + 1;
  ExpectedScreen expected = while_typing(kSourceHint, kSourcePrompt);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), device.frame(retry), 23, 25)) << "typed " << typed;
  EXPECT_TRUE(ShowsTyping(retry, kSourcePrompt, ""));
  EXPECT_TRUE(ShowsTyping(retry + 1, kSourcePrompt, "5"));
  EXPECT_TRUE(ShowsTyping(retry + 2, kSourcePrompt, "50"));
}

INSTANTIATE_TEST_SUITE_P(NotNumbers, Unreadable,
                         ::testing::Values("abc", "1,5", "12abc", "1e", "e5", "1.2.3", "+", "--5",
                                           "1e+", "5x"));
// Numbers that read but that a stored real cannot hold.
// An exponent beyond 4998 either way fails, though the number would read as 0 and be replaced
// by the lower limit.
INSTANTIATE_TEST_SUITE_P(BeyondTheExponentLimit, Unreadable,
                         ::testing::Values("1E-4999", "-1e-4999", "0e4999"));
INSTANTIATE_TEST_SUITE_P(BeyondTheStoredRange, Unreadable,
                         ::testing::Values("1E39", "-1E39", "2e38", "1e4000"));

TEST_F(ValueEntry, EnterAloneBlanksTheLineAndTypingGoesOnInColumnOne) {
  device.type("\r   \r50\r");
  ENTERRG(console, state);
  EXPECT_EQ(static_cast<Extended>(state.RS), 50.0_ext);

  ExpectedScreen blank_line = while_typing(kSourceHint, "");
  for (std::size_t wait : {1u, 5u}) {  // after each Enter
    EXPECT_TRUE(ScreenRowsMatch(blank_line.screen(), device.frame(wait), 23, 25))
        << "wait " << wait;
    EXPECT_EQ(device.frame(wait).cursor_column(), 1);
  }
  EXPECT_EQ(text_at(device.frame(6), 1, 25, 3), "5  ");
}

TEST_F(ValueEntry, ThreeNumbersOnOneLineFillTheStartValuesAndAFourthWaits) {
  const std::string line = "50 600 20 33\r";
  device.type(line);
  // The script ends with the line: a key wait at a later prompt would end the program.
  ASSERT_NO_THROW({
    ENTERRG(console, state);
    ENTERRL(console, state);
    ENTERDB1(console, state);
  });
  EXPECT_EQ(static_cast<Extended>(state.RS), 50.0_ext);
  EXPECT_EQ(static_cast<Extended>(state.RL), 600.0_ext);
  EXPECT_EQ(static_cast<Extended>(state.DB1), 20.0_ext);
  // Every key wait was at the source prompt, the line growing behind it.
  for (std::size_t i = 0; i < line.size(); ++i)
    EXPECT_TRUE(ShowsTyping(i, kSourcePrompt, line.substr(0, i)));

  // The attenuation's hint and prompt were written and answered at once; the typed line is gone.
  ExpectedScreen expected = while_typing(kAttenuationHint, kAttenuationPrompt);
  expected.put(31, 2, "     50.0", WHITE)
      .put(31, 3, "    600.0", WHITE)
      .put(31, 4, "   20.000", WHITE);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen()));

  // The fourth number answers the next entry, whichever it is, without a key: its prompt stands
  // with nothing typed behind it, and the value is echoed in its field.
  ASSERT_NO_THROW(ENTERR1(console, state));
  EXPECT_EQ(static_cast<Extended>(state.R1), 33.0_ext);
  EXPECT_EQ(text_at(console.screen(), 4, 9, 12), "       33.00");
  EXPECT_EQ(testing::row_trimmed(console.screen(), 24), "");
  EXPECT_EQ(testing::row_text(console.screen(), 25), texts::padded_row(texts::kR1Prompt));
}

TEST_F(ValueEntry, UnreadableRunIsAskedAgainAndTheRestOfTheLineAnswers) {
  const std::string line = "abc 50\r";
  device.type(line);
  // The script ends with the line: a key wait at the prompt written again would end the program.
  ASSERT_NO_THROW(ENTERRG(console, state));
  EXPECT_EQ(static_cast<Extended>(state.RS), 50.0_ext);
  // Every key was read at the first prompt: the rest of the line answered the prompt written
  // again without a key.
  for (std::size_t i = 0; i < line.size(); ++i)
    EXPECT_TRUE(ShowsTyping(i, kSourcePrompt, line.substr(0, i)));
  // The prompt stands again on the line the Enter had blanked.
  ExpectedScreen expected = while_typing(kSourceHint, kSourcePrompt);
  expected.put(31, 2, "     50.0", WHITE);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen()));
}

TEST_F(ValueEntry, WideSourceResistanceRunsIntoTheNextRowOfThePanel) {
  device.type("1E12\r");
  ENTERRG(console, state);
  EXPECT_EQ(static_cast<Extended>(state.RS), 1e12_ext);

  // "1000000000000.0": eleven characters to the panel's edge at column 41, four on row 3.
  ExpectedScreen expected = while_typing(kSourceHint, "");
  expected.put(31, 2, "10000000000", WHITE).put(1, 3, "00.0", WHITE);
  EXPECT_TRUE(ScreenRowsMatch(expected.screen(), console.screen()));
  EXPECT_EQ(console.screen().cursor_column(), 5);
  EXPECT_EQ(console.screen().cursor_row(), 3);
}

}  // namespace
}  // namespace padcalc
