#include "numeric/working_real.hpp"

#include <optional>

namespace padcalc {

Extended round_beyond_stored_range(Extended x) noexcept {
  if (!isfinite(x))
    return x;
  // Round the fraction, which lies in [0.5, 1) and so within the stored range, and put the
  // exponent back; scaling by a power of two is exact.
  int exponent = 0;
  const Extended fraction = frexp(x, &exponent);
  return ldexp(*Real::checked(fraction), exponent);
}

}  // namespace padcalc
