// The calculator with any keys: the bytes are its piped input, read by the headless device as
// a user's keys into the main loop, the introduction page, the command keys and the typed
// values alike, until the input ends (or Q or the break key ends the program first). The run
// ends with status 0 or 255, and the screen above the prompt line shows no nan or inf, whatever
// values were typed; nothing crashes.

#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/screen_buffer.hpp"
#include "control/program.hpp"
#include "fuzz_check.hpp"
#include "terminal/headless_device.hpp"

namespace {

using padcalc::fuzzing::require;

// The rows the program writes itself: all but the prompt line, where typed text is echoed.
constexpr int kProgramRows = padcalc::ScreenBuffer::kRows - 1;

bool shows_no_nan_or_inf(const padcalc::ScreenBuffer& screen) {
  for (int row = 1; row <= kProgramRows; ++row) {
    std::string text;
    for (int column = 1; column <= padcalc::ScreenBuffer::kColumns; ++column)
      text.push_back(static_cast<char>(std::tolower(screen.at(column, row).ch)));
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The keys as a file the device reads from its start, as it reads a pipe.
  const int keys = memfd_create("keys", 0);
  require(keys >= 0, "the keys' file is made");
  require(write(keys, data, size) == static_cast<ssize_t>(size), "the keys are written");
  require(lseek(keys, 0, SEEK_SET) == 0, "the keys are read from their start");
  std::FILE* screen_out = std::fopen("/dev/null", "w");
  require(screen_out != nullptr, "the screen has somewhere to go");

  padcalc::HeadlessDevice device(keys, screen_out);
  padcalc::ScreenBuffer last;
  const int status = device.run([&](padcalc::ConsoleDevice& console) {
    padcalc::Program program(console);
    const int ended = program.run();
    last = program.console().screen();
    return padcalc::SessionEnd{ended, last};
  });
  std::fclose(screen_out);
  close(keys);
  require(status == 0 || status == 255, "the program ends with status 0 or 255");
  require(shows_no_nan_or_inf(last), "the screen shows no nan or inf");
  return 0;
}
