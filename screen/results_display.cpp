// The results in the gaps of the schematic. A series resistor's field ends in the column where
// its drawn resistor ends; a shunt resistor's field puts the decimal point of a value that fits
// on the resistor's column. Values wider than their field run on to the right.
#include <array>
#include <string_view>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "screen/results_display.hpp"
#include "state/command_keys.hpp"

namespace padcalc {
namespace {

struct Placed {
  Real DESIGNSTATE::*value;
  int column;
  int row;
  int width;
  int decimals;
};

// Yellow, in this order: later writes cover earlier ones where a value runs on.
constexpr std::array<Placed, 8> kValues = {{
    {&DESIGNSTATE::R1, 6, 4, 12, 2},
    {&DESIGNSTATE::R2, 21, 4, 12, 2},
    {&DESIGNSTATE::R3, 13, 9, 12, 2},
    {&DESIGNSTATE::RC, 50, 4, 12, 2},
    {&DESIGNSTATE::RA, 40, 9, 13, 2},
    {&DESIGNSTATE::RB, 57, 9, 13, 2},
    {&DESIGNSTATE::DBMISMATCH, 66, 14, 7, 3},
    {&DESIGNSTATE::DBMINLOSS, 66, 15, 7, 3},
}};

// Light magenta whole percentages under the resistor labels, each followed by kPercentSign.
constexpr std::array<Placed, 6> kPercentages = {{
    {&DESIGNSTATE::P1, 14, 7, 2, 0},
    {&DESIGNSTATE::P2, 28, 7, 2, 0},
    {&DESIGNSTATE::P3, 24, 11, 2, 0},
    {&DESIGNSTATE::PA, 52, 11, 2, 0},
    {&DESIGNSTATE::PB, 69, 11, 2, 0},
    {&DESIGNSTATE::PC, 58, 7, 2, 0},
}};
constexpr std::string_view kPercentSign = "%  ";

constexpr int kNoteRow = 17;
constexpr std::string_view kMinimumLossNote =
    " Above values apply to the minimum loss matching pad between source and load.";

void write_placed(Console& console, const DESIGNSTATE& state, const Placed& placed) {
  console.GOTOXY(placed.column, placed.row);
  console.write_real(state.*placed.value, placed.width, placed.decimals);
}

}  // namespace

void DISPLAYRESISTORVALUES(Console& console, const DESIGNSTATE& state) {
  W4(console);
  console.TEXTCOLOR(YELLOW);
  for (const Placed& placed : kValues)
    write_placed(console, state, placed);

  console.GOTOXY(1, kNoteRow);
  if (state.CHOICE == kMinimumLossKey) {
    console.write(kMinimumLossNote);
  } else {
    console.CLREOL();
  }

  console.TEXTCOLOR(LIGHTMAGENTA);
  for (const Placed& placed : kPercentages) {
    write_placed(console, state, placed);
    console.write(kPercentSign);
  }
}

}  // namespace padcalc
