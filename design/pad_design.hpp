#pragma once
// T-pad and Pi-pad design for the attenuation DB1 between RS and RL.

#include "control/design_state.hpp"

namespace padcalc {

/// Designs R1, R2, R3 and sets THETA, DBMINLOSS, DBMISMATCH.
void COMPUTETRESISTORS(DESIGNSTATE& state);
/// Designs RA, RB, RC and sets THETA, DBMINLOSS, DBMISMATCH.
void COMPUTEPIRESISTORS(DESIGNSTATE& state);

}  // namespace padcalc
