// Job control of the whole program on a terminal. Ctrl-Z, or a SIGTSTP from outside, gives the
// terminal back as the shell had it and stops padcalc; `fg` brings back the whole screen as it
// was, a value half typed included, and the keys go on. A stop padcalc cannot see coming
// (SIGSTOP) is repainted over once it goes on.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "pty_harness.hpp"

namespace padcalc::testing {
namespace {

constexpr const char* kIntroductionLine = "E(nter data now)  or  Q(uit program)";
constexpr const char* kFirstHelpLine = "Hit keys 1,2,3 to change R1,R2,R3.";
constexpr const char* kSuspendKey = "\x1a";  // Ctrl-Z

/// Every cell's character and colours, and the cursor: what the user sees, as one text.
std::string picture(const PtySession& s) {
  std::string text;
  for (int row = 1; row <= s.rows(); ++row) {
    for (int column = 1; column <= s.columns(); ++column) {
      const TerminalCell cell = s.cell(column, row);
      text += cell.text + "/" + std::to_string(cell.fg) + "/" + std::to_string(cell.bg) + " ";
    }
    text += '\n';
  }
  return text + "cursor " + std::to_string(s.cursor_column()) + "," +
         std::to_string(s.cursor_row());
}

class JobControl : public ::testing::Test {
 protected:
  /// padcalc as a job of a job-control shell, at its first command key wait.
  void start(bool job_control = true) {
    PtySession::Options options;
    options.job_control = job_control;
    session_.emplace(PADCALC, options);
    PtySession& s = *session_;
    ASSERT_TRUE(s.wait_for_text(kIntroductionLine)) << s.screen_text();
    s.send("E50\r600\r20\r");
    ASSERT_TRUE(s.wait_for_text(kFirstHelpLine)) << s.screen_text();
    s.settle();
  }
  /// The program has stopped, and the terminal is the shell's again: its modes, its screen and
  /// the cursor, with the shell's notice below what it showed before.
  void expect_stopped_with_the_terminal_given_back() {
    PtySession& s = *session_;
    ASSERT_TRUE(s.wait_stopped()) << s.screen_text();
    EXPECT_FALSE(s.alternate_screen());
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.row_text(1), "shell$ padcalc");
    EXPECT_NE(s.screen_text().find(PtySession::kStoppedNotice), std::string::npos)
        << s.screen_text();
    const termios before = s.modes_at_start();
    const termios now = s.modes_now();
    EXPECT_EQ(now.c_iflag, before.c_iflag);
    EXPECT_EQ(now.c_oflag, before.c_oflag);
    EXPECT_EQ(now.c_lflag, before.c_lflag);
    EXPECT_EQ(now.c_cflag, before.c_cflag);
  }
  /// After `fg`: the program's screen again, exactly `shown`, and the keyboard raw.
  void expect_continued_showing(const std::string& shown) {
    PtySession& s = *session_;
    s.continue_job();
    EXPECT_TRUE(s.wait_until([&] { return s.alternate_screen() && picture(s) == shown; }))
        << s.screen_text();
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.modes_now().c_lflag & (ICANON | ECHO | ISIG), 0u);
  }
  bool wait_for_attenuation(const std::string& db) {
    PtySession& s = *session_;
    return s.wait_until([&] { return s.row_text(4).find(db) != std::string::npos; });
  }

  std::optional<PtySession> session_;
};

TEST_F(JobControl, CtrlZInTheMiddleOfAValueAndFgBringsItAllBack) {
  start();
  PtySession& s = *session_;
  s.send("1");
  s.send("12");
  ASSERT_TRUE(s.wait_until([&] { return s.row_text(25).ends_with("12"); })) << s.screen_text();
  s.settle();
  const std::string shown = picture(s);

  s.send(kSuspendKey);
  expect_stopped_with_the_terminal_given_back();
  expect_continued_showing(shown);

  s.send(".5\r");  // the value goes on where it stood: R1 is 12.5 ohms
  EXPECT_TRUE(s.wait_until([&] { return s.row_text(9).find("12.50") != std::string::npos; }))
      << s.screen_text();
}

TEST_F(JobControl, SigtstpFromOutsideStopsAgainAndAgain) {
  start();
  PtySession& s = *session_;
  for (const char* db : {"19.970", "19.940"}) {
    const std::string shown = picture(s);
    s.send_signal(SIGTSTP);
    expect_stopped_with_the_terminal_given_back();
    expect_continued_showing(shown);
    s.send("9");
    ASSERT_TRUE(wait_for_attenuation(db)) << s.screen_text();
    s.settle();
  }
  s.send("Q");
  EXPECT_EQ(s.wait_exit(), 0);
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_EQ(s.modes_now().c_lflag, s.modes_at_start().c_lflag);
}

// SIGSTOP cannot be caught: the shell writes its notice over the program's screen, which the
// program paints over as soon as it goes on. The break key still ends it.
TEST_F(JobControl, ContinuedAfterAStopItCouldNotSeeComing) {
  start();
  PtySession& s = *session_;
  const std::string shown = picture(s);
  s.send_signal(SIGSTOP);
  ASSERT_TRUE(s.wait_stopped());
  ASSERT_NE(s.screen_text().find(PtySession::kStoppedNotice), std::string::npos);
  expect_continued_showing(shown);
  s.send("\x03");
  EXPECT_EQ(s.wait_exit(), 255);
}

// The request to enlarge the terminal hides the cursor: stopped, the shell has it shown again.
// The terminal is made large enough while the program is stopped, with no SIGWINCH for it:
// continued, it finds the new size itself and shows the introduction page.
TEST_F(JobControl, StoppedWhileTooSmallAndContinuedAfterTheTerminalGrew) {
  PtySession::Options options;
  options.job_control = true;
  options.rows = 10;
  options.columns = 40;
  session_.emplace(PADCALC, options);
  PtySession& s = *session_;
  ASSERT_TRUE(s.wait_for_text("rows high.")) << s.screen_text();
  ASSERT_FALSE(s.cursor_visible());
  s.send(kSuspendKey);
  ASSERT_TRUE(s.wait_stopped());
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.cursor_visible());
  s.resize(25, 80);
  s.continue_job();
  EXPECT_TRUE(s.wait_for_text(kIntroductionLine)) << s.screen_text();
  EXPECT_TRUE(s.alternate_screen());
  s.send("q");
  EXPECT_EQ(s.wait_exit(), 0);
}

// Without a job-control shell nothing could continue a stopped padcalc, so the system drops
// the stop: the program takes the terminal straight back and goes on.
TEST_F(JobControl, WithoutAJobControlShellCtrlZChangesNothing) {
  start(false);
  PtySession& s = *session_;
  const std::string shown = picture(s);
  s.send(kSuspendKey);
  EXPECT_TRUE(s.wait_until([&] { return s.alternate_screen() && picture(s) == shown; }))
      << s.screen_text();
  s.send("0");
  EXPECT_TRUE(wait_for_attenuation("20.030")) << s.screen_text();
}

}  // namespace
}  // namespace padcalc::testing
