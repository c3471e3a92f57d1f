/*
 * Runs a program under test either on a pseudo-terminal, whose output feeds a libvterm emulator so
 * tests can read cells, colours, cursor, screen mode and terminal modes, or through three plain
 * pipes. The PtySession constructor builds the emulator, writes the shell's line, opens the pty
 * and forks the program, optionally under a small job-control shell, then makes the master side
 * non-blocking. pump is the one reader of the master: send, wait_until, wait_for_text, settle,
 * wait_exit and wait_stopped all call it, so output_ and the emulator screen grow only through it.
 * reap records the exit status once in status_, and the destructor kills the process only while
 * that status is still unknown. run_piped is independent of the session and does its own polling.
 */
#include "pty_harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

// The process environment, walked by child_environment to copy the caller's variables.
extern char** environ;

namespace padcalc::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Remaining time rounded up to whole milliseconds and clamped at zero, so poll never gets a
// negative timeout, which would mean waiting forever; 0.3 ms left gives 1 ms, a passed deadline
// gives 0.
std::chrono::milliseconds left_until(Clock::time_point deadline) {
  return std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}

// Encodes one code point as UTF-8; the half block U+258C is below 0x10000 and takes the three-byte
// branch: E2 96 8C.
void append_utf8(std::string& text, std::uint32_t c) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Palette index of a cell colour, or kDefaultColour when the cell uses the terminal's default for
// that side.
int colour_index(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
    return kDefaultColour;
  if (VTERM_COLOR_IS_INDEXED(&colour))
    return colour.indexed.idx;
  return -2;  // a direct RGB colour: never sent by the programs under test
}

// The child's environment: the caller's, with the terminal type and a UTF-8 locale of the test's
// choosing and no size overrides. In a sanitizer build the leak checker learns of the terminal
// library's known leak.
std::vector<std::string> child_environment(const std::string& term) {
  // Built as strings, which exec_child later points into.
  std::vector<std::string> env;
  // The caller's own leak options, if any, are put in front of these, joined with a colon.
  std::string leak_options = std::string("print_suppressions=0:suppressions=") + LSAN_SUPPRESSIONS;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view item(*entry);
    if (item.starts_with("LSAN_OPTIONS=")) {
      // 13 is the length of "LSAN_OPTIONS=".
      leak_options = std::string(item.substr(13)) + ":" + leak_options;
      continue;
    }
    // Every LC_ variable is dropped and LC_ALL set instead; with LINES and COLUMNS gone the
    // program can only learn its size from the pty.
    const bool replaced = item.starts_with("TERM=") || item.starts_with("LC_") ||
                          item.starts_with("LANG=") || item.starts_with("LINES=") ||
                          item.starts_with("COLUMNS=");
    if (!replaced)
      env.emplace_back(item);
  }
  env.push_back("TERM=" + term);
  env.push_back("LC_ALL=C.UTF-8");
  env.push_back("LSAN_OPTIONS=" + leak_options);
  return env;
}

// argv[0] is the executable path; both arrays end in a null pointer as execve requires. _exit, not
// exit, keeps the forked copy from running the parent's exit handlers.
[[noreturn]] void exec_child(const std::string& executable, const std::vector<std::string>& args,
                             const std::vector<std::string>& env) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& item : env)
    envp.push_back(const_cast<char*>(item.c_str()));
  envp.push_back(nullptr);
  execve(executable.c_str(), argv.data(), envp.data());
  _exit(127);
}

// The job-control shell, a session leader on the pseudo-terminal: it starts the program as a
// job in a process group of its own and hands it the terminal. When the job stops it takes the
// terminal back, writes a shell's notice and stops itself, so that the test (its parent) sees
// the stop; once continued it hands the terminal back and continues the job, as `fg` does. It
// ends as the job ends: with the same exit status, or killed by the same signal.
[[noreturn]] void run_job_shell(const std::string& executable, const std::vector<std::string>& args,
                                const std::vector<std::string>& env, int report) {
  signal(SIGTTOU, SIG_IGN);  // a shell moves the terminal between process groups unhindered
  // Each return path of the shell is _exit or a raised signal, so it never returns into the test's
  // code.
  const pid_t job = fork();
  if (job < 0)
    _exit(127);
  // The job and the shell both set the group and the foreground group, so it does not matter which
  // of the two runs first; SIGTTOU goes back to its default because an ignored signal stays
  // ignored across exec.
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    exec_child(executable, args, env);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  // The test blocks on this read, so its constructor returns only once the job's process group
  // exists.
  if (write(report, &job, sizeof job) != static_cast<ssize_t>(sizeof job))
    _exit(127);
  close(report);
  const std::string notice = "\r\n" + std::string(PtySession::kStoppedNotice) + "  job\r\n";
  for (;;) {
    int raw = 0;
    // WUNTRACED reports stops as well as endings; an interrupted wait is simply repeated.
    if (waitpid(job, &raw, WUNTRACED) < 0) {
      if (errno == EINTR)
        continue;
      _exit(127);
    }
    if (WIFSTOPPED(raw)) {
      // The shell takes the foreground back before writing, else its own write could be stopped by
      // the terminal.
      tcsetpgrp(STDIN_FILENO, getpgrp());
      if (write(STDOUT_FILENO, notice.data(), notice.size()) < 0)
        _exit(127);
      raise(SIGSTOP);  // until the test continues the job
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
      continue;
    }
    if (WIFSIGNALED(raw)) {
      // No core file, the default action, and the same signal raised on itself, so the test sees
      // the shell killed exactly as the job was; should the signal not kill it, the _exit below
      // gives 127.
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      signal(WTERMSIG(raw), SIG_DFL);
      raise(WTERMSIG(raw));
    }
    _exit(WIFEXITED(raw) ? WEXITSTATUS(raw) : 127);
  }
}

// Follows the shell convention: SIGTERM (15) gives 128 + 15 = 143, while a plain exit of 255 stays
// 255.
int decode_status(int raw, bool& killed) {
  killed = WIFSIGNALED(raw);
  return killed ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
}

}  // namespace

PtySession::PtySession(const std::string& executable, const Options& options)
    : rows_(options.rows), columns_(options.columns) {
  // The emulator is set up before the fork, so nothing the program writes can arrive before it
  // exists.
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, &PtySession::on_output, this);
  screen_ = vterm_obtain_screen(vterm_);
  // One static callback table is shared by every session; each session is told apart by the `this`
  // passed with it.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks set{};
    set.settermprop = [](VTermProp property, VTermValue* value, void* self) {
      return PtySession::on_termprop(property, value, self);
    };
    return set;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, options.alternate_screen ? 1 : 0);
  vterm_screen_reset(screen_, 1);
  // The shell line goes in first, so the program's output starts below it as under a real prompt.
  const std::string shell = options.shell_text + "\r\n";
  vterm_input_write(vterm_, shell.data(), shell.size());

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  int slave = -1;
  // The window size is set at creation, so the program sees it from its first query.
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  // Read from the program's side before the child has a chance to change anything.
  tcgetattr(slave, &modes_at_start_);
  const std::vector<std::string> env = child_environment(options.term);
  std::array<int, 2> report{-1, -1};  // the job-control shell tells the job's process id
  // Close-on-exec keeps the pipe out of the program itself.
  if (options.job_control && pipe2(report.data(), O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  child_ = fork();
  if (child_ < 0)
    throw std::runtime_error("fork failed");
  if (child_ == 0) {
    close(master_);
    // login_tty gives the child a new session with the pty as its controlling terminal and
    // standard streams.
    if (login_tty(slave) != 0)
      _exit(127);
    if (options.job_control)
      run_job_shell(executable, options.arguments, env, report[1]);
    exec_child(executable, options.arguments, env);
  }
  close(slave);
  if (options.job_control) {
    // With the write end closed here, a shell that dies before reporting makes the read return 0,
    // and the size check throws.
    close(report[1]);
    ssize_t got = -1;
    do {
      got = read(report[0], &job_, sizeof job_);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got != static_cast<ssize_t>(sizeof job_))
      throw std::runtime_error("the job-control shell could not start the program");
  }
  // Non-blocking lets pump drain until EAGAIN; close-on-exec keeps later children, such as
  // run_piped's, from holding the master open.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
  // Only a process whose status is unknown is killed; the job goes first because the shell waits
  // for it, and reap(true) then blocks until the shell is gone.
  if (!status_ && child_ > 0) {
    if (job_ > 0)
      kill(job_, SIGKILL);  // still running, since the shell outlives its job
    kill(child_, SIGKILL);
    reap(true);
  }
  if (master_ >= 0)
    close(master_);
  vterm_free(vterm_);
}

// Keeps the two screen properties the tests ask about; returning 1 tells libvterm the property was
// taken.
int PtySession::on_termprop(int property, void* value, void* self) {
  auto* session = static_cast<PtySession*>(self);
  const auto* v = static_cast<const VTermValue*>(value);
  if (property == VTERM_PROP_CURSORVISIBLE)
    session->cursor_visible_ = v->boolean != 0;
  if (property == VTERM_PROP_ALTSCREEN)
    session->alternate_screen_ = v->boolean != 0;
  return 1;
}

// The emulator's answers to the program's queries go back as the terminal's input.
void PtySession::on_output(const char* bytes, std::size_t length, void* self) {
  auto* session = static_cast<PtySession*>(self);
  if (write(session->master_, bytes, length) < 0) {
    // The program has gone; nothing reads the answer.
  }
}

// On a full pty buffer it reads output for 1 ms, so a program blocked on writing can return to
// reading its input; any other failure drops the rest silently.
void PtySession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = write(master_, bytes.data(), bytes.size());
    if (done < 0 && (errno == EAGAIN || errno == EINTR)) {
      pump(1ms);
      continue;
    }
    if (done <= 0)
      return;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void PtySession::send_signal(int signal) {
  // Under job control the signal goes to the job, not to the shell in front of it.
  kill(job_ > 0 ? job_ : child_, signal);
}

void PtySession::continue_job() {
  // Wakes the stopped shell, which then hands the terminal back and continues the job.
  kill(child_, SIGCONT);
}

void PtySession::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator and the pty change together; setting the pty's size makes the kernel send
  // SIGWINCH to its foreground group.
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

// Waits up to `wait` for output, then reads all there is; returns false only once the program's
// side has closed, and a timeout counts as open.
bool PtySession::pump(std::chrono::milliseconds wait) {
  if (closed_)
    return false;
  pollfd watched{master_, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0)
    return true;
  std::array<char, 8192> chunk{};
  for (;;) {
    const ssize_t got = read(master_, chunk.data(), chunk.size());
    if (got > 0) {
      output_.append(chunk.data(), static_cast<std::size_t>(got));
      vterm_input_write(vterm_, chunk.data(), static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0 && errno == EAGAIN)
      return true;
    closed_ = true;  // EIO: every copy of the program's side of the terminal is closed
    return false;
  }
}

bool PtySession::wait_until(const std::function<bool()>& condition,
                            std::chrono::milliseconds timeout) {
  // The condition is checked before each pump, so one that already holds costs no waiting.
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    if (condition())
      return true;
    if (Clock::now() >= deadline)
      return false;
    if (!pump(std::min(left_until(deadline), 50ms))) {
      // Nothing more will come; look a last time.
      return condition();
    }
  }
}

bool PtySession::wait_for_text(std::string_view text, std::chrono::milliseconds timeout) {
  return wait_until([&] { return screen_text().find(text) != std::string::npos; }, timeout);
}

// Returns after one quiet period with no new output; the 100-round cap bounds it against a program
// that never stops writing.
void PtySession::settle(std::chrono::milliseconds quiet) {
  std::size_t seen = output_.size();
  for (int rounds = 0; rounds < 100; ++rounds) {
    if (!pump(quiet) || output_.size() == seen)
      return;
    seen = output_.size();
  }
}

// Waits only on child_, which is the shell under job control, and keeps resource usage in usage_;
// once a status is known it is returned again without waiting.
bool PtySession::reap(bool block) {
  if (status_)
    return true;
  int raw = 0;
  const pid_t done = wait4(child_, &raw, block ? 0 : WNOHANG, &usage_);
  if (done != child_)
    return false;
  status_ = decode_status(raw, killed_by_signal_);
  return true;
}

std::optional<int> PtySession::wait_exit(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    const bool open = pump(std::min(left_until(deadline), 20ms));
    // Output is pumped before each reap, so the pty buffer never fills while the program is still
    // writing.
    if (reap(false)) {
      // Take in what the program wrote last (the restore of the terminal): its side of the
      // terminal reports the end once all of it has been read.
      while (!closed_ && Clock::now() < deadline)
        pump(left_until(deadline));
      return status_;
    }
    if (Clock::now() >= deadline)
      return std::nullopt;
    if (!open)
      std::this_thread::sleep_for(1ms);  // side closed, process not yet reaped
  }
}

// Sees the shell's own stop, not the job's; a shell that ended instead gets its status recorded
// and false returned.
bool PtySession::wait_stopped(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    pump(std::min(left_until(deadline), 20ms));
    if (status_)
      return false;
    int raw = 0;
    if (wait4(child_, &raw, WUNTRACED | WNOHANG, &usage_) == child_) {
      if (!WIFSTOPPED(raw)) {
        status_ = decode_status(raw, killed_by_signal_);
        return false;
      }
      // A zero wait reads only what is already there.
      pump(0ms);  // the shell wrote its notice before it stopped: take in all of it
      return true;
    }
    if (Clock::now() >= deadline)
      return false;
  }
}

// Rows and columns are 1-based; on an all-blank row find_last_not_of gives npos, npos + 1 wraps to
// 0, and the whole row is erased to "".
std::string PtySession::row_text(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column)
    text += cell(column, row).text;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtySession::screen_text() const {
  std::string text;
  // Every row ends in a line end, so 25 blank rows read as 25 line ends.
  for (int row = 1; row <= rows_; ++row)
    text += row_text(row) + "\n";
  return text;
}

TerminalCell PtySession::cell(int column, int row) const {
  VTermScreenCell raw{};
  // libvterm positions are 0-based and row first.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
  TerminalCell cell;
  // An empty cell reads as a blank.
  append_utf8(cell.text, raw.chars[0] != 0 ? raw.chars[0] : U' ');
  // Combining characters after the first one are appended to the same cell text.
  for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i)
    append_utf8(cell.text, raw.chars[i]);
  cell.fg = colour_index(raw.fg, true);
  cell.bg = colour_index(raw.bg, false);
  cell.bold = raw.attrs.bold != 0;
  cell.reverse = raw.attrs.reverse != 0;
  return cell;
}

int PtySession::cursor_row() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int PtySession::cursor_column() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

termios PtySession::modes_now() const {
  termios modes{};
  // Read through the master, since the test holds no descriptor of the program's side after the
  // constructor.
  tcgetattr(master_, &modes);
  return modes;
}

PipedRun run_piped(const std::string& executable, std::string_view input,
                   std::chrono::milliseconds timeout) {
  return run_piped(executable, {}, input, timeout);
}

// Empty input closes the program's standard input at once, so it reads end of file on its first
// read. The loop ends when both outputs reach end of file or the deadline kills the program; a
// killed program's status is then 128 + 9 = 137.
PipedRun run_piped(const std::string& executable, const std::vector<std::string>& arguments,
                   std::string_view input, std::chrono::milliseconds timeout) {
  std::array<int, 2> to_child{}, from_child{}, errors{};
  if (pipe2(to_child.data(), O_CLOEXEC) != 0 || pipe2(from_child.data(), O_CLOEXEC) != 0 ||
      pipe2(errors.data(), O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0)
    throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    exec_child(executable, arguments, child_environment("xterm-256color"));
  }
  close(to_child[0]);
  close(from_child[1]);
  close(errors[1]);
  // Non-blocking, so a full pipe gives a short write instead of stalling the reading of the
  // outputs.
  fcntl(to_child[1], F_SETFL, O_NONBLOCK);

  PipedRun run;
  signal(SIGPIPE, SIG_IGN);  // the program may stop reading early
  std::array<pollfd, 3> watched = {
      {{to_child[1], POLLOUT, 0}, {from_child[0], POLLIN, 0}, {errors[0], POLLIN, 0}}};
  if (input.empty()) {
    close(to_child[1]);
    watched[0].fd = -1;
  }
  const Clock::time_point deadline = Clock::now() + timeout;
  while (watched[1].fd >= 0 || watched[2].fd >= 0) {
    if (Clock::now() >= deadline) {
      kill(child, SIGKILL);
      break;
    }
    // A timeout or an interrupted poll just goes round to the deadline check.
    if (poll(watched.data(), watched.size(), static_cast<int>(left_until(deadline).count())) <= 0)
      continue;
    if (watched[0].fd >= 0 && watched[0].revents != 0) {
      const ssize_t done = write(to_child[1], input.data(), input.size());
      if (done > 0)
        input.remove_prefix(static_cast<std::size_t>(done));
      // Any error but EAGAIN, such as the program having closed its input, drops the rest of the
      // input.
      if (done < 0 && errno != EAGAIN)
        input = {};
      if (input.empty()) {
        close(to_child[1]);
        watched[0].fd = -1;
      }
    }
    for (int i = 1; i <= 2; ++i) {
      if (watched[i].fd < 0 || watched[i].revents == 0)
        continue;
      std::array<char, 4096> chunk{};
      const ssize_t got = read(watched[i].fd, chunk.data(), chunk.size());
      if (got > 0) {
        (i == 1 ? run.out : run.err).append(chunk.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(watched[i].fd);
        watched[i].fd = -1;
      }
    }
  }
  // Input still open here means the deadline was hit while writing.
  if (watched[0].fd >= 0)
    close(to_child[1]);
  int raw = 0;
  waitpid(child, &raw, 0);
  bool killed = false;
  run.status = decode_status(raw, killed);
  return run;
}

// Splits on line ends with no empty entry after a final one: "a\n\nb\n" gives "a", "" and "b", and
// empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace padcalc::testing
