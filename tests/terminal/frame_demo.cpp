// A small program for the terminal tests: shows a fixed frame through the real terminal device
// and lists the codes of the keys it receives, so a test sees exactly what each key delivers.
//
//   row 1        title, white on red
//   rows 2-9     one row per background 0-7: "#" in each of the 16 text colours, 3 columns apart
//   row 10       the left half block (221) in yellow on blue at column 10
//   rows 12-15   all 256 code page 437 bytes, 64 to a row (byte 0 shows as a blank)
//   row 20       "keys:" and the codes received, each followed by a blank; the cursor after them
//
// Keys: q ends with status 0; e writes a line to standard error; x fails with an exception;
// the break key writes "^C" and a line end and ends with status 255, as the console does.
// Started with a signal number as its argument, the demo crashes with that signal on key c
// (SIGABRT through abort(), as a failed assertion does), for the tests of the crash restore.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "terminal/open_device.hpp"

namespace {

using padcalc::ConsoleDevice;
using padcalc::ScreenBuffer;

void put(ScreenBuffer& screen, int column, int row, const std::string& text, int fg, int bg) {
  for (char c : text) {
    if (column > ScreenBuffer::kColumns)
      return;
    screen.at(column++, row) = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(fg),
                                static_cast<std::uint8_t>(bg)};
  }
}

ScreenBuffer initial_frame() {
  ScreenBuffer screen;
  put(screen, 1, 1, std::string(80, ' '), 15, 4);
  put(screen, 1, 1, "frame demo", 15, 4);
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg)
      put(screen, 1 + fg * 3, 2 + bg, "#", fg, bg);
  }
  screen.at(10, 10) = {221, 14, 1};
  for (int code = 0; code < 256; ++code)
    screen.at(1 + code % 64, 12 + code / 64) = {static_cast<std::uint8_t>(code), 7, 0};
  put(screen, 1, 20, "keys:", 7, 0);
  screen.set_cursor(6, 20);
  return screen;
}

void show_key(ScreenBuffer& screen, int key) {
  std::string text = " ";
  text += std::to_string(key);
  if (screen.cursor_column() + static_cast<int>(text.size()) > ScreenBuffer::kColumns) {
    put(screen, 6, 20, std::string(75, ' '), 7, 0);
    screen.set_cursor(6, 20);
  }
  put(screen, screen.cursor_column(), 20, text, 7, 0);
  screen.set_cursor(screen.cursor_column() + static_cast<int>(text.size()), 20);
}

[[noreturn]] void crash(int signal) {
  if (signal == SIGABRT)
    std::abort();
  std::raise(signal);
  std::abort();  // the signal was not fatal after all
}

padcalc::SessionEnd run_demo(ConsoleDevice& device, int crash_signal) {
  ScreenBuffer screen = initial_frame();
  for (;;) {
    const int key = device.wait_key(screen);
    if (key == ConsoleDevice::kEndOfInput || key == 'q')
      return {0, screen};
    if (key == ConsoleDevice::kBreakKey) {
      device.discard_pending_keys();
      put(screen, screen.cursor_column(), screen.cursor_row(), "^C", 7, 0);
      screen.set_cursor(1, screen.cursor_row() + 1);
      return {255, screen};
    }
    if (key == 'e')
      std::fputs("frame demo: message written while the screen is up\n", stderr);
    if (key == 'x')
      throw std::runtime_error("frame demo failed on purpose");
    if (key == 'c' && crash_signal != 0)
      crash(crash_signal);
    show_key(screen, key);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int crash_signal = argc > 1 ? std::atoi(argv[1]) : 0;
  if (crash_signal != 0) {
    const rlimit no_core{0, 0};  // the crashes are on purpose: no core files from the tests
    setrlimit(RLIMIT_CORE, &no_core);
  }
  const std::unique_ptr<padcalc::TerminalDevice> device = padcalc::open_terminal_device();
  if (device == nullptr)
    return 1;
  return device->run([&](ConsoleDevice& keys) { return run_demo(keys, crash_signal); });
}
