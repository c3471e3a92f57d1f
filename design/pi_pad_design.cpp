// The Pi matching pad: shunt RA across the source side, series RC, shunt RB across the load side.
// It is the star-to-delta conversion of the T pad designed for the same attenuation.
#include "design/design_steps.hpp"
#include "design/out_of_range.hpp"
#include "design/pad_design.hpp"
#include "design/shunt_limit.hpp"

namespace padcalc {

void COMPUTEPIRESISTORS(DESIGNSTATE& s) {
  const Real CF = convert_to_nepers(s);
  const TArms T = design_t_arms(s.RS, s.RL, s.THETA);
  const WorkingReal& RR1 = T.R1;
  const WorkingReal& RR2 = T.R2;
  const WorkingReal& RR3 = T.R3;
  // Sum of the pairwise products, added from left to right; RS * RL in exact arithmetic.
  const WorkingReal Y = RR1 * RR2 + RR1 * RR3 + RR2 * RR3;
  // Each delta resistor divides by the T arm not attached to its two nodes. RR3 is never zero,
  // so RC needs no limit.
  s.RA = limited_shunt(Y, RR2);
  s.RB = limited_shunt(Y, RR1);
  s.RC = stored_resistance(Y / RR3);
  set_loss_figures(s, CF);
}

}  // namespace padcalc
