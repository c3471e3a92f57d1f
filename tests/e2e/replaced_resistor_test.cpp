// A resistor of the 50 ohm 10 dB pad replaced by a standard value: the changed network's own
// attenuation becomes the design attenuation, the other pad is redesigned for it, the typed
// network keeps its values, and the power shares follow.

#include <string>
#include <string_view>
#include <vector>

#include "e2e_session.hpp"

namespace padcalc::testing {
namespace {

struct Replacement {
  const char* name;
  const char* key;
  std::string_view prompt;
  const char* value;
  const char* decibels;        // the input panel's attenuation afterwards
  std::vector<Field> results;  // resistor values and shares afterwards
};

class ReplacedResistor : public E2eSession, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedResistor, AttenuationOfTheChangedNetworkAndTheOtherPadRedesigned) {
  const Replacement& r = GetParam();
  start();
  PtySession& s = session();
  type_until_command_wait("E50 50 10\r", "10.000");
  // The matched 10 dB pads.
  expect_fields(s, {
                       {6, 9, "       25.97", kYellow, kBlue},
                       {21, 9, "       25.97", kYellow, kBlue},
                       {13, 14, "       35.14", kYellow, kBlue},
                       {50, 9, "       71.15", kYellow, kBlue},
                       {40, 14, "        96.25", kYellow, kBlue},
                       {57, 14, "        96.25", kYellow, kBlue},
                   });

  // The resistor prompt has the two help lines above it blanked.
  type_until_prompt(r.key, r.prompt);
  EXPECT_EQ(s.row_text(23), "");
  EXPECT_EQ(s.row_text(24), "");
  expect_background(s, 23, 24, kLightGrey);

  type_until_command_wait(std::string(r.value) + "\r", r.decibels);
  expect_field(s, {31, 4, r.decibels, kWhite, kRed});
  for (const Field& field : r.results)
    expect_field(s, field);
  // Source and load stay matched: no mismatch, no minimum loss.
  expect_fields(s, {{66, 19, "  0.000", kYellow, kBlue}, {66, 20, "  0.000", kYellow, kBlue}});
  expect_same_as_headless();
}

// Values from the T and Pi network analyses of the matched 10 dB pad with R3 = 33 (10.2868596
// dB; Pi pad Ra = Rb = 94.08279822, Rc = 74.06259787) and with Rc = 68 (9.797578977 dB; T pad
// R1 = R2 = 25.54673941, R3 = 36.15655361).
INSTANTIATE_TEST_SUITE_P(
    Pads, ReplacedResistor,
    ::testing::Values(
        Replacement{"t_r3_33",
                    "3",
                    texts::kR3Prompt,
                    "33",
                    "   10.287",
                    {
                        {6, 9, "       25.97", kYellow, kBlue},  // R1 and R2 as designed
                        {21, 9, "       25.97", kYellow, kBlue},
                        {13, 14, "       33.00", kYellow, kBlue},  // the typed R3
                        {50, 9, "       74.06", kYellow, kBlue},   // Rc redesigned
                        {40, 14, "        94.08", kYellow, kBlue},
                        {57, 14, "        94.08", kYellow, kBlue},
                        {14, 12, "53%  ", kLightMagenta, kBlue},
                        {28, 12, " 5%  ", kLightMagenta, kBlue},
                        {24, 16, "33%  ", kLightMagenta, kBlue},
                    }},
        Replacement{"pi_rc_68",
                    "c",  // lower case acts as C
                    texts::kRcPrompt,
                    "68",
                    "    9.798",
                    {
                        {6, 9, "       25.55", kYellow, kBlue},  // T pad redesigned
                        {21, 9, "       25.55", kYellow, kBlue},
                        {13, 14, "       36.16", kYellow, kBlue},
                        {50, 9, "       68.00", kYellow, kBlue},    // the typed Rc
                        {40, 14, "        96.25", kYellow, kBlue},  // Ra and Rb as designed
                        {57, 14, "        96.25", kYellow, kBlue},
                        {58, 12, "33%  ", kLightMagenta, kBlue},
                        {52, 16, "51%  ", kLightMagenta, kBlue},
                        {69, 16, " 5%  ", kLightMagenta, kBlue},
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace padcalc::testing
