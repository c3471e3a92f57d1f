#pragma once
// The steps that the T-pad and the Pi-pad design share: the conversion of the attenuation to
// nepers, the three arms of the T pad and the two loss figures of source and load.

#include "design/pad_design.hpp"
#include "numeric/working_real.hpp"

namespace padcalc {

/// The arms of a T pad: series arm on the source side, series arm on the load side, shunt arm.
struct TArms {
  WorkingReal R1;
  WorkingReal R2;
  WorkingReal R3;
};

/// Decibels per neper and the attenuation in nepers.
struct Nepers {
  Real CF;     // 20 / ln 10, computed afresh and rounded to a stored real
  Real THETA;  // DB1 / CF; a zero attenuation is designed as 0.001 dB (out_of_range.hpp)
};
Nepers convert_to_nepers(Real DB1);

/// The matched T pad between RS and RL for THETA nepers:
///   R3 = sqrt(RS * RL) / SINH(THETA),  R1 = RS / TANH(THETA) - R3,  R2 = RL / TANH(THETA) - R3.
TArms design_t_arms(Real RS, Real RL, Real THETA);

/// DBMINLOSS = CF * INVERSECOSH(Y), Y = sqrt of the larger resistance over the smaller, and
/// DBMISMATCH = (CF / 2) * ln((RS + RL)^2 / 4 / RS / RL).
SourceLoadLosses loss_figures(Real RS, Real RL, Real CF);

}  // namespace padcalc
