#include "design/out_of_range.hpp"

#include <cmath>

#include "design/hyperbolic.hpp"
#include "state/value_limits.hpp"

namespace padcalc {

Real lowest_design_attenuation() noexcept {
  return kLowestAttenuation;
}

bool attenuation_is_zero(Real THETA) noexcept {
  // exp(THETA) and exp(-THETA) differ once |THETA| passes about 2^-65, so only a THETA below the
  // generous bound 2^-60 needs the exponentials asked.
  return fabs(THETA) < 0x1p-60_ext && SINH(THETA) == 0;
}

Real stored_resistance(Extended R) noexcept {
  // The conversion to Real rounds, and beyond the stored range gives the largest stored
  // magnitude with the sign of R. A designed resistor is always a number: SINH and TANH of a
  // non-zero THETA are non-zero.
  return R;
}

}  // namespace padcalc
