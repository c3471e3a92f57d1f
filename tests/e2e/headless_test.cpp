// Scripted calculations with piped input: the screen padcalc prints at the end, compared with
// the screens checked in under expected/. Each expected screen was read and its figures checked
// by hand (against the pad formulas and the network analyses) before it was checked in; after an
// intended change of the screen, regenerate one with the session's input, for example
//   printf 'E50 600 20\n' | padcalc > tests/e2e/expected/first_design.txt
// and read the difference before committing it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.hpp"
#include "support/file_text.hpp"

namespace padcalc::testing {
namespace {

struct Script {
  const char* name;  // expected/<name>.txt
  const char* input;
  int status;
};

std::string read_expected(const std::string& name) {
  return padcalc::testing::file_text(std::string(E2E_EXPECTED_DIR) + "/" + name + ".txt");
}

class HeadlessScript : public ::testing::TestWithParam<Script> {};

TEST_P(HeadlessScript, PrintsTheExpectedScreen) {
  const Script& script = GetParam();
  const std::string expected = read_expected(script.name);
  ASSERT_FALSE(expected.empty()) << "no expected screen " << script.name;
  const PipedRun run = run_piped(PADCALC, script.input);
  EXPECT_EQ(run.status, script.status);
  EXPECT_EQ(run.err, "");
  // Row by row, so that a failure names the rows that differ.
  const std::vector<std::string> want = lines_of(expected);
  const std::vector<std::string> got = lines_of(run.out);
  ASSERT_EQ(got.size(), want.size()) << run.out;
  for (std::size_t row = 0; row < want.size(); ++row)
    EXPECT_EQ(got[row], want[row]) << "row " << row + 1;
  EXPECT_EQ(run.out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, HeadlessScript,
    ::testing::Values(
        // 50 to 600 ohms, 20 dB: both pads, mismatch 5.466 dB, minimum loss 16.626 dB.
        Script{"first_design", "E50 600 20\n", 0},
        // The matched 10 dB pad with R3 = 33: 10.287 dB, Pi pad 94.08, 94.08, 74.06.
        Script{"r3_replaced", "E50 50 10\n3\n33\n", 0},
        // The same pad with Rc = 68: 9.798 dB, T pad 25.55, 25.55, 36.16.
        Script{"rc_replaced", "E50 50 10\nC68\n", 0},
        // The minimum-loss pad of 50 and 600 ohms with its note.
        Script{"minimum_loss", "E50 600 20\nG", 0},
        // One value per line; an unreadable attenuation twice (asked again each time), one
        // corrected with Backspace (12, erase the 2, 5: 15 dB); a new source of 75 ohms; 15 dB
        // stepped to 15.03; an ignored letter and Escape at the command key wait.
        Script{"edited_values", "E50\n600\n20\nDabc\n1,5\n12\b5\nS75\n900x\x1b", 0},
        // Ctrl-C while an R2 is being typed: status 255, the screen kept with the prompt line
        // blanked by the break's line end.
        Script{"break_while_typing", "E50 600 20\n257\x03", 255}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace padcalc::testing
