// The ways a session ends: Q from the introduction page or from the working screen (status 0,
// the screen reset to a blank light grey on black), and the break key Ctrl-C at a command key
// wait or in the middle of a typed value (status 255, the screen left as it was). Either way the
// user's terminal is given back as it was.

#include <string>
#include <vector>

#include "e2e_session.hpp"

namespace padcalc::testing {
namespace {

struct Ending {
  const char* name;
  const char* keys_before;  // typed after the introduction page appeared
  std::string ready;        // then row 25 reads this,
  int cursor_column;        // with the cursor here
  const char* last_key;
  int status;
  bool keeps_screen;  // the break leaves the screen; Q resets it
};

class WaysOut : public E2eSession, public ::testing::WithParamInterface<Ending> {
 protected:
  void reach(const Ending& ending, const PtySession::Options& options) {
    start(options);
    PtySession& s = session();
    type(ending.keys_before);
    ASSERT_TRUE(s.wait_until([&] {
      return s.row_text(25) == ending.ready && s.cursor_row() == 25 &&
             s.cursor_column() == ending.cursor_column;
    })) << s.screen_text();
  }
};

TEST_P(WaysOut, StatusAndTheTerminalRestored) {
  const Ending& ending = GetParam();
  reach(ending, {});
  EXPECT_TRUE(session().alternate_screen());
  type(ending.last_key);
  EXPECT_EQ(session().wait_exit(), ending.status);
  EXPECT_FALSE(session().killed_by_signal());
  expect_restored();
}

// On a terminal without an alternate screen the last frame stays in view after the end, which
// shows what each way out leaves.
TEST_P(WaysOut, ScreenLeftBehind) {
  const Ending& ending = GetParam();
  PtySession::Options options;
  options.alternate_screen = false;
  reach(ending, options);
  PtySession& s = session();
  std::vector<std::string> rows_before;
  for (int row = 1; row <= 24; ++row)
    rows_before.push_back(s.row_text(row));
  const int row_25_background = s.cell(1, 25).bg;

  type(ending.last_key);
  EXPECT_EQ(s.wait_exit(), ending.status);
  if (ending.keeps_screen) {
    // "^C" and a line end are written at the cursor: the line end scrolls the one-line prompt
    // window, which blanks it in its own colours; everything above stays.
    for (int row = 1; row <= 24; ++row)
      EXPECT_EQ(s.row_text(row), rows_before[static_cast<std::size_t>(row - 1)]) << "row " << row;
    EXPECT_EQ(s.row_text(25), "");
    EXPECT_EQ(s.cell(1, 25).bg, row_25_background);
    EXPECT_EQ(s.cell(80, 25).bg, row_25_background);
  } else {
    EXPECT_EQ(s.screen_text(), std::string(25, '\n'));
    expect_background(s, 1, 25, kBlack);
  }
  EXPECT_TRUE(s.cursor_visible());
}

// Row 25 as the terminal shows it at each place: the introduction's prompt, the third help line,
// and the prompt for R2 with 57 typed behind it.
const std::string kIntroductionWait(texts::shown(texts::kIntroductionPrompt));
const std::string kCommandWait(texts::shown(texts::kHelpLines[2]));
const std::string kTypingR2 = std::string(texts::kR2Prompt) + "57";

INSTANTIATE_TEST_SUITE_P(
    Endings, WaysOut,
    ::testing::Values(
        Ending{"quit_at_introduction", "", kIntroductionWait, 46, "q", 0, false},
        Ending{"quit_at_command_wait", "E50 600 20\r", kCommandWait, 73, "Q", 0, false},
        Ending{"break_at_command_wait", "E50 600 20\r", kCommandWait, 73, "\x03", 255, true},
        Ending{"break_while_typing", "E50 600 20\r257", kTypingR2, 36, "\x03", 255, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace padcalc::testing
