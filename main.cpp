// padcalc: the calculator on the user's terminal, or headless when its input is piped.
#include "control/program.hpp"
#include "options/command_line.hpp"
#include "terminal/open_device.hpp"

int main(int argc, char** argv) {
  if (const auto answered = padcalc::answer_command_line({argv + 1, argv + argc}, stdout, stderr))
    return *answered;  // --help, --version, or arguments padcalc does not take
  const std::unique_ptr<padcalc::TerminalDevice> device = padcalc::open_terminal_device();
  if (device == nullptr)
    return 1;  // the reason has been written
  return device->run([](padcalc::ConsoleDevice& keys) {
    padcalc::Program program(keys);
    const int status = program.run();
    return padcalc::SessionEnd{status, program.console().screen()};
  });
}
