#include "terminal/open_device.hpp"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "terminal/curses_device.hpp"
#include "terminal/headless_device.hpp"

namespace padcalc {

namespace {

// The screen's glyphs reach the terminal as UTF-8. Only the character type follows the user's
// settings (numbers are read and written the same everywhere); when those name no UTF-8
// encoding, as an unset locale does, the built-in UTF-8 one is used.
void use_utf8_characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

std::unique_ptr<TerminalDevice> open_terminal_device() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return std::make_unique<HeadlessDevice>(STDIN_FILENO, stdout);
  use_utf8_characters();
  std::string error;
  try {
    if (std::unique_ptr<CursesDevice> device = CursesDevice::open(error))
      return device;
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  std::fprintf(stderr, "padcalc: %s\n", error.c_str());
  return nullptr;
}

}  // namespace padcalc
