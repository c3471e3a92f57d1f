#pragma once
// Chooses the device for this run: the full-screen terminal when standard input and output are
// both terminals, the headless device (keys from the input, the final screen printed) otherwise.

#include <memory>

#include "terminal/terminal_device.hpp"

namespace padcalc {

/// The device for this run, or nullptr after writing a one-line reason to standard error when
/// the terminal cannot be used.
std::unique_ptr<TerminalDevice> open_terminal_device();

}  // namespace padcalc
