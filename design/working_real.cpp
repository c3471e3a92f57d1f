#include "design/working_real.hpp"

#include <cmath>
#include <optional>

namespace padcalc {

Extended round_to_working(Extended x) noexcept {
  if (const std::optional<Real> stored = Real::checked(x))
    return *stored;
  if (!std::isfinite(x))
    return x;
  // Beyond the stored range: round the fraction, which lies in [0.5, 1) and so within the range,
  // and put the exponent back; scaling by a power of two is exact.
  int exponent = 0;
  const Extended fraction = frexpl(x, &exponent);
  const Extended rounded = *Real::checked(fraction);
  return ldexpl(rounded, exponent);
}

}  // namespace padcalc
