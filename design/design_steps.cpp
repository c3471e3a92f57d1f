#include "design/design_steps.hpp"

#include <cmath>

#include "design/hyperbolic.hpp"
#include "design/out_of_range.hpp"

namespace padcalc {

Nepers convert_to_nepers(Real DB1) {
  const Real CF = 20.0_ext / log(10.0_ext);  // about 8.685889638, rounded to a stored real
  Real THETA = DB1 / CF;
  if (attenuation_is_zero(THETA))
    THETA = lowest_design_attenuation() / CF;
  return {.CF = CF, .THETA = THETA};
}

TArms design_t_arms(Real RS, Real RL, Real THETA) {
  // Each arm is rounded once; R1 and R2 subtract the rounded R3, and TANH is called anew for each.
  const WorkingReal R3 = sqrt(RS * RL) / SINH(THETA);
  const WorkingReal R1 = RS / TANH(THETA) - R3;
  const WorkingReal R2 = RL / TANH(THETA) - R3;
  return {.R1 = R1, .R2 = R2, .R3 = R3};
}

SourceLoadLosses loss_figures(Real RS, Real RL, Real CF) {
  // Y is rounded after the square root and again after the reciprocal.
  Real Y = sqrt(RS / RL);
  if (Y < 1.0_ext)
    Y = 1.0_ext / Y;
  const Real DBMINLOSS = CF * INVERSECOSH(Y);
  // q = (RS + RL)^2 / 4 / RS / RL is formed from left to right in extended precision, the sum
  // once; only the loss is rounded.
  const Extended S = RS + RL;
  const Real DBMISMATCH = (CF / 2.0_ext) * log(S * S / 4.0_ext / RS / RL);
  return {.DBMINLOSS = DBMINLOSS, .DBMISMATCH = DBMISMATCH};
}

SourceLoadLosses source_load_losses(Real RS, Real RL) {
  // CF exactly as a design forms it, so the figures match those a design stores.
  return loss_figures(RS, RL, convert_to_nepers(0.0_ext).CF);
}

}  // namespace padcalc
