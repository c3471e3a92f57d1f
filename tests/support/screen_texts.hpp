#pragma once
// The fixed texts of padcalc's screen as the user reads them: the help lines, the entry hints and
// prompts, the introduction page, the input-panel labels, the message panel, the schematic of the
// output area and the minimum-loss note. This is the tests' own copy, written down once and kept
// apart from the program's strings, so that a test comparing the screen with it finds a changed
// or damaged text.
//
// Every text is exact, blanks included: the trailing blanks of a prompt are written, and the
// cursor waits behind them. The schematic joins each junction to its shunt resistor with the
// left half block, code page 437 character 221 ('\xDD'), the byte the screen holds; as_utf8()
// gives the character a terminal shows for it.
//
// The lengths are checked where each text is defined: a blank lost or added in this copy is a
// compile error, not a test that passes against a wrong expectation.

#include <array>
#include <string>
#include <string_view>

namespace padcalc::testing::texts {

// --- Introduction page ------------------------------------------------------------------------

/// Rows 1 to 22 of the introduction body (screen rows 2 to 23); row 23 (screen row 24) stays
/// blank. Row 2 is the heading, in yellow; rows 4 on are in light cyan.
inline constexpr std::array<std::string_view, 22> kIntroductionRows = {
    "",
    "                    RESISTIVE MATCHING-PADS & ATTENUATORS",
    "",
    "For given source and load resistances and required attenuation this program",
    "calculates the resistor values of T and Pi networks and minimum-loss pads.",
    "",
    "After calculating exact resistor values for a network there is a facility to",
    "insert values from the various resistor tolerance ranges. After each insert-",
    "tion the network's changed attenuation is automatically re-calculated. The",
    "facility allows attenuator in-circuit performance to be predicted.",
    "",
    "If an attenuation less than the minimum allowed by the source and load is put",
    "in the program then one of the resistors will have a negative value. The requ-",
    "ired attenuation must then be increased to the minimum value or more. Minimum-",
    "loss matching pads can be used to prevent reflections and echos originating at",
    "mis-matched junctions of different transmission systems.",
    "",
    "The program also computes the mismatch loss which occurs when source and load",
    "are directly connected. It is relative to the maximum possible power in the",
    "load when source and load are impedance matched using an ideal transformer.",
    "",
    "Percent alongside resistors is % of input power dissipated in the resistor.",
};
/// The body row of the heading, and the first body row in light cyan.
inline constexpr int kIntroductionHeadingRow = 2;
inline constexpr int kIntroductionFirstCyanRow = 4;
static_assert(kIntroductionRows[kIntroductionHeadingRow - 1].size() == 57);

/// Row 25 of the introduction page; the cursor waits behind it, in column 46.
inline constexpr std::string_view kIntroductionPrompt =
    " E(nter data now)  or  Q(uit program) ....   ";
static_assert(kIntroductionPrompt.size() == 45);

// --- Main loop --------------------------------------------------------------------------------

/// Rows 23, 24 and 25 at a command key wait; the cursor waits behind the third, in column 73.
inline constexpr std::array<std::string_view, 3> kHelpLines = {
    " Hit keys 1,2,3 to change R1,R2,R3.       Hit keys A,B,C to change Ra,Rb,Rc.",
    " Vary decibels with keys 9,0       G(et resistor values for minimum loss pad).",
    " Hit keys S,L,D to change start data.    I(ntroduction),    Q(uit) ...  ",
};
static_assert(kHelpLines[0].size() == 76 && kHelpLines[1].size() == 78 &&
              kHelpLines[2].size() == 72);

// --- Value entry: hints on row 24, prompts on row 25 -------------------------------------------

inline constexpr std::string_view kSourceHint =
    " The source is at the left end of the network.  Minimum value is 1 ohm.";
inline constexpr std::string_view kSourcePrompt =
    " Enter internal resistance of source or generator, ohms ....   ";
inline constexpr std::string_view kLoadHint =
    " The load is at the right end of the network.  Minimum value is 1 ohm.";
inline constexpr std::string_view kLoadPrompt =
    " Enter the load or terminating resistance, ohms ....   ";
inline constexpr std::string_view kAttenuationHint =
    " Min accepted = 0.001 dB.           Max accepted = 80 dB";
inline constexpr std::string_view kAttenuationPrompt =
    " Enter required attenuation, decibels ....   ";
static_assert(kSourceHint.size() == 71 && kSourcePrompt.size() == 63);
static_assert(kLoadHint.size() == 70 && kLoadPrompt.size() == 55);
static_assert(kAttenuationHint.size() == 56 && kAttenuationPrompt.size() == 45);

// The six resistors have no hint: row 24 stays blank while they are typed.
inline constexpr std::string_view kR1Prompt = " Enter T resistor R1, ohms ....  ";
inline constexpr std::string_view kR2Prompt = " Enter T resistor R2, ohms ....  ";
inline constexpr std::string_view kR3Prompt = " Enter T resistor R3, ohms ....  ";
inline constexpr std::string_view kRaPrompt = " Enter Pi resistor Ra, ohms ....  ";
inline constexpr std::string_view kRbPrompt = " Enter Pi resistor Rb, ohms ....  ";
inline constexpr std::string_view kRcPrompt = " Enter Pi resistor Rc, ohms ....  ";
static_assert(kR1Prompt.size() == 33 && kR2Prompt.size() == 33 && kR3Prompt.size() == 33);
static_assert(kRaPrompt.size() == 34 && kRbPrompt.size() == 34 && kRcPrompt.size() == 34);

// --- Working screen ---------------------------------------------------------------------------

/// The input panel's labels on rows 2, 3 and 4 (columns 1 to 41), in light green. The dots end
/// in column 30; the values are echoed from column 31, over the three trailing blanks.
inline constexpr std::array<std::string_view, 3> kPanelLabels = {
    " S. Source resistance, ohms ..   ",
    " L. Load resistance, ohms ....   ",
    " D. Decibels attenuation .....   ",
};
static_assert(kPanelLabels[0].size() == 33 && kPanelLabels[1].size() == 33 &&
              kPanelLabels[2].size() == 33);

/// The message panel, rows 1 to 5 from column 42: rows 1 to 3 in light cyan, row 5 (the
/// footnote to the power percentages) in light magenta.
inline constexpr std::array<std::string_view, 5> kMessagePanel = {
    "  After each change both T and Pi pads", "  have correct R values to provide the",
    "  re-calculated dB attenuation.",        "",
    "  * Percent of attenuator input power.",
};
static_assert(kMessagePanel[0].size() == 38 && kMessagePanel[4].size() == 38);

/// Rows 1 to 16 of the output area (screen rows 6 to 21), in light cyan: the T and Pi pads and
/// the loss footer. The results display writes the values into its gaps; row 17 is left for the
/// minimum-loss note.
inline constexpr std::array<std::string_view, 16> kSchematic = {
    "",
    "               T-MATCHING PAD                     Pi-MATCHING PAD",
    "",
    "",
    "       o---$$$$$$----*----$$$$$$---o        o----*-----$$$$$$-----*----o",
    "             R1      \xDD      R2                   \xDD       Rc       \xDD",
    " From                $                           $                $       To",
    " Source              $                           $                $       Load",
    " ----->              $                           $                $       ---->",
    "                     $ R3                        $ Ra             $ Rb",
    "                     \xDD                           \xDD                \xDD",
    "       o-------------*-------------o        o----*----------------*----o",
    "",
    "        Mismatch loss with load directly connected to generator =        dB'",
    "             Power loss with minimum loss matching pad inserted =        dB'",
    "   dB' values are relative to maximum available power into a z-matched load.",
};
static_assert(kSchematic[1].size() == 65 && kSchematic[4].size() == 72 &&
              kSchematic[5].size() == 67 && kSchematic[6].size() == 76 &&
              kSchematic[7].size() == 78 && kSchematic[8].size() == 79 &&
              kSchematic[9].size() == 70 && kSchematic[10].size() == 67 &&
              kSchematic[11].size() == 72 && kSchematic[13].size() == 76 &&
              kSchematic[14].size() == 76 && kSchematic[15].size() == 76);

/// Row 17 of the output area (screen row 22) after the minimum-loss command G, in yellow.
inline constexpr std::string_view kMinimumLossNote =
    " Above values apply to the minimum loss matching pad between source and load.";
static_assert(kMinimumLossNote.size() == 77);

// --- Helpers ----------------------------------------------------------------------------------

/// `text` without its trailing blanks: what a row reads when blanks at its end are not told
/// apart from empty cells (a terminal's row, a printed screen).
constexpr std::string_view shown(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

/// The 80 cells of a screen row that shows `text` from column 1 and nothing after it.
inline std::string padded_row(std::string_view text) {
  std::string row(text);
  row.resize(80, ' ');
  return row;
}

/// `text` as a terminal shows it, in UTF-8: the half block (221) becomes U+258C. The texts hold
/// no other character outside ASCII.
inline std::string as_utf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) == 0xDD)
      utf8 += "\u258C";
    else
      utf8.push_back(c);
  }
  return utf8;
}

}  // namespace padcalc::testing::texts
