// The output area: schematic of the T pad (left) and the Pi pad (right), and the loss footer.
// Resistors are runs or columns of "$", wires "-", terminals "o", junctions "*"; the half block
// joins each junction to its shunt resistor. The gaps are left for the results display: the
// series values on row 4, the shunt values across row 9, the percentages on rows 7 and 11, the
// two losses after the "=" of rows 14 and 15, the minimum-loss note on row 17.
#include <array>
#include <string_view>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "screen/cp437.hpp"
#include "screen/fixed_texts.hpp"

namespace padcalc {
namespace {

// Rows 6 and 11 carry the half blocks above and below the shunt resistors (columns 22, 50 and
// 67); row 6 also the labels of the series resistors.
constexpr auto kSeriesLabelRow =
    splice("             R1      ", kHalfBlock, "      R2                   ", kHalfBlock,
           "       Rc       ", kHalfBlock);
constexpr auto kLowerWireRow =
    splice("                     ", kHalfBlock, "                           ", kHalfBlock,
           "                ", kHalfBlock);

// One entry per row of the output area (screen rows 6 to 21).
constexpr std::array<std::string_view, 16> kSchematic = {
    "",
    "               T-MATCHING PAD                     Pi-MATCHING PAD",
    "",
    "",
    "       o---$$$$$$----*----$$$$$$---o        o----*-----$$$$$$-----*----o",
    as_text(kSeriesLabelRow),
    " From                $                           $                $       To",
    " Source              $                           $                $       Load",
    " ----->              $                           $                $       ---->",
    "                     $ R3                        $ Ra             $ Rb",
    as_text(kLowerWireRow),
    "       o-------------*-------------o        o----*----------------*----o",
    "",
    "        Mismatch loss with load directly connected to generator =        dB'",
    "             Power loss with minimum loss matching pad inserted =        dB'",
    "   dB' values are relative to maximum available power into a z-matched load.",
};

}  // namespace

void OUTPUTSCREENTEXT(Console& console) {
  W4(console);
  console.TEXTCOLOR(LIGHTCYAN);
  console.CLRSCR();
  for (std::size_t row = 1; row <= kSchematic.size(); ++row) {
    console.write(kSchematic[row - 1]);
    if (row < kSchematic.size())
      console.write_line_end();
  }
  W23(console);
}

}  // namespace padcalc
