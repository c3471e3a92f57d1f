#include "design/working_real.hpp"

#include <cmath>
#include <optional>

namespace padcalc {

Extended round_to_working(Extended x) noexcept {
  const std::optional<Real> stored = Real::checked(x);
  if (stored && (*stored != 0 || x == 0))
    return *stored;  // within the range, or zero
  if (!std::isfinite(x))
    return x;
  // Beyond the stored range at either end: round the fraction, which lies in [0.5, 1) and so
  // within the range, and put the exponent back; scaling by a power of two is exact.
  int exponent = 0;
  const Extended fraction = frexpl(x, &exponent);
  return ldexpl(*Real::checked(fraction), exponent);
}

}  // namespace padcalc
