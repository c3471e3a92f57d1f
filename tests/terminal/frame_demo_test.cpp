// The terminal device end to end: frame_demo runs in a pseudo-terminal and a terminal emulator
// shows what it drew, what each key delivered and how the terminal was left.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "pty_harness.hpp"
#include "terminal/cp437.hpp"
#include "terminal_colours.hpp"

namespace padcalc::testing {
namespace {

constexpr const char* kSizeRequest =
    "Please make the terminal at least 80 columns wide and 25 rows high.";

std::string utf8_of(int code) {
  std::string text;
  append_utf8(text, cp437_to_unicode(static_cast<std::uint8_t>(code)));
  return text;
}

class FrameDemo : public ::testing::Test {
 protected:
  void start(const PtySession::Options& options = {}) {
    session_.emplace(FRAME_DEMO, options);
    ASSERT_TRUE(session_->wait_for_text("keys:")) << session_->screen_text();
    session_->settle();  // the frame may arrive in pieces: let the rest of it in
  }
  /// Waits until the key list on row 20 reads `keys`.
  void expect_keys(const std::string& keys) {
    EXPECT_TRUE(session_->wait_until([&] { return session_->row_text(20) == "keys:" + keys; }))
        << "row 20: \"" << session_->row_text(20) << "\"";
  }
  /// After the program ended: the shell's screen, modes and cursor are back.
  void expect_restored() {
    EXPECT_FALSE(session_->alternate_screen());
    EXPECT_TRUE(session_->cursor_visible());
    EXPECT_EQ(session_->row_text(1), "shell$ padcalc");
    const termios before = session_->modes_at_start();
    const termios after = session_->modes_now();
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
    EXPECT_EQ(after.c_cc[VTIME], before.c_cc[VTIME]);
    // Normal attributes again: the last thing written leaves no colour switched on.
    const TerminalCell blank = session_->cell(40, 3);
    EXPECT_EQ(blank.bg, kDefaultColour);
  }

  std::optional<PtySession> session_;
};

TEST_F(FrameDemo, DrawsEveryColourAndGlyphOnTheAlternateScreen) {
  start();
  PtySession& s = *session_;
  EXPECT_TRUE(s.alternate_screen());
  const TerminalCell title = s.cell(1, 1);
  EXPECT_EQ(title.text, "f");
  EXPECT_EQ(title.fg, ansi_colour(15));
  EXPECT_EQ(title.bg, ansi_colour(4));
  EXPECT_EQ(s.cell(80, 1).bg, ansi_colour(4));
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      const TerminalCell cell = s.cell(1 + fg * 3, 2 + bg);
      EXPECT_EQ(cell.text, "#");
      EXPECT_EQ(cell.fg, ansi_colour(fg)) << "text colour " << fg << " on " << bg;
      EXPECT_EQ(cell.bg, ansi_colour(bg)) << "text colour " << fg << " on " << bg;
      EXPECT_FALSE(cell.bold);
    }
  }
  const TerminalCell half_block = s.cell(10, 10);
  EXPECT_EQ(half_block.text, "\u258C");
  EXPECT_EQ(half_block.fg, ansi_colour(14));
  EXPECT_EQ(half_block.bg, ansi_colour(1));
  for (int code = 1; code < 256; ++code)
    EXPECT_EQ(s.cell(1 + code % 64, 12 + code / 64).text, utf8_of(code)) << "byte " << code;
  EXPECT_EQ(s.cursor_row(), 20);
  EXPECT_EQ(s.cursor_column(), 6);
  EXPECT_TRUE(s.cursor_visible());
}

TEST_F(FrameDemo, BrightTextIsBoldOnAnEightColourTerminal) {
  PtySession::Options options;
  options.term = "xterm";
  start(options);
  for (int fg = 0; fg < 16; ++fg) {
    const TerminalCell cell = session_->cell(1 + fg * 3, 2 + 4);
    EXPECT_EQ(cell.fg, ansi_colour(fg & 7)) << "text colour " << fg;
    EXPECT_EQ(cell.bold, fg >= 8) << "text colour " << fg;
    EXPECT_EQ(cell.bg, ansi_colour(4));
  }
}

TEST_F(FrameDemo, MonochromeTerminalShowsBackgroundsReversedAndBrightTextBold) {
  PtySession::Options options;
  options.term = "vt100";
  start(options);
  for (int bg : {0, 1, 4, 7}) {
    for (int fg : {0, 7, 8, 14, 15}) {
      const TerminalCell cell = session_->cell(1 + fg * 3, 2 + bg);
      EXPECT_EQ(cell.reverse, bg != 0) << "text colour " << fg << " on " << bg;
      EXPECT_EQ(cell.bold, fg >= 8) << "text colour " << fg << " on " << bg;
      EXPECT_EQ(cell.fg, kDefaultColour);
    }
  }
  session_->send("q");
  EXPECT_EQ(session_->wait_exit(), 0);
}

TEST_F(FrameDemo, SequenceKeysDeliverNothingAndOtherKeysTheirCodes) {
  start();
  // Cursor keys, F1, F5, Ctrl+Right, Delete, Page Up, Home, Alt+x, then z.
  session_->send("\x1b[A\x1b[D\x1bOP\x1b[15~\x1b[1;5C\x1b[3~\x1b[5~\x1b[H\x1bxz");
  expect_keys(" 122");
  session_->send("\x1b");  // a lone Escape
  expect_keys(" 122 27");
  session_->send("\r\x7f\xc3\xa9");  // Enter, Backspace, e acute
  expect_keys(" 122 27 13 8 130");
}

TEST_F(FrameDemo, OnlyChangedCellsAreSent) {
  start();
  session_->settle();
  const std::size_t before = session_->output().size();
  session_->send("5");
  expect_keys(" 53");
  session_->settle();
  // Two characters and a cursor move, not a frame.
  EXPECT_LT(session_->output().size() - before, 40u);
}

struct WayOut {
  const char* name;
  const char* keys;  // typed, or
  int signal;        // sent from outside
  int status;
};

class FrameDemoWayOut : public FrameDemo, public ::testing::WithParamInterface<WayOut> {};

TEST_P(FrameDemoWayOut, RestoresTheTerminal) {
  start();
  const WayOut& way = GetParam();
  if (way.signal != 0)
    session_->send_signal(way.signal);
  else
    session_->send(way.keys);
  EXPECT_EQ(session_->wait_exit(), way.status);
  EXPECT_FALSE(session_->killed_by_signal());
  expect_restored();
}

INSTANTIATE_TEST_SUITE_P(Ways, FrameDemoWayOut,
                         ::testing::Values(WayOut{"quit", "q", 0, 0},
                                           WayOut{"ctrl_c", "\x03", 0, 255},
                                           WayOut{"sigint", "", SIGINT, 255},
                                           WayOut{"sigterm", "", SIGTERM, 128 + SIGTERM},
                                           WayOut{"sighup", "", SIGHUP, 128 + SIGHUP},
                                           WayOut{"sigquit", "", SIGQUIT, 128 + SIGQUIT},
                                           WayOut{"failure", "x", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameDemo, BreakShowsCaretCBeforeTheRestore) {
  start();
  session_->send("ab\x03");
  EXPECT_EQ(session_->wait_exit(), 255);
  const std::string& out = session_->output();
  const std::size_t caret = out.find("^C");
  ASSERT_NE(caret, std::string::npos);
  EXPECT_LT(caret, out.rfind("\x1b[?1049l"));  // drawn on the program's screen
}

TEST_F(FrameDemo, ErrorOutputWaitsUntilTheTerminalIsRestored) {
  start();
  session_->send("e");
  expect_keys(" 101");
  session_->settle();
  EXPECT_EQ(session_->output().find("message written"), std::string::npos);
  session_->send("x");
  EXPECT_EQ(session_->wait_exit(), 1);
  expect_restored();
  EXPECT_EQ(session_->row_text(2), "frame demo: message written while the screen is up");
  EXPECT_EQ(session_->row_text(3), "padcalc: frame demo failed on purpose");
}

TEST_F(FrameDemo, SmallTerminalShowsARequestUntilItIsLargeEnough) {
  PtySession::Options options;
  options.rows = 20;
  options.columns = 70;
  session_.emplace(FRAME_DEMO, options);
  PtySession& s = *session_;
  ASSERT_TRUE(s.wait_for_text(kSizeRequest)) << s.screen_text();
  EXPECT_EQ(s.screen_text(), std::string(kSizeRequest) + "\n" + std::string(19, '\n'));
  s.send("a");  // typed unseen, while the request is shown: thrown away
  s.settle();
  s.resize(30, 100);
  ASSERT_TRUE(s.wait_for_text("frame demo")) << s.screen_text();
  s.send("b");  // with the frame in view, keys count again
  expect_keys(" 98");
  // The cursor is placed last: once it stands behind the key list the whole frame is in.
  ASSERT_TRUE(s.wait_until([&] { return s.cursor_row() == 20 && s.cursor_column() == 9; }))
      << s.cursor_row() << "," << s.cursor_column();
  // The frame at the top left, the rest of the larger terminal blank in its own colours.
  EXPECT_EQ(s.cell(10, 10).text, "\u258C");
  for (const auto& [column, row] : {std::pair{81, 1}, {100, 12}, {1, 26}, {100, 30}}) {
    const TerminalCell outside = s.cell(column, row);
    EXPECT_EQ(outside.text, " ");
    EXPECT_EQ(outside.bg, kDefaultColour) << column << "," << row;
  }
  EXPECT_EQ(s.cursor_row(), 20);
  EXPECT_EQ(s.cursor_column(), 9);
}

// The break key is the way out even while the screen cannot be seen.
TEST_F(FrameDemo, BreakKeyEndsTheRunWhileTheRequestIsShown) {
  PtySession::Options options;
  options.rows = 24;
  session_.emplace(FRAME_DEMO, options);
  PtySession& s = *session_;
  ASSERT_TRUE(s.wait_for_text(kSizeRequest)) << s.screen_text();
  s.send("a\x03");
  EXPECT_EQ(s.wait_exit(), 255);
  expect_restored();
}

// A terminal narrower than the request: it is wrapped at blanks, not cut at the right edge,
// also after the terminal has been made narrower still.
TEST_F(FrameDemo, RequestIsWrappedToANarrowTerminal) {
  PtySession::Options options;
  options.rows = 30;
  options.columns = 30;
  session_.emplace(FRAME_DEMO, options);
  PtySession& s = *session_;
  ASSERT_TRUE(s.wait_for_text("rows high.")) << s.screen_text();
  EXPECT_EQ(s.screen_text(),
            "Please make the terminal at\n"
            "least 80 columns wide and 25\n"
            "rows high.\n" +
                std::string(27, '\n'));
  s.resize(30, 12);
  ASSERT_TRUE(s.wait_until([&] { return s.row_text(6) == "high."; })) << s.screen_text();
  EXPECT_EQ(s.screen_text(),
            "Please make\nthe terminal\nat least 80\ncolumns wide\nand 25 rows\nhigh.\n" +
                std::string(24, '\n'));
}

TEST_F(FrameDemo, ResizeRepaintsAtOnceAndKeepsTheKeysGoing) {
  start();
  PtySession& s = *session_;
  s.send("a");
  expect_keys(" 97");
  s.resize(24, 80);  // one row short
  ASSERT_TRUE(s.wait_for_text(kSizeRequest));
  s.send("cd");  // unseen: thrown away
  s.settle();
  s.resize(25, 80);
  ASSERT_TRUE(s.wait_until([&] {
    return s.row_text(1) == "frame demo" && s.row_text(20) == "keys: 97" && s.cursor_row() == 20 &&
           s.cursor_column() == 9;
  })) << s.screen_text();
  EXPECT_EQ(s.cell(10, 10).text, "\u258C");
  EXPECT_EQ(s.cell(1, 1).bg, ansi_colour(4));
  EXPECT_EQ(s.cursor_row(), 20);
  EXPECT_EQ(s.cursor_column(), 9);
  s.send("b");
  expect_keys(" 97 98");
}

TEST(FrameDemoStart, UnknownTerminalTypeGivesOneLineAndStatusOne) {
  PtySession::Options options;
  options.term = "no-such-terminal";
  PtySession session(FRAME_DEMO, options);
  EXPECT_EQ(session.wait_exit(), 1);
  EXPECT_FALSE(session.killed_by_signal());
  EXPECT_EQ(session.screen_text(),
            "shell$ padcalc\n"
            "padcalc: no usable description of terminal type \"no-such-terminal\"\n" +
                std::string(23, '\n'));
}

}  // namespace
}  // namespace padcalc::testing
