#pragma once
// The steps that the T-pad and the Pi-pad design share: the conversion of DB1 to nepers, the
// three arms of the T pad and the two loss figures of source and load.

#include "control/design_state.hpp"
#include "numeric/working_real.hpp"

namespace padcalc {

/// The arms of a T pad: series arm on the source side, series arm on the load side, shunt arm.
struct TArms {
  WorkingReal R1;
  WorkingReal R2;
  WorkingReal R3;
};

/// CF = 20 / ln 10 (decibels per neper, computed afresh) and THETA = DB1 / CF, stored in the
/// state; a zero attenuation is designed as 0.001 dB (out_of_range.hpp). Returns CF.
Real convert_to_nepers(DESIGNSTATE& s);

/// The matched T pad between RS and RL for THETA nepers:
///   R3 = sqrt(RS * RL) / SINH(THETA),  R1 = RS / TANH(THETA) - R3,  R2 = RL / TANH(THETA) - R3.
TArms design_t_arms(Real RS, Real RL, Real THETA);

/// DBMINLOSS = CF * INVERSECOSH(Y), Y = sqrt of the larger resistance over the smaller, and
/// DBMISMATCH = (CF / 2) * ln((RS + RL)^2 / 4 / RS / RL).
void set_loss_figures(DESIGNSTATE& s, Real CF);

}  // namespace padcalc
