// Placeholder until the pad design lands.
#include "design/hyperbolic.hpp"
#include "design/pad_design.hpp"

namespace padcalc {
Real TANH(Real X) { return X; }
Real SINH(Real X) { return X; }
Real INVERSECOSH(Real X) { return X; }
void COMPUTETRESISTORS(DESIGNSTATE&) {}
void COMPUTEPIRESISTORS(DESIGNSTATE&) {}
}  // namespace padcalc
