#include "design/out_of_range.hpp"

#include <cmath>
#include <optional>

#include "design/hyperbolic.hpp"

namespace padcalc {

Real lowest_design_attenuation() noexcept {
  return 0.001L;
}

bool attenuation_is_zero(Real THETA) noexcept {
  // exp(THETA) and exp(-THETA) differ once |THETA| passes about 2^-65, so only a THETA below the
  // generous bound 2^-60 needs the exponentials asked.
  return fabsl(THETA) < 0x1p-60L && SINH(THETA) == 0;
}

Real stored_resistance(Extended R) noexcept {
  if (const std::optional<Real> stored = Real::checked(R))
    return *stored;
  return R < 0 ? -Real::max() : Real::max();
}

}  // namespace padcalc
