#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_device.hpp"

namespace padcalc {
namespace {

using namespace std::chrono_literals;
using Clock = KeyDecoder::Clock;
constexpr int kBreak = ConsoleDevice::kBreakKey;

// Bytes arriving together at one moment (milliseconds after the start).
struct Burst {
  int at_ms;
  std::string bytes;
};

struct Case {
  const char* name;
  std::vector<Burst> input;
  std::vector<int> keys;
};

// Feeds the bursts as the terminal device does: when a deadline of the decoder passes before the
// next burst, the decoder is told at that deadline; after the last burst it gets all the time
// it wants.
std::vector<int> decode(const std::vector<Burst>& input) {
  KeyDecoder decoder;
  std::vector<int> keys;
  const Clock::time_point start{};
  for (const Burst& burst : input) {
    const Clock::time_point now = start + std::chrono::milliseconds(burst.at_ms);
    if (const auto deadline = decoder.deadline(); deadline && *deadline <= now)
      decoder.expire(*deadline, keys);
    for (char byte : burst.bytes)
      decoder.feed(static_cast<std::uint8_t>(byte), now, keys);
  }
  decoder.expire(start + 1h, keys);
  return keys;
}

class KeyDecoderCases : public ::testing::TestWithParam<Case> {};

TEST_P(KeyDecoderCases, DeliversTheseKeys) {
  EXPECT_EQ(decode(GetParam().input), GetParam().keys);
}

const Case kCases[] = {
    {"printable_in_order", {{0, "aZ5 .-"}}, {'a', 'Z', '5', ' ', '.', '-'}},
    {"enter_as_cr_or_lf", {{0, "\r\n"}}, {13, 13}},
    {"backspace_as_del_or_ctrl_h", {{0, "\x7f\x08"}}, {8, 8}},
    {"ctrl_c_is_break", {{0, "1\x03"}}, {'1', kBreak}},
    {"other_controls_pass", {{0, "\x01\x09\x1c"}}, {1, 9, 28}},
    {"lone_escape", {{0, "\x1b"}}, {27}},
    {"escape_then_key_later", {{0, "\x1b"}, {40, "q"}}, {27, 'q'}},
    {"escape_then_control", {{0, "\x1b\r"}}, {27, 13}},
    {"escape_then_break", {{0, "\x1b\x03"}}, {27, kBreak}},
    // Cursor keys in both modes, with modifiers, and as a Linux console sends them.
    {"arrows_normal_mode", {{0, "\x1b[A\x1b[B\x1b[C\x1b[D"}}, {}},
    {"arrows_application_mode", {{0, "\x1bOA\x1bOB\x1bOC\x1bOD"}}, {}},
    {"ctrl_arrows", {{0, "\x1b[1;5A\x1b[1;2D"}}, {}},
    {"alt_arrow_double_escape", {{0, "\x1b\x1b[A"}}, {}},
    // Function keys: xterm, with modifiers, old SS3 forms, and the Linux console's.
    {"f1_to_f4", {{0, "\x1bOP\x1bOQ\x1bOR\x1bOS"}}, {}},
    {"f5_to_f12", {{0, "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"}}, {}},
    {"shifted_f5", {{0, "\x1b[15;2~"}}, {}},
    {"ss3_with_modifier", {{0, "\x1bO5P"}}, {}},
    {"linux_console_f1_f5", {{0, "\x1b[[A\x1b[[E"}}, {}},
    {"editing_keys",
     {{0, "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1bOH\x1bOF"}},
     {}},
    {"alt_with_keys",
     {{0,
       "\x1bx\x1b"
       "5\x1b["}},
     {}},
    {"keys_around_sequences", {{0, "a\x1b[Ab\x1b[15~c"}}, {'a', 'b', 'c'}},
    {"ctrl_c_inside_sequence", {{0, "\x1b[1\x03"}}, {kBreak}},
    // A sequence split by a slow line: the Escape went out alone, the rest is still dropped.
    {"split_after_escape", {{0, "\x1b"}, {60, "[A"}}, {27}},
    {"split_f5", {{0, "\x1b"}, {60, "[15~"}, {70, "7"}}, {27, '7'}},
    {"split_ss3", {{0, "\x1b"}, {60, "OP"}}, {27}},
    {"bracket_long_after_escape", {{0, "\x1b"}, {600, "[A"}}, {27, '[', 'A'}},
    {"split_within_sequence", {{0, "\x1b["}, {100, "15"}, {200, "~"}, {210, "4"}}, {'4'}},
    {"abandoned_sequence", {{0, "\x1b[1"}, {400, "7"}}, {'7'}},
    // Typed characters from a UTF-8 terminal.
    {"latin_letters", {{0, "\xc3\xa9\xc3\x87\xc3\xbc"}}, {130, 128, 129}},
    {"half_block_and_pi", {{0, "\xe2\x96\x8c\xcf\x80"}}, {221, 227}},
    {"not_in_code_page", {{0, "\xe2\x82\xac\xf0\x9f\x98\x80x"}}, {'x'}},
    {"control_glyph_is_not_enter", {{0, "\xe2\x99\xaa"}}, {}},
    {"broken_utf8", {{0, "\xc3q\xff\x80r"}}, {'q', 'r'}},
    {"alt_with_letter_e_acute", {{0, "\x1b\xc3\xa9z"}}, {'z'}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyDecoderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoder, LoneEscapeTakesEffectWellWithinFiftyMilliseconds) {
  KeyDecoder decoder;
  std::vector<int> keys;
  const Clock::time_point start{};
  decoder.feed(0x1b, start, keys);
  ASSERT_TRUE(decoder.deadline().has_value());
  EXPECT_LE(*decoder.deadline() - start, 50ms);
  decoder.expire(*decoder.deadline() - 1ms, keys);
  EXPECT_TRUE(keys.empty());
  decoder.expire(*decoder.deadline(), keys);
  EXPECT_EQ(keys, std::vector<int>{27});
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(KeyDecoder, ResetForgetsAnUnfinishedSequence) {
  KeyDecoder decoder;
  std::vector<int> keys;
  for (char byte : std::string("\x1b[1"))
    decoder.feed(static_cast<std::uint8_t>(byte), Clock::time_point{}, keys);
  decoder.reset();
  decoder.feed('5', Clock::time_point{}, keys);
  EXPECT_EQ(keys, std::vector<int>{'5'});
}

}  // namespace
}  // namespace padcalc
