// A crash while the screen is up: frame_demo, started with a signal number, crashes with that
// signal on key c. The crash must still end the program by that signal, and the terminal must be
// back as the shell had it: cooked modes with echo, the shell's screen, the cursor shown, normal
// attributes, and the error output held during the session written below.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "pty_harness.hpp"

namespace padcalc::testing {
namespace {

constexpr const char* kHeldMessage = "frame demo: message written while the screen is up";

struct Crash {
  const char* name;
  int signal;
};

class CrashRestore : public ::testing::TestWithParam<Crash> {
 protected:
  void start(PtySession::Options options) {
    options.arguments = {std::to_string(GetParam().signal)};
    session_.emplace(FRAME_DEMO, options);
  }
  void crash() {
    PtySession& s = *session_;
    // The program has the terminal: raw, no echo.
    ASSERT_EQ(s.modes_now().c_lflag & (ICANON | ECHO), 0u);
    s.send("e");  // a message for standard error, held while the screen is up
    s.send("c");
    EXPECT_EQ(s.wait_exit(), 128 + GetParam().signal);
    EXPECT_TRUE(s.killed_by_signal());
  }
  void expect_restored() {
    PtySession& s = *session_;
    EXPECT_FALSE(s.alternate_screen());
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.row_text(1), "shell$ padcalc");
    const termios before = s.modes_at_start();
    const termios after = s.modes_now();
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), ICANON | ECHO);
    // The held message comes after the restore, in the terminal's own colours.
    EXPECT_EQ(s.row_text(2), kHeldMessage);
    const TerminalCell letter = s.cell(1, 2);
    EXPECT_EQ(letter.fg, kDefaultColour);
    EXPECT_EQ(letter.bg, kDefaultColour);
    EXPECT_FALSE(letter.bold);
    EXPECT_FALSE(letter.reverse);
  }

  std::optional<PtySession> session_;
};

TEST_P(CrashRestore, WhileTheFrameIsShown) {
  start({});
  ASSERT_TRUE(session_->wait_for_text("keys:")) << session_->screen_text();
  ASSERT_TRUE(session_->alternate_screen());
  crash();
  expect_restored();
}

// The size request hides the cursor: the crash must show it again.
// Keys are thrown away while the request shows, so there the crash comes as the signal itself,
// sent from outside.
TEST_P(CrashRestore, WhileTheCursorIsHidden) {
  start({});
  PtySession& s = *session_;
  ASSERT_TRUE(s.wait_for_text("keys:")) << s.screen_text();
  s.send("e");  // a message for standard error, held while the screen is up
  ASSERT_TRUE(s.wait_for_text("keys: 101")) << s.screen_text();
  s.resize(20, 80);
  ASSERT_TRUE(s.wait_for_text("Please make the terminal")) << s.screen_text();
  ASSERT_TRUE(s.wait_until([&] { return !s.cursor_visible(); }));
  s.send_signal(GetParam().signal);
  EXPECT_EQ(s.wait_exit(), 128 + GetParam().signal);
  EXPECT_TRUE(s.killed_by_signal());
  expect_restored();
}

// A terminal without an alternate screen whose attribute reset asks for a delay: the delay is a
// pause for the terminal, not text to print.
TEST_P(CrashRestore, OnATerminalThatAsksForDelays) {
  PtySession::Options options;
  options.term = "vt100";
  start(options);
  ASSERT_TRUE(session_->wait_for_text("keys:")) << session_->screen_text();
  const std::size_t before = session_->output().size();
  crash();
  const std::string after = session_->output().substr(before);
  EXPECT_NE(after.find("\x1b[m"), std::string::npos);
  EXPECT_EQ(after.find("$<"), std::string::npos);
  const termios modes = session_->modes_now();
  EXPECT_EQ(modes.c_lflag, session_->modes_at_start().c_lflag);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashRestore,
                         ::testing::Values(Crash{"segv", SIGSEGV}, Crash{"bus", SIGBUS},
                                           Crash{"fpe", SIGFPE}, Crash{"ill", SIGILL},
                                           Crash{"abort", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace padcalc::testing
