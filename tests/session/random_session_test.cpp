// Thousands of random sessions through the whole program, each checked at every key wait (see
// checking_device.hpp for what is checked, random_keys.hpp for what is typed).
//
// The seed is fixed so that every run checks the same sessions; set PADCALC_SEED to check
// others, PADCALC_SESSIONS to change how many. A failure prints the seed, the session and its
// key script as a string literal for a test that replays it. Should the program crash or hang,
// run again with PADCALC_TRACE=1 in the environment: every script is then printed before it is
// played, so the last one printed is the culprit (a hang is also reported by the watchdog).
//
// Two builds give the same screens: PADCALC_SCREENS_OUT=<file> writes a digest of every
// session's screens, and PADCALC_SCREENS_EXPECTED=<file> compares with such a file, session by
// session (the software-extended build against the hardware one, tests/session/CMakeLists.txt).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "control/program.hpp"
#include "session/checking_device.hpp"
#include "session/layout_checks.hpp"
#include "session/random_keys.hpp"
#include "session/watchdog.hpp"
#include "support/scripted_device.hpp"

namespace padcalc::session {
namespace {

constexpr std::uint64_t kDefaultSeed = 20250611;
// Sized for a few seconds under the sanitizers: sessions have 2 to 7 actions after the start
// values, about 100 key waits and a dozen passes each; most of the time goes into the passes.
constexpr std::uint64_t kDefaultSessions = 2000;

std::uint64_t from_environment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0')
    return fallback;
  return std::strtoull(text, nullptr, 0);
}

// The introduction page as the program first shows it.
ScreenBuffer introduction_page() {
  testing::ScriptedDevice device;
  Program program(device);
  program.run();
  return device.last_frame();
}

std::string describe_state(const DESIGNSTATE& s) {
  std::ostringstream text;
  text << std::setprecision(12);
  text << "RS=" << s.RS << " RL=" << s.RL << " DB1=" << s.DB1 << " DB2=" << s.DB2
       << " DB3=" << s.DB3 << " THETA=" << s.THETA << "\nR1=" << s.R1 << " R2=" << s.R2
       << " R3=" << s.R3 << " RA=" << s.RA << " RB=" << s.RB << " RC=" << s.RC << "\nP1=" << s.P1
       << " P2=" << s.P2 << " P3=" << s.P3 << " PA=" << s.PA << " PB=" << s.PB << " PC=" << s.PC
       << "\nDBMINLOSS=" << s.DBMINLOSS << " DBMISMATCH=" << s.DBMISMATCH
       << " CHOICE=" << static_cast<int>(static_cast<unsigned char>(s.CHOICE));
  return text.str();
}

TEST(RandomSessions, EveryKeyLeadsToAnotherKeyWaitWithASoundStateAndScreen) {
  const std::uint64_t seed = from_environment("PADCALC_SEED", kDefaultSeed);
  const std::uint64_t sessions = from_environment("PADCALC_SESSIONS", kDefaultSessions);
  const bool trace = std::getenv("PADCALC_TRACE") != nullptr;
  std::cout << "random sessions: PADCALC_SEED=" << seed << " PADCALC_SESSIONS=" << sessions
            << std::endl;

  const ScreenBuffer introduction = introduction_page();
  std::ofstream digests_out;
  if (const char* path = std::getenv("PADCALC_SCREENS_OUT"))
    digests_out.open(path);
  std::ifstream digests_expected;
  if (const char* path = std::getenv("PADCALC_SCREENS_EXPECTED")) {
    digests_expected.open(path);
    ASSERT_TRUE(digests_expected) << path;
  }
  Watchdog watchdog(std::chrono::seconds(30));
  std::array<long, 3> waits_by_kind{};
  for (std::uint64_t index = 0; index < sessions; ++index) {
    const KeyScript script =
        KeyScriptGenerator(seed, index).session(2 + static_cast<int>(index % 6));
    const std::string replay = "PADCALC_SEED=" + std::to_string(seed) + ", session " +
                               std::to_string(index) + ", keys:\n" + as_literal(script.keys) +
                               (script.break_at_end ? "\nthen the break key" : "");
    watchdog.arm(replay);
    if (trace)
      std::cerr << replay << std::endl;

    CheckingDevice device(script, introduction, &watchdog);
    Program program(device);
    device.watch(program);
    int status = -1;
    try {
      status = program.run();
    } catch (const std::exception& error) {
      FAIL() << replay << "\nthe run threw: " << error.what() << "\n"
             << describe_state(program.state()) << "\n"
             << dump(program.console().screen());
    }
    device.check_end(status);
    if (!device.failure().empty()) {
      FAIL() << replay << "\nat key wait " << device.waits() << ", after the first "
             << device.keys_delivered() << " keys\n"
             << as_literal(script.keys.substr(0, device.keys_delivered())) << ":\n"
             << device.failure() << "\n"
             << describe_state(program.state()) << "\n"
             << dump(device.failure_screen());
    }
    for (int kind = 0; kind < 3; ++kind)
      waits_by_kind[kind] += device.waits_by_kind()[kind];
    if (digests_out.is_open())
      digests_out << index << ' ' << device.screens_digest() << '\n';
    if (digests_expected.is_open()) {
      std::uint64_t expected_index = 0;
      std::uint64_t expected_digest = 0;
      digests_expected >> expected_index >> expected_digest;
      ASSERT_EQ(expected_index, index);
      ASSERT_EQ(device.screens_digest(), expected_digest)
          << replay << "\nshows other screens than the reference build";
    }
  }
  std::cout << "key waits: " << waits_by_kind[0] << " introduction, " << waits_by_kind[1]
            << " command, " << waits_by_kind[2] << " entry" << std::endl;
  // The scripts must really reach the main loop and the entries, not stay on the first page.
  EXPECT_GT(waits_by_kind[1], static_cast<long>(5 * sessions));
  EXPECT_GT(waits_by_kind[2], static_cast<long>(5 * sessions));
}

}  // namespace
}  // namespace padcalc::session
