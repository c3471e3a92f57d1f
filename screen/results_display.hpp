#pragma once
// Writes the designed or analysed values into the gaps of the schematic.

#include "console/console.hpp"
#include "state/design_state.hpp"

namespace padcalc {

void DISPLAYRESISTORVALUES(Console& console, const DESIGNSTATE& state);

}  // namespace padcalc
