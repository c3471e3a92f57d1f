// Which key suspends: the one the shell's terminal modes make the suspend character, as the
// terminal itself would have stopped the program on it.

#include <gtest/gtest.h>
#include <termios.h>

#include "terminal/job_control.hpp"

namespace padcalc {
namespace {

termios shell_modes(tcflag_t local_modes, cc_t suspend) {
  termios modes{};
  modes.c_lflag = local_modes;
  modes.c_cc[VSUSP] = suspend;
  return modes;
}

TEST(SuspendKey, FollowsTheShellsModes) {
  struct Case {
    const char* name;
    termios modes;
    std::optional<int> key;
  };
  const Case cases[] = {
      {"Ctrl-Z, as usual", shell_modes(ISIG | ICANON | ECHO, 0x1a), 0x1a},
      {"stty susp ^X", shell_modes(ISIG | ICANON, 0x18), 0x18},
      {"stty susp undef", shell_modes(ISIG | ICANON, _POSIX_VDISABLE), std::nullopt},
      {"stty -isig", shell_modes(ICANON | ECHO, 0x1a), std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(suspend_key(c.modes), c.key) << c.name;
}

}  // namespace
}  // namespace padcalc
