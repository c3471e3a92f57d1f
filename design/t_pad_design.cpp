// The T matching pad: series arms R1 (source side) and R2 (load side), shunt arm R3 from their
// junction to the common line.
#include "design/design_steps.hpp"
#include "design/out_of_range.hpp"
#include "design/pad_design.hpp"

namespace padcalc {

TPadDesign design_t_pad(Real RS, Real RL, Real DB1) {
  const Nepers N = convert_to_nepers(DB1);
  const TArms T = design_t_arms(RS, RL, N.THETA);
  return {.THETA = N.THETA,
          .R1 = stored_resistance(T.R1),
          .R2 = stored_resistance(T.R2),
          .R3 = stored_resistance(T.R3),
          .losses = loss_figures(RS, RL, N.CF)};
}

void COMPUTETRESISTORS(DESIGNSTATE& s) {
  const TPadDesign pad = design_t_pad(s.RS, s.RL, s.DB1);
  s.THETA = pad.THETA;
  s.R3 = pad.R3;
  s.R1 = pad.R1;
  s.R2 = pad.R2;
  s.DBMINLOSS = pad.losses.DBMINLOSS;
  s.DBMISMATCH = pad.losses.DBMISMATCH;
}

}  // namespace padcalc
