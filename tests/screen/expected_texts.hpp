#pragma once
// The fixed texts of both screen layouts as the user sees them, painted into an ExpectedScreen.
// In the schematic rows below, '|' stands for the half block (code page 437 character 221).

#include <array>
#include <string>
#include <string_view>

#include "console/colours.hpp"
#include "tests/screen/expected_screen.hpp"

namespace padcalc::testing {

inline std::string with_half_blocks(std::string_view drawing) {
  std::string text(drawing);
  for (char& c : text) {
    if (c == '|')
      c = '\xDD';
  }
  return text;
}

/// Rows 2 to 25 of the introduction page; row 1 (the banner) is checked on its own.
inline void paint_introduction_body(ExpectedScreen& screen) {
  screen.fill(1, 2, 80, 24, BLACK).fill(1, 25, 80, 25, RED);
  screen.put(1, 3, "                    RESISTIVE MATCHING-PADS & ATTENUATORS", YELLOW);
  const std::array<std::pair<int, std::string_view>, 15> lines = {{
      {5, "For given source and load resistances and required attenuation this program"},
      {6, "calculates the resistor values of T and Pi networks and minimum-loss pads."},
      {8, "After calculating exact resistor values for a network there is a facility to"},
      {9, "insert values from the various resistor tolerance ranges. After each insert-"},
      {10, "tion the network's changed attenuation is automatically re-calculated. The"},
      {11, "facility allows attenuator in-circuit performance to be predicted."},
      {13, "If an attenuation less than the minimum allowed by the source and load is put"},
      {14, "in the program then one of the resistors will have a negative value. The requ-"},
      {15, "ired attenuation must then be increased to the minimum value or more. Minimum-"},
      {16, "loss matching pads can be used to prevent reflections and echos originating at"},
      {17, "mis-matched junctions of different transmission systems."},
      {19, "The program also computes the mismatch loss which occurs when source and load"},
      {20, "are directly connected. It is relative to the maximum possible power in the"},
      {21, "load when source and load are impedance matched using an ideal transformer."},
      {23, "Percent alongside resistors is % of input power dissipated in the resistor."},
  }};
  for (const auto& [row, text] : lines)
    screen.put(1, row, text, LIGHTCYAN);
  screen.put(1, 25, " E(nter data now)  or  Q(uit program) ....   ", YELLOW);
}

/// Input panel, message panel and output area (rows 1 to 22) as drawn before any value.
inline void paint_fixed_working_screen(ExpectedScreen& screen) {
  screen.fill(1, 1, 41, 5, RED).fill(42, 1, 80, 5, BLUE).fill(1, 6, 80, 22, BLUE);
  screen.put(1, 2, " S. Source resistance, ohms ..", LIGHTGREEN)
      .put(1, 3, " L. Load resistance, ohms ....", LIGHTGREEN)
      .put(1, 4, " D. Decibels attenuation .....", LIGHTGREEN);
  screen.put(42, 1, "  After each change both T and Pi pads", LIGHTCYAN)
      .put(42, 2, "  have correct R values to provide the", LIGHTCYAN)
      .put(42, 3, "  re-calculated dB attenuation.", LIGHTCYAN)
      .put(42, 5, "  * Percent of attenuator input power.", LIGHTMAGENTA);
  const std::array<std::pair<int, std::string_view>, 12> schematic = {{
      {7, "               T-MATCHING PAD                     Pi-MATCHING PAD"},
      {10, "       o---$$$$$$----*----$$$$$$---o        o----*-----$$$$$$-----*----o"},
      {11, "             R1      |      R2                   |       Rc       |"},
      {12, " From                $                           $                $       To"},
      {13, " Source              $                           $                $       Load"},
      {14, " ----->              $                           $                $       ---->"},
      {15, "                     $ R3                        $ Ra             $ Rb"},
      {16, "                     |                           |                |"},
      {17, "       o-------------*-------------o        o----*----------------*----o"},
      {19, "        Mismatch loss with load directly connected to generator =        dB'"},
      {20, "             Power loss with minimum loss matching pad inserted =        dB'"},
      {21, "   dB' values are relative to maximum available power into a z-matched load."},
  }};
  for (const auto& [row, text] : schematic)
    screen.put(1, row, with_half_blocks(text), LIGHTCYAN);
}

/// The main loop's three help lines on rows 23 to 25.
inline void paint_help_lines(ExpectedScreen& screen) {
  screen.fill(1, 23, 80, 24, LIGHTGRAY).fill(1, 25, 80, 25, RED);
  screen
      .put(1, 23, " Hit keys 1,2,3 to change R1,R2,R3.       Hit keys A,B,C to change Ra,Rb,Rc.",
           BLACK)
      .put(1, 24, " Vary decibels with keys 9,0       G(et resistor values for minimum loss pad).",
           BLACK)
      .put(1, 25, " Hit keys S,L,D to change start data.    I(ntroduction),    Q(uit) ...  ",
           YELLOW);
}

}  // namespace padcalc::testing
