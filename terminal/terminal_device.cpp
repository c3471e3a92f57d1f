/*
 * Runs one session inside catch clauses, so every way out restores the terminal before anything is
 * printed and ends in an exit status.
 */
#include "terminal/terminal_device.hpp"

#include <cstdio>
#include <exception>

namespace padcalc {

int TerminalDevice::run(const std::function<SessionEnd(ConsoleDevice&)>& session) {
  try {
    const SessionEnd end = session(*this);
    return finish(end.screen, end.status);
  } catch (const TerminalSignal& stop) {
    restore();
    // As shells report a death by signal: SIGTERM (15) gives status 143.
    return 128 + stop.signal;
  } catch (const std::exception& failure) {
    restore();
    std::fprintf(stderr, "padcalc: %s\n", failure.what());
  } catch (...) {
    restore();
    std::fputs("padcalc: stopped by an unexpected failure\n", stderr);
  }
  return kFailureStatus;
}

}  // namespace padcalc
