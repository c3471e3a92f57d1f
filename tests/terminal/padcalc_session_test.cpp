// The whole program on a terminal and with piped input: the working screen as the user sees it,
// keys that must do nothing, and the ways out.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "pty_harness.hpp"
#include "support/screen_texts.hpp"
#include "terminal_colours.hpp"

namespace padcalc::testing {
namespace {

// Texts looked for on the screen, whose rows read without their trailing blanks.
const std::string kIntroductionPromptShown(texts::shown(texts::kIntroductionPrompt));
const std::string kHelpLine1Shown(texts::kHelpLines[0]);
const char* const kIntroductionPrompt = kIntroductionPromptShown.c_str();
const char* const kHelpLine1 = kHelpLine1Shown.c_str();
constexpr const char* kHalfBlock = "\u258C";

class PadcalcSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.emplace(PADCALC);
    ASSERT_TRUE(session_->wait_for_text(kIntroductionPrompt)) << session_->screen_text();
  }
  /// Types the three start values and waits for the first command key wait.
  void reach_working_screen() {
    session_->send("E50\r600\r20\r");
    ASSERT_TRUE(session_->wait_for_text(kHelpLine1)) << session_->screen_text();
    session_->settle();
  }
  void expect_restored() {
    EXPECT_FALSE(session_->alternate_screen());
    EXPECT_TRUE(session_->cursor_visible());
    EXPECT_EQ(session_->row_text(1), "shell$ padcalc");
    const termios before = session_->modes_at_start();
    const termios after = session_->modes_now();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
  }
  /// Column of the first half block in `row`, 0 when there is none.
  int half_block_column(int row) const {
    for (int column = 1; column <= 80; ++column) {
      if (session_->cell(column, row).text == kHalfBlock)
        return column;
    }
    return 0;
  }

  std::optional<PtySession> session_;
};

TEST_F(PadcalcSession, QuitFromTheIntroduction) {
  session_->send("q");
  EXPECT_EQ(session_->wait_exit(), 0);
  expect_restored();
}

TEST_F(PadcalcSession, WorkingScreenInItsColours) {
  reach_working_screen();
  PtySession& s = *session_;
  struct Region {
    int column, row, fg, bg;
  };
  // Input panel, message panel, output area, the two status lines, the prompt line.
  for (const Region& r : {Region{1, 1, 15, 4}, Region{41, 5, 15, 4}, Region{42, 1, 15, 1},
                          Region{80, 5, 15, 1}, Region{1, 6, 14, 1}, Region{80, 22, 14, 1},
                          Region{1, 23, 0, 7}, Region{80, 24, 0, 7}, Region{1, 25, 14, 4}}) {
    const TerminalCell cell = s.cell(r.column, r.row);
    EXPECT_EQ(cell.bg, ansi_colour(r.bg)) << "at " << r.column << "," << r.row;
    if (cell.text != " ") {
      EXPECT_EQ(cell.fg, ansi_colour(r.fg)) << "at " << r.column << "," << r.row;
    }
  }
  int wires = 0;
  for (int row = 6; row <= 22; ++row) {
    if (const int column = half_block_column(row)) {
      ++wires;
      const TerminalCell wire = s.cell(column, row);
      EXPECT_EQ(wire.bg, ansi_colour(1));
      EXPECT_NE(wire.fg, ansi_colour(1));
    }
  }
  EXPECT_GT(wires, 0) << s.screen_text();
  EXPECT_EQ(s.row_text(4).substr(30, 9), "   20.000");
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_TRUE(s.cursor_visible());
}

TEST_F(PadcalcSession, CursorAndFunctionKeysDoNothingInTheMainLoop) {
  reach_working_screen();
  PtySession& s = *session_;
  const std::string before = s.screen_text();
  // Up (A), Right (C), Down (B) in both modes, F1, F5, F10, Delete, Home, End, Page keys, Insert,
  // Ctrl+Up: each would otherwise hold a command key such as A, B, C, D, 1, 2, 3, 0 or 5.
  s.send(
      "\x1b[A\x1b[C\x1bOB\x1bOP\x1b[15~\x1b[21~\x1b[3~\x1b[1~\x1b[4~\x1b[5~\x1b[6~\x1b[2~"
      "\x1b[1;5A");
  s.settle(150ms);
  EXPECT_EQ(s.screen_text(), before);
  s.send("9");  // a real key still works: 0.03 dB less
  EXPECT_TRUE(s.wait_until([&] { return s.row_text(4).find("19.970") != std::string::npos; }))
      << s.screen_text();
}

TEST_F(PadcalcSession, BreakKeyEndsWith255AndRestores) {
  reach_working_screen();
  session_->send("\x03");
  EXPECT_EQ(session_->wait_exit(), 255);
  expect_restored();
}

TEST_F(PadcalcSession, QuitFromTheMainLoopEndsWithZero) {
  reach_working_screen();
  session_->send("Q");
  EXPECT_EQ(session_->wait_exit(), 0);
  expect_restored();
}

TEST_F(PadcalcSession, TerminateWhileTypingAValue) {
  reach_working_screen();
  session_->send("1");
  session_->send("12");
  ASSERT_TRUE(session_->wait_until([&] { return session_->row_text(25).ends_with("12"); }));
  session_->send_signal(SIGTERM);
  EXPECT_EQ(session_->wait_exit(), 128 + SIGTERM);
  expect_restored();
}

// At 40x10 the request to enlarge the terminal is there to read whole, and the introduction
// page takes its place the moment the terminal is large enough.
TEST(PadcalcSmallTerminal, RequestReadsWholeUntilTheTerminalIsLargeEnough) {
  PtySession::Options options;
  options.rows = 10;
  options.columns = 40;
  PtySession s(PADCALC, options);
  ASSERT_TRUE(s.wait_for_text("25 rows high.")) << s.screen_text();
  EXPECT_EQ(s.row_text(1), "Please make the terminal at least 80");
  EXPECT_EQ(s.row_text(2), "columns wide and 25 rows high.");
  EXPECT_EQ(s.row_text(3), "");
  s.resize(25, 79);  // one column short: still the request
  ASSERT_TRUE(s.wait_until([&] {
    return s.row_text(1) == "Please make the terminal at least 80 columns wide and 25 rows high.";
  })) << s.screen_text();
  s.resize(25, 80);
  ASSERT_TRUE(s.wait_for_text(kIntroductionPrompt)) << s.screen_text();
  EXPECT_EQ(s.screen_text().find("Please make"), std::string::npos);
  s.send("q");
  EXPECT_EQ(s.wait_exit(), 0);
}

// Most terminals open one row short of the screen. What is typed while the request to enlarge
// the terminal shows is thrown away, at the introduction page and in the main loop alike: once
// the terminal is large enough, the screen is exactly as it was.
TEST(PadcalcSmallTerminal, KeysTypedWhileTheRequestShowsDoNothing) {
  PtySession::Options options;
  options.rows = 24;
  PtySession s(PADCALC, options);
  ASSERT_TRUE(s.wait_for_text("25 rows high.")) << s.screen_text();
  s.send("E50\r600\r20\r");
  s.settle();
  s.resize(25, 80);
  ASSERT_TRUE(s.wait_for_text(kIntroductionPrompt)) << s.screen_text();
  s.settle();
  EXPECT_EQ(s.screen_text().find(kHelpLine1), std::string::npos) << s.screen_text();
  EXPECT_EQ(s.cursor_row(), 25);

  s.send("E50\r600\r20\r");
  ASSERT_TRUE(s.wait_for_text(kHelpLine1)) << s.screen_text();
  s.settle();
  const std::string before = s.screen_text();
  s.resize(24, 80);
  ASSERT_TRUE(s.wait_for_text("25 rows high.")) << s.screen_text();
  s.send("0091S75\rGq");  // attenuation, resistor, source, minimum loss, quit
  s.settle();
  s.resize(25, 80);
  EXPECT_TRUE(s.wait_until([&] { return s.screen_text() == before; })) << s.screen_text();
  EXPECT_EQ(s.row_text(4).substr(30, 9), "   20.000");
  s.send("0");  // in view, keys act again
  EXPECT_TRUE(s.wait_until([&] { return s.row_text(4).find("20.030") != std::string::npos; }))
      << s.screen_text();
  s.send("q");
  EXPECT_EQ(s.wait_exit(), 0);
}

// Headless: the final screen as text on standard output.

TEST(PadcalcHeadless, ScriptedCalculationPrintsTheScreen) {
  const PipedRun run = run_piped(PADCALC, "E50 600 20\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 25u) << run.out;
  EXPECT_EQ(lines[3].substr(30), "   20.000");
  EXPECT_NE(lines[22].find(kHelpLine1), std::string::npos);
  for (const std::string& line : lines)
    EXPECT_TRUE(line.empty() || line.back() != ' ') << '"' << line << '"';
  EXPECT_NE(run.out.find(kHalfBlock), std::string::npos);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  // Carriage return and line feed together are one Enter, as is a line feed alone.
  EXPECT_EQ(run_piped(PADCALC, "E50\r\n600\r\n20\r\n").out, run.out);
}

TEST(PadcalcHeadless, StatusAndScreenOfEachEnding) {
  struct Case {
    const char* input;
    int status;
    const char* last_text;  // expected somewhere in the output, or "" for a blank screen
  };
  const Case cases[] = {
      {"", 0, kIntroductionPrompt},  // input ends at the first key wait
      {"Q", 0, ""},                  // the quit clears the screen
      {"E50 600 20\nq", 0, ""},      // lower case works too
      // The break keeps the screen (its "^C" and line end go to the one-line prompt window,
      // which the line end blanks).
      {"E50 600 20\n\x03", 255, kHelpLine1},
      {"E50\x03", 255, "S. Source resistance"},  // also in the middle of a line
  };
  for (const Case& c : cases) {
    const PipedRun run = run_piped(PADCALC, c.input);
    EXPECT_EQ(run.status, c.status) << "input \"" << c.input << "\"";
    EXPECT_EQ(lines_of(run.out).size(), 25u) << "input \"" << c.input << "\"";
    if (*c.last_text == '\0') {
      EXPECT_EQ(run.out, std::string(25, '\n')) << "input \"" << c.input << "\"";
    } else {
      EXPECT_NE(run.out.find(c.last_text), std::string::npos) << run.out;
    }
  }
}

}  // namespace
}  // namespace padcalc::testing
