#pragma once
// Runs a program in a pseudo-terminal of a given size and shows what it draws through a real
// terminal emulator (libvterm), so tests can type keys, send signals, resize the terminal and
// read back the characters, colours and cursor the user would see, and the exit status.
//
// Every wait has a timeout and returns as soon as its condition holds; nothing sleeps blindly.

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace padcalc::testing {

using namespace std::chrono_literals;

/// Colour index of the terminal's own default colour.
inline constexpr int kDefaultColour = -1;

/// One cell of the emulated screen.
struct TerminalCell {
  std::string text;         // UTF-8, a blank for an empty cell
  int fg = kDefaultColour;  // palette index 0-255, or kDefaultColour
  int bg = kDefaultColour;
  bool bold = false;
  bool reverse = false;
};

class PtySession {
 public:
  struct Options {
    int rows = 25;
    int columns = 80;
    std::string term = "xterm-256color";
    /// What the "shell" showed before the program started (on the primary screen, row 1).
    std::string shell_text = "shell$ padcalc";
    /// Extra arguments after the program name.
    std::vector<std::string> arguments;
    /// False: the emulated terminal has no alternate screen (as some terminals have none), so
    /// everything is drawn on the shell's screen and the last frame stays in view after the end.
    bool alternate_screen = true;
    /// True: the program runs as a job of a small job-control shell, in a process group of its
    /// own in the terminal's foreground, so that it can be stopped (Ctrl-Z, SIGTSTP) and
    /// continued. Without one, the system drops a stop by SIGTSTP: no shell could continue it.
    bool job_control = false;
  };

  /// What the job-control shell writes when its job has stopped.
  static constexpr std::string_view kStoppedNotice = "[1]+  Stopped";

  static constexpr std::chrono::milliseconds kTimeout = 5s;

  /// Starts `executable` with the pseudo-terminal as its standard input, output and error and as
  /// its controlling terminal; TERM and a UTF-8 locale are set.
  explicit PtySession(const std::string& executable) : PtySession(executable, Options{}) {}
  PtySession(const std::string& executable, const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Input to the program.
  void send(std::string_view bytes);
  void send_signal(int signal);
  /// With job_control: continues the stopped program in the foreground, as the shell's `fg`.
  void continue_job();
  /// Resizes the terminal (the program gets SIGWINCH) and the emulator.
  void resize(int rows, int columns);

  // Waiting. Each returns false (or nothing) when the timeout passes first.
  bool wait_until(const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = kTimeout);
  /// Waits until `text` appears somewhere on the emulated screen.
  bool wait_for_text(std::string_view text, std::chrono::milliseconds timeout = kTimeout);
  /// Waits until the program has ended; its exit status, or 128 + signal when a signal
  /// killed it.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = kTimeout);
  /// With job_control: waits until the program has stopped and the shell has the terminal
  /// again; false when it did not stop in time (or ended instead).
  bool wait_stopped(std::chrono::milliseconds timeout = kTimeout);
  /// Reads whatever the program has written within `quiet` of silence (for checks that
  /// something did NOT happen: wait for quiet, then look).
  void settle(std::chrono::milliseconds quiet = 100ms);

  // The emulated terminal. Rows and columns count from 1.
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  /// Row `row` as UTF-8 with its trailing blanks removed.
  std::string row_text(int row) const;
  /// All rows, each ended by a line feed.
  std::string screen_text() const;
  TerminalCell cell(int column, int row) const;
  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const { return cursor_visible_; }
  bool alternate_screen() const { return alternate_screen_; }

  /// Every byte the program has written so far.
  const std::string& output() const { return output_; }
  /// The pseudo-terminal's modes before the program started, and now.
  const termios& modes_at_start() const { return modes_at_start_; }
  termios modes_now() const;
  bool killed_by_signal() const { return killed_by_signal_; }
  /// What the ended program used (peak resident memory in ru_maxrss, kilobytes); zero until
  /// wait_exit() has seen the end.
  const rusage& resource_usage() const { return usage_; }

 private:
  /// Reads what is there, waiting at most `wait`; false once the program's side is closed.
  bool pump(std::chrono::milliseconds wait);
  bool reap(bool block);

  static int on_termprop(int property, void* value, void* self);
  static void on_output(const char* bytes, std::size_t length, void* self);

  int master_ = -1;
  pid_t child_ = -1;  // the program, or with job_control the shell that runs it
  pid_t job_ = -1;    // the program, with job_control
  std::optional<int> status_;
  bool killed_by_signal_ = false;
  rusage usage_{};
  bool closed_ = false;
  int rows_;
  int columns_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  std::string output_;
  termios modes_at_start_{};
};

/// Result of running a program with piped standard input and output.
struct PipedRun {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal
};

/// Runs `executable` with `input` on its standard input (then end of input) and collects its
/// standard output and error. Gives up (killing the program) after `timeout`.
PipedRun run_piped(const std::string& executable, std::string_view input,
                   std::chrono::milliseconds timeout = PtySession::kTimeout);
/// The same with `arguments` after the program name.
PipedRun run_piped(const std::string& executable, const std::vector<std::string>& arguments,
                   std::string_view input,
                   std::chrono::milliseconds timeout = PtySession::kTimeout);

/// `text` split at its line feeds (a last line feed ends the last line).
std::vector<std::string> lines_of(const std::string& text);

}  // namespace padcalc::testing
