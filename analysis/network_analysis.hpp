#pragma once
// Attenuation and power shares of the T and Pi networks with the resistor values they hold.

#include "control/design_state.hpp"

namespace padcalc {

/// DB2: attenuation of the T network between RS and RL.
void COMPUTETDECIBELS(DESIGNSTATE& state);
/// P1, P2, P3: percent of the T pad's input power dissipated in R1, R2, R3.
void COMPUTEPOWERT(DESIGNSTATE& state);
/// DB3: attenuation of the Pi network between RS and RL.
void COMPUTEPIDECIBELS(DESIGNSTATE& state);
/// PA, PB, PC: percent of the Pi pad's input power dissipated in RA, RB, RC.
void COMPUTEPOWERPI(DESIGNSTATE& state);

}  // namespace padcalc
