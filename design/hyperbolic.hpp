#pragma once
// Hyperbolic functions of the pad design, built from exp, ln and sqrt in extended precision;
// each result is rounded to a stored real.
//
//   TANH(X)        = (exp(X) - exp(-X)) / (exp(X) + exp(-X))   four exponentials, one rounding
//   SINH(X)        = (exp(X) - exp(-X)) / 2                     one rounding
//   INVERSECOSH(X) = ln(X + sqrt(X * X - 1))                    one rounding, X >= 1
//
// Worked values (X in nepers; 10 dB is ln(10)/2 nepers, 20 dB is ln(10), 80 dB is 4 ln(10)):
//
//   TANH(1.151292546) = 9/11  = 0.8181818...     SINH(1.151292546) = 1.423024947
//   TANH(2.302585093) = 9.9/10.1 = 0.980198...   SINH(2.302585093) = 4.95
//   TANH(9.210340372) = 0.99999998               SINH(9.210340372) = 4999.99995
//   TANH(0) = SINH(0) = INVERSECOSH(1) = 0 exactly
//   INVERSECOSH(sqrt(12)) = 1.914084236          (the minimum loss of 50 and 600 ohms, in nepers)
//
// Where the formula has no stored result the functions return the nearest meaningful stored real;
// the designs never call them there (their arguments stay below about 89 nepers and at least 1):
//
//   SINH beyond about +-88.7228 (the result exceeds 1.7e38): +-Real::max(), the nearest
//     stored real.
//   TANH beyond about +-11356 (both exponentials leave the extended range, inf/inf): +-1, the
//     value the formula already gives, to every stored digit, from about 14.6 on.
//   INVERSECOSH below 1 (no real result): 0, its value at the edge of its domain.

#include "numeric/real.hpp"

namespace padcalc {

Real TANH(Real X);
Real SINH(Real X);
Real INVERSECOSH(Real X);

}  // namespace padcalc
