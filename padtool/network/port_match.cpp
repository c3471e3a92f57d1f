#include "padtool/network/port_match.hpp"

#include <cmath>

namespace padtool {

namespace {

Extended reflection_of(Extended resistance, Extended reference) {
  // Only a negative port resistance can reach |G| >= 1; at Z = -Z0 the quotient has no value,
  // and it is held at a bound that keeps the figures finite.
  constexpr Extended kLargestReflection = 1e15_ext;
  const Extended g = padcalc::fabs((resistance - reference) / (resistance + reference));
  return g < kLargestReflection ? g : kLargestReflection;
}

Extended capped_return_loss(Extended reflection) {
  // Below this reflection the return loss would exceed the ceiling (10^(-300/20) = 1e-15).
  constexpr Extended kSmallestReflection = 1e-15_ext;
  if (!(reflection > kSmallestReflection))
    return kReturnLossCeilingDb;
  // The matching bound for a negative port resistance (see reflection_of).
  if (reflection >= 1.0_ext / kSmallestReflection)
    return -kReturnLossCeilingDb;
  return -20.0_ext * padcalc::log10(reflection);
}

}  // namespace

PortMatch port_match(Extended resistance, Extended reference) {
  PortMatch match;
  match.resistance = resistance;
  match.reflection = reflection_of(resistance, reference);
  match.return_loss_db = capped_return_loss(match.reflection);
  if (match.reflection < 1.0_ext)
    match.vswr = (1.0_ext + match.reflection) / (1.0_ext - match.reflection);
  return match;
}

Extended return_loss_db(Extended resistance, Extended reference) {
  return capped_return_loss(reflection_of(resistance, reference));
}

Extended reflection(Extended resistance, Extended reference) {
  return reflection_of(resistance, reference);
}

}  // namespace padtool
