// What a step attenuator refuses: a list of sections that is empty, too long, or holds a step
// that is no step; a switch of negative or absurd values.
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "padtool/steps/step_plan.hpp"

namespace padtool {
namespace {

// A list of section steps in dB and the refusal it should produce.
struct BitsCase {
  std::vector<double> bits;
  std::string_view reason;  // empty: accepted
};

class BitsCheck : public testing::TestWithParam<BitsCase> {};

// Turns the check into one string, empty when accepted and the reason when refused, so a single
// comparison covers both outcomes.
TEST_P(BitsCheck, RefusesInOneLine) {
  const Checked<void> fine = check_bits(GetParam().bits);
  EXPECT_EQ(fine ? std::string() : fine.reason(), GetParam().reason);
}

// NaN and infinity must be refused as steps out of range, not accepted.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Twelve sections pass and thirteen are refused; a zero, negative, NaN or infinite step is refused
// with its section numbered from 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, BitsCheck,
    testing::Values(
        BitsCase{{0.5, 1, 2, 4, 8, 16}, ""}, BitsCase{std::vector<double>(12, 1.0), ""},
        BitsCase{{}, "--bits: needs at least one section in dB"},
        BitsCase{std::vector<double>(13, 1.0), "--bits: at most 12 sections, not 13"},
        BitsCase{{1, 0}, "--bits: section 2 needs a step above 0 dB and at most 200 dB"},
        BitsCase{{-1}, "--bits: section 1 needs a step above 0 dB and at most 200 dB"},
        BitsCase{{1, kNaN}, "--bits: section 2 needs a step above 0 dB and at most 200 dB"},
        BitsCase{{kInf}, "--bits: section 1 needs a step above 0 dB and at most 200 dB"}));

// The switch's on-resistance in ohms and off capacitance in farads, with the expected refusal.
struct SwitchCase {
  SwitchModel switches;
  std::string_view reason;
};

class SwitchCheck : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchCheck, RefusesInOneLine) {
  const Checked<void> fine = check_switch(GetParam().switches);
  EXPECT_EQ(fine ? std::string() : fine.reason(), GetParam().reason);
}

// Zero passes for both values; 0.1e-12 is 0.1 pF; each out-of-range value is refused under its own
// option name.
INSTANTIATE_TEST_SUITE_P(
    Values, SwitchCheck,
    testing::Values(SwitchCase{{0.0, 0.0}, ""}, SwitchCase{{1.5, 0.1e-12}, ""},
                    SwitchCase{{-0.1, 0.0}, "--switch-ron: needs 0 to 1000 ohms"},
                    SwitchCase{{kNaN, 0.0}, "--switch-ron: needs 0 to 1000 ohms"},
                    SwitchCase{{2e3, 0.0}, "--switch-ron: needs 0 to 1000 ohms"},
                    SwitchCase{{0.0, -1e-12}, "--switch-coff: needs 0 to 1 nF"},
                    SwitchCase{{0.0, kInf}, "--switch-coff: needs 0 to 1 nF"}));

}  // namespace
}  // namespace padtool
