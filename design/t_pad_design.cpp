// The T matching pad: series arms R1 (source side) and R2 (load side), shunt arm R3 from their
// junction to the common line.
#include "design/design_steps.hpp"
#include "design/out_of_range.hpp"
#include "design/pad_design.hpp"

namespace padcalc {

void COMPUTETRESISTORS(DESIGNSTATE& s) {
  const Real CF = convert_to_nepers(s);
  const TArms T = design_t_arms(s.RS, s.RL, s.THETA);
  s.R3 = stored_resistance(T.R3);
  s.R1 = stored_resistance(T.R1);
  s.R2 = stored_resistance(T.R2);
  set_loss_figures(s, CF);
}

}  // namespace padcalc
