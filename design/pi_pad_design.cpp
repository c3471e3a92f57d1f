// The Pi matching pad: shunt RA across the source side, series RC, shunt RB across the load side.
// It is the star-to-delta conversion of the T pad designed for the same attenuation.
#include "design/design_steps.hpp"
#include "design/out_of_range.hpp"
#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"

namespace padcalc {

PiPadDesign design_pi_pad(Real RS, Real RL, Real DB1) {
  const Nepers N = convert_to_nepers(DB1);
  const TArms T = design_t_arms(RS, RL, N.THETA);
  const WorkingReal& RR1 = T.R1;
  const WorkingReal& RR2 = T.R2;
  const WorkingReal& RR3 = T.R3;
  // Sum of the pairwise products, added from left to right; RS * RL in exact arithmetic.
  const WorkingReal Y = RR1 * RR2 + RR1 * RR3 + RR2 * RR3;
  // Each delta resistor divides by the T arm not attached to its two nodes. RR3 is never zero,
  // so RC needs no limit.
  return {.THETA = N.THETA,
          .RA = limited_shunt(Y, RR2),
          .RB = limited_shunt(Y, RR1),
          .RC = stored_resistance(Y / RR3),
          .losses = loss_figures(RS, RL, N.CF)};
}

void COMPUTEPIRESISTORS(DESIGNSTATE& s) {
  const PiPadDesign pad = design_pi_pad(s.RS, s.RL, s.DB1);
  s.THETA = pad.THETA;
  s.RA = pad.RA;
  s.RB = pad.RB;
  s.RC = pad.RC;
  s.DBMINLOSS = pad.losses.DBMINLOSS;
  s.DBMISMATCH = pad.losses.DBMISMATCH;
}

}  // namespace padcalc
