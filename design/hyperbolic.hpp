#pragma once
// Hyperbolic functions of the pad design, built from exp, ln and sqrt in extended precision;
// each result is rounded to a stored real.

#include "numeric/real.hpp"

namespace padcalc {

Real TANH(Real X);
Real SINH(Real X);
Real INVERSECOSH(Real X);

}  // namespace padcalc
