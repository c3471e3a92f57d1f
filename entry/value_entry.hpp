#pragma once
// Entry of the nine typed values: prompt, read with retry, limits, echo.

#include "console/console.hpp"
#include "state/design_state.hpp"

namespace padcalc {

void ENTERRG(Console& console, DESIGNSTATE& state);
void ENTERRL(Console& console, DESIGNSTATE& state);
void ENTERDB1(Console& console, DESIGNSTATE& state);
void ENTERR1(Console& console, DESIGNSTATE& state);
void ENTERR2(Console& console, DESIGNSTATE& state);
void ENTERR3(Console& console, DESIGNSTATE& state);
void ENTERRA(Console& console, DESIGNSTATE& state);
void ENTERRB(Console& console, DESIGNSTATE& state);
void ENTERRC(Console& console, DESIGNSTATE& state);

}  // namespace padcalc
