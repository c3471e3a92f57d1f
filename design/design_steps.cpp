#include "design/design_steps.hpp"

#include <cmath>

#include "design/hyperbolic.hpp"
#include "design/out_of_range.hpp"

namespace padcalc {

Real convert_to_nepers(DESIGNSTATE& s) {
  const Real CF = 20.0L / logl(10.0L);  // about 8.685889638, rounded to a stored real
  s.THETA = s.DB1 / CF;
  if (attenuation_is_zero(s.THETA))
    s.THETA = lowest_design_attenuation() / CF;
  return CF;
}

TArms design_t_arms(Real RS, Real RL, Real THETA) {
  // Each arm is rounded once; R1 and R2 subtract the rounded R3, and TANH is called anew for each.
  const WorkingReal R3 = sqrtl(RS * RL) / SINH(THETA);
  const WorkingReal R1 = RS / TANH(THETA) - R3;
  const WorkingReal R2 = RL / TANH(THETA) - R3;
  return {.R1 = R1, .R2 = R2, .R3 = R3};
}

void set_loss_figures(DESIGNSTATE& s, Real CF) {
  // Y is rounded after the square root and again after the reciprocal.
  Real Y = sqrtl(s.RS / s.RL);
  if (Y < 1.0L)
    Y = 1.0L / Y;
  s.DBMINLOSS = CF * INVERSECOSH(Y);
  // q = (RS + RL)^2 / 4 / RS / RL is formed from left to right in extended precision, the sum
  // once; only the loss is rounded.
  const Extended S = s.RS + s.RL;
  s.DBMISMATCH = (CF / 2.0L) * logl(S * S / 4.0L / s.RS / s.RL);
}

}  // namespace padcalc
