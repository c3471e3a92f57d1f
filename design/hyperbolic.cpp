#include "design/hyperbolic.hpp"

#include <cmath>

namespace padcalc {

Real TANH(Real X) {
  // The numerator's pair of exponentials is not reused for the denominator: four calls.
  const Extended quotient = (exp(X) - exp(-X)) / (exp(X) + exp(-X));
  if (isnan(quotient))
    return X < 0 ? -1.0_ext : 1.0_ext;
  return quotient;  // within [-1, 1]: always a stored real
}

Real SINH(Real X) {
  // Beyond about +-88.7228 the quotient exceeds the stored range; the stored real nearest to it
  // is then +-Real::max(), which is what the conversion to Real gives.
  return (exp(X) - exp(-X)) / 2.0_ext;
}

Real INVERSECOSH(Real X) {
  if (X < 1.0_ext)
    return 0.0_ext;
  return log(X + sqrt(X * X - 1.0_ext));  // at most ln(2 * 1.7e38) = ln(2^128), about 88.72
}

}  // namespace padcalc
