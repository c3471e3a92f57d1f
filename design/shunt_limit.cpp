/*
 * Divides the T-arm product sum by the opposite arm, replacing a zero arm, an unstorable quotient
 * or an oversized magnitude with kShuntReplacement.
 */
#include "design/shunt_limit.hpp"

#include <cmath>
#include <optional>

namespace padcalc {

Real limited_shunt(Extended sum_of_products, Extended opposite_arm) noexcept {
  if (opposite_arm == 0)
    return kShuntReplacement;
  const std::optional<Real> shunt = Real::checked(sum_of_products / opposite_arm);
  if (!shunt || fabs(*shunt) > kShuntTestLimit)
    return kShuntReplacement;
  return *shunt;
}

}  // namespace padcalc
