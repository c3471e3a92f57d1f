// Keys and line input: type-ahead, the line editor, number reading with a pending rest, the
// break key and the end of scripted input.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/windows.hpp"
#include "support/screen_texts.hpp"
#include "support/scripted_device.hpp"
#include "tests/screen/recording_device.hpp"

namespace padcalc {
namespace {

using testing::row_text;
using testing::row_trimmed;
using testing::ScriptedDevice;

// One typed line, the value read_real returns and the result code: 106 for a run that is not a
// number, 0 otherwise.
struct ReadCase {
  const char* typed;
  Extended value;
  int error;
};

class ReadReal : public ::testing::TestWithParam<ReadCase> {};

// Each case reads one value from a fresh scripted device in the one-line window.
TEST_P(ReadReal, ReadsOneRunOfTheTypedLine) {
  ScriptedDevice device(GetParam().typed);
  Console console(device);
  W25(console);
  EXPECT_EQ(console.read_real(), GetParam().value) << GetParam().typed;
  EXPECT_EQ(console.input_result(), GetParam().error) << GetParam().typed;
  EXPECT_EQ(console.input_result(), 0) << "reading the result clears it";
}

// Blank lines are skipped ("\r\r  \r42"), backspace edits ("12\b3" gives 13), Escape erases the
// line so far ("99" then 6), \x01 and \x02 are ignored, and a comma fails with 106.
INSTANTIATE_TEST_SUITE_P(Table, ReadReal,
                         ::testing::Values(ReadCase{"12x\r", 0, 106}, ReadCase{"1e3\r", 1000, 0},
                                           ReadCase{"-5\r", -5, 0}, ReadCase{"  \t 7\r", 7, 0},
                                           ReadCase{"\r\r  \r42\r", 42, 0},
                                           ReadCase{"12\b3\r", 13, 0}, ReadCase{"\b\b5\r", 5, 0},
                                           ReadCase{"99\x1b"
                                                    "6\r",
                                                    6, 0},
                                           ReadCase{"1\x01\x02"
                                                    "2\r",
                                                    12, 0},
                                           ReadCase{"1,5\r", 0, 106}));

// The first read takes the whole typed line from the device, leaving only Q there; the later
// numbers come from the console's pending rest.
TEST(LineInput, SeveralNumbersOnOneLineAnswerSeveralReads) {
  ScriptedDevice device("50 75 10\rQ");
  Console console(device);
  W25(console);
  EXPECT_EQ(console.read_real(), 50);
  EXPECT_EQ(device.pending(), 1u) << "the whole line was typed, Q waits";
  EXPECT_EQ(console.read_real(), 75);
  // A command key read in between neither consumes nor disturbs the pending rest.
  EXPECT_EQ(console.READKEY(), 'Q');
  EXPECT_EQ(console.read_real(), 10);
  // After the last run only the line end remains pending, held as "\r\n" though Enter typed "\r".
  EXPECT_EQ(console.pending_input(), "\r\n");
}

// "abc" fails with 106 and returns 0 but is consumed, so the next read finds 5 in the rest of the
// line.
TEST(LineInput, AFailedRunLeavesTheRestOfTheLinePending) {
  ScriptedDevice device("abc 5\r");
  Console console(device);
  W25(console);
  EXPECT_EQ(console.read_real(), 0);
  EXPECT_EQ(console.input_result(), 106);
  EXPECT_EQ(console.read_real(), 5);
  EXPECT_EQ(console.input_result(), 0);
}

// Typing 3 and backspace erases only the 3; the cursor stays at column 17, just after the
// 14-character prompt and "12".
TEST(LineInput, EchoAndEnterInTheOneLinePromptWindow) {
  ScriptedDevice device("12");
  Console console(device);
  W25(console);
  console.write(" Prompt ....  ");
  device.type("3\b");
  EXPECT_THROW(console.read_real(), ProgramEnd);  // script ends in mid-line
  EXPECT_EQ(row_trimmed(console.screen(), 25), " Prompt ....  12");
  EXPECT_EQ(console.where_x(), 17);

  // Enter in the one-line window ends the line, which scrolls it away and leaves the cursor in
  // column 1.
  ScriptedDevice device2("\r");
  Console console2(device2);
  W25(console2);
  console2.write(" Prompt ....  ");
  EXPECT_THROW(console2.read_real(), ProgramEnd);
  EXPECT_EQ(row_text(console2.screen(), 25), std::string(80, ' ')) << "Enter scrolled the line";
  EXPECT_EQ(console2.where_x(), 1);
}

// Backspace and Escape erase only what was typed: on an empty line they leave the cursor behind
// the prompt and the prompt as it was, at every key wait, however many there are.
struct ErasingCase {
  const char* keys;
  const char* shown;  // behind the prompt afterwards
};

// Gives readable case names by spelling backspace and Escape as escapes instead of raw control
// characters.
void PrintTo(const ErasingCase& c, std::ostream* os) {
  *os << '"';
  for (const char* key = c.keys; *key != '\0'; ++key) {
    if (*key == '\b')
      *os << "\\b";
    else if (*key == '\x1b')
      *os << "\\x1b";
    else
      *os << *key;
  }
  *os << '"';
}

class ErasingKeys : public ::testing::TestWithParam<ErasingCase> {};

// The recording device keeps a screen frame at each key wait; the loop checks frames 0 to
// keys.size(), one per key plus the wait at which the script runs out.
TEST_P(ErasingKeys, NeverReachIntoThePrompt) {
  constexpr std::string_view kPrompt = " Prompt ....  ";
  const int typing_column = static_cast<int>(kPrompt.size()) + 1;
  const std::string keys = GetParam().keys;
  testing::RecordingDevice device(keys);
  Console console(device);
  W25(console);
  console.write(kPrompt);
  EXPECT_THROW(console.read_real(), ProgramEnd);  // the script ends before Enter

  for (std::size_t i = 0; i <= keys.size(); ++i) {
    const ScreenBuffer& wait = device.frame(i);
    EXPECT_EQ(row_text(wait, 25).substr(0, kPrompt.size()), kPrompt) << "key wait " << i;
    // The cursor may never move left of column 15, the first column after the prompt.
    EXPECT_GE(wait.cursor_column(), typing_column) << "key wait " << i;
  }
  const std::string shown = GetParam().shown;
  EXPECT_EQ(row_text(console.screen(), 25),
            testing::texts::padded_row(std::string(kPrompt) + shown));
  EXPECT_EQ(console.where_x(), typing_column + static_cast<int>(shown.size()));
  EXPECT_EQ(console.where_y(), 1);
}

// "12\b\b\b3" shows only 3: the third backspace finds an empty line and does nothing.
INSTANTIATE_TEST_SUITE_P(Table, ErasingKeys,
                         ::testing::Values(ErasingCase{"\b", ""}, ErasingCase{"\b\b\b\b", ""},
                                           ErasingCase{"\x1b", ""}, ErasingCase{"12\b\b\b\b", ""},
                                           ErasingCase{"1\b\b2\b\b\b", ""},
                                           ErasingCase{"12\x1b\b\b", ""},
                                           ErasingCase{"12\b\b\b3", "3"},
                                           ErasingCase{"\b\b45\b", "4"}));

TEST(LineInput, ALineHoldsAtMost126Characters) {
  ScriptedDevice device(std::string(130, '1'));
  Console console(device);
  W25(console);
  EXPECT_THROW(console.read_real(), ProgramEnd);  // the script ends before Enter
  // 126 ones were echoed: the 80th wrapped (and so blanked) the one-line window, 46 remain;
  // the last four were ignored.
  EXPECT_EQ(row_trimmed(console.screen(), 25), std::string(46, '1'));
  // Column 47 follows the 46 ones left visible after the wrap.
  EXPECT_EQ(console.where_x(), 47);
}

// Seventy ones: the value is the first 64 digits only, and the six dropped digits do not start a
// new run.
TEST(LineInput, OnlyTheFirst64CharactersOfARunCount) {
  ScriptedDevice device(std::string(70, '1') + " 2\r");
  Console console(device);
  W25(console);
  EXPECT_EQ(console.read_real(),
            1111111111111111111111111111111111111111111111111111111111111111.0_ext);
  EXPECT_EQ(console.read_real(), 2) << "the dropped part of the run is consumed, not pending";
}

// READKEY returns keys in typing order; upcase changes only a to z, leaving '{' and the byte 0xE4
// as they are.
TEST(Keys, TypeAheadComesInOrder) {
  ScriptedDevice device("aB9");
  Console console(device);
  EXPECT_EQ(console.READKEY(), 'a');
  EXPECT_EQ(console.READKEY(), 'B');
  EXPECT_EQ(console.READKEY(), '9');
  EXPECT_EQ(Console::upcase('a'), 'A');
  EXPECT_EQ(Console::upcase('z'), 'Z');
  EXPECT_EQ(Console::upcase('{'), '{');
  EXPECT_EQ(Console::upcase('\xe4'), '\xe4');
}

// A break raises ProgramEnd with status 255 at the next key read, even with keys typed after it.
TEST(Keys, BreakWritesCaretCAndEndsWith255) {
  ScriptedDevice device("x");
  Console console(device);
  W25(console);
  console.write(" Prompt ");
  EXPECT_EQ(console.READKEY(), 'x');
  device.type_break();
  device.type("more keys");
  try {
    console.READKEY();
    FAIL() << "break did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 255);
  }
  // "^C" then a line end, which in the one-line window scrolls the line.
  EXPECT_EQ(device.pending(), 0u) << "pending keys are discarded";
  EXPECT_EQ(row_trimmed(console.screen(), 25), "");
}

// In the output window the "^C" stays on its line and the line end moves the cursor to window row
// 2.
TEST(Keys, BreakInAWideWindowLeavesTheCaretCVisible) {
  ScriptedDevice device;
  Console console(device);
  W4(console);
  console.write("text");
  device.type_break();
  EXPECT_THROW(console.READKEY(), ProgramEnd);
  EXPECT_EQ(row_trimmed(console.screen(), 6), "text^C");
  EXPECT_EQ(console.where_y(), 2);
}

// An exhausted script ends the program with status 0, unlike the 255 of a break.
TEST(Keys, EndOfScriptedInputEndsWithStatus0) {
  ScriptedDevice device;
  Console console(device);
  try {
    console.READKEY();
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

}  // namespace
}  // namespace padcalc
